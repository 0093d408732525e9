/*
 * Plays timed touches through the platform's input into a rectangle that fills the content area,
 * whose listener hands them to the handler under test. The handler reports gestures through a
 * callback that appends them to a list, and the tests compare that list, written as words, with
 * the gestures they expect. The clock moves only as the touches are played, so checks based on
 * time, such as letting go of a resting finger, run between two touches.
 */
#include "util/pinchzoomhandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/display/shapes.h"
#include "platform/display/stage.h"
#include "platform/input/input.h"
#include "platform/runtime/runtime.h"
#include "support/fixture.h"

namespace {

using platform::display::Stage;
using platform::display::TouchPhase;
using util::pinchzoomhandler::Gesture;
using util::pinchzoomhandler::GestureData;
using util::pinchzoomhandler::PinchZoomHandler;

// One injected touch: at `at` ms, finger `id` in `phase` at (x, y) in content coordinates.
struct Touch {
    // An absolute time on the runtime's timer, not a delay since the previous touch, so a stream
    // must list its touches in rising order.
    double at;
    int id;
    TouchPhase phase;
    double x;
    double y;
};

constexpr auto began = TouchPhase::began;
constexpr auto moved = TouchPhase::moved;
constexpr auto ended = TouchPhase::ended;

// The whole content surface takes touches and hands them to the handler.
class PinchZoomHandlerTest : public support::GameTest {
protected:
    std::vector<std::pair<Gesture, GestureData>> reports;
    std::unique_ptr<PinchZoomHandler> handler;
    std::shared_ptr<platform::display::Rect> surface;

    void SetUp() override {
        support::GameTest::SetUp();
        build();
    }
    // A fresh process with a fresh handler, for the next case of a table.
    void restart() {
        // The old handler goes before its runtime is set up anew. The streams of a table start at
        // 0 ms, so the clock has to start over as well; otherwise play would pass a negative step
        // to advance.
        handler.reset();
        reports.clear();
        support::GameTest::SetUp();
        build();
    }
    void build() {
        platform::input::Input::getInstance().setMultitouch(true);
        // The data is copied into the list, so a test can read a report long after the callback
        // has returned.
        handler = std::make_unique<PinchZoomHandler>(
            [this](Gesture gesture, const GestureData& data) { reports.emplace_back(gesture, data); });
        surface = platform::display::newRect(&Stage::getInstance().root(), 0, 0, Stage::contentWidth,
                                             Stage::contentHeight);
        // The listener looks up the handler through the fixture at each event, so a handler must
        // exist whenever a touch is played. Its result is passed on as the listener's own answer.
        surface->addTouchListener([this](const platform::display::TouchEvent& event) { return handler->touchHandler(event); });
        handler->activate();
    }

    void play(const std::vector<Touch>& stream) {
        auto& runtime = platform::runtime::Runtime::getInstance();
        for (const Touch& touch : stream) {
            // Time moves before the touch is delivered, so timers due in the gap run first. After
            // a touch at 10 ms, one at 4100 ms advances the runtime by 4090 ms, long enough for a
            // resting finger to be let go before the move arrives.
            runtime.advance(touch.at - runtime.getTimer());
            platform::input::Input::getInstance().touch(touch.id, touch.phase, touch.x, touch.y);
        }
    }

    // The reports as words; a fling adds "+fling" to its "ended".
    std::string words() const {
        std::string text;
        for (const auto& [gesture, data] : reports) {
            if (!text.empty()) text += ' ';
            switch (gesture) {
                case Gesture::start: text += "start"; break;
                case Gesture::dragged: text += "dragged"; break;
                case Gesture::zoom: text += "zoom"; break;
                case Gesture::ended: text += data.velocity ? "ended+fling" : "ended"; break;
            }
        }
        return text;
    }
};

struct StreamCase {
    const char* name;
    std::vector<Touch> stream;
    const char* expected;
};

TEST_F(PinchZoomHandlerTest, RecordedStreamsGiveTheirGestures) {
    // A lift 10 ms after the last move flings, one 250 ms after it does not. With two fingers down
    // the first move only sets the distance to compare with, so two moves give a single zoom. The
    // start is reported for the first finger alone, while each lift gives an ended, hence three of
    // them in the third-finger case. In the 4000 ms case the ended comes from the stale check, not
    // from the lift.
    const std::vector<StreamCase> cases = {
        {"tap", {{0, 1, began, 100, 100}, {80, 1, ended, 100, 100}}, "start ended"},
        {"drag lifted in motion",
         {{0, 1, began, 100, 100}, {10, 1, moved, 110, 100}, {20, 1, moved, 120, 100}, {30, 1, ended, 125, 100}},
         "start dragged dragged ended+fling"},
        {"drag resting 250 ms before the lift",
         {{0, 1, began, 100, 100}, {10, 1, moved, 110, 100}, {20, 1, moved, 120, 100}, {270, 1, ended, 120, 100}},
         "start dragged dragged ended"},
        {"pinch, then the last finger pans and lifts without a fling",
         {{0, 1, began, 100, 100}, {5, 2, began, 200, 100}, {15, 2, moved, 210, 100}, {25, 2, moved, 230, 100},
          {35, 2, ended, 230, 100}, {45, 1, moved, 90, 100}, {55, 1, ended, 80, 100}},
         "start zoom ended dragged ended"},
        {"a second finger landing on the first one's tracker still pinches",
         {{0, 1, began, 100, 100}, {5, 2, began, 110, 100}, {15, 2, moved, 120, 100}, {25, 2, moved, 140, 100},
          {30, 2, ended, 140, 100}, {31, 1, ended, 100, 100}},
         "start zoom ended ended"},
        {"a third finger moves nothing",
         {{0, 1, began, 100, 100}, {5, 2, began, 200, 100}, {6, 3, began, 150, 300}, {15, 3, moved, 150, 320},
          {20, 3, ended, 150, 320}, {25, 1, ended, 100, 100}, {26, 2, ended, 200, 100}},
         "start ended ended ended"},
        {"a finger resting 4000 ms is let go and its later moves reach nothing",
         {{0, 1, began, 100, 100}, {10, 1, moved, 110, 100}, {4100, 1, moved, 150, 100}, {4110, 1, ended, 160, 100}},
         "start dragged ended"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        play(c.stream);
        EXPECT_EQ(words(), c.expected);
        // Whatever way a finger went, lifted or let go as stale, the handler must not keep it.
        EXPECT_EQ(handler->fingers(), 0);
    }
}

TEST_F(PinchZoomHandlerTest, DragReportsMovesAndTheFlingTakesTheLastSpeed) {
    play({{0, 1, began, 100, 100}, {10, 1, moved, 110, 95}, {20, 1, moved, 115, 95}, {30, 1, ended, 115, 95}});
    // An assert, because the lines below index the reports and read through velocity, which is set
    // only when the last word is ended+fling.
    ASSERT_EQ(words(), "start dragged dragged ended+fling");
    const GestureData& last = reports[2].second;
    // The distance is taken from the previous move, not from the beginning: 115 - 110 = 5, where
    // the beginning at 100 would give 15.
    EXPECT_DOUBLE_EQ(last.dx, 5);
    EXPECT_DOUBLE_EQ(last.dy, 0);
    EXPECT_DOUBLE_EQ(reports[3].second.velocity->x, last.sx);
    EXPECT_DOUBLE_EQ(reports[3].second.velocity->y, last.sy);
    EXPECT_GT(last.sx, 0);
}

TEST_F(PinchZoomHandlerTest, ZoomGivesTheRatioToThePreviousMoveAndTheMidpoint) {
    // The fingers are 150 apart after the first move and 200 after the second. The first has no
    // earlier distance to compare with, so the one zoom reports 200 / 150.
    play({{0, 1, began, 100, 100}, {5, 2, began, 200, 100}, {15, 2, moved, 250, 100}, {25, 2, moved, 300, 100}});
    ASSERT_EQ(words(), "start zoom");
    const GestureData& zoom = reports[1].second;
    EXPECT_DOUBLE_EQ(zoom.scale, 200.0 / 150.0);
    // In the surface's own units, whose origin is its centre (160, 240).
    EXPECT_DOUBLE_EQ(zoom.center.x, 200 - 160);
    // The fingers at (100, 100) and (300, 100) have their midpoint at (200, 100), which becomes
    // (40, -140) here.
    EXPECT_DOUBLE_EQ(zoom.center.y, 100 - 240);
}

TEST_F(PinchZoomHandlerTest, TwoFingersOnOneSpotGiveNoRatio) {
    // The first move leaves a distance of 0, so the second, at distance 30, has nothing to be
    // divided by and no zoom is reported.
    play({{0, 1, began, 100, 100}, {5, 2, began, 100, 100}, {15, 2, moved, 100, 100}, {25, 2, moved, 130, 100}});
    EXPECT_EQ(words(), "start");
}

TEST_F(PinchZoomHandlerTest, ATouchBegunElsewhereJoinsWhereItMovesOntoTheView) {
    // Another object on top takes the beginning.
    auto other = platform::display::newRect(&Stage::getInstance().root(), 150, 150, 100, 100);
    // Takes the beginning and lets later phases pass. The touch at (200, 200) falls inside this
    // rectangle, which covers 150 to 250 both ways, so the handler hears nothing of it yet.
    other->addTouchListener([](const platform::display::TouchEvent& event) { return event.phase == began; });
    platform::input::Input::getInstance().touch(1, began, 200, 200);
    EXPECT_EQ(words(), "");
    // The first move the handler sees stands in for the missing beginning and gives the start; the
    // second is then an ordinary drag.
    play({{10, 1, moved, 50, 50}, {20, 1, moved, 60, 50}});
    EXPECT_EQ(words(), "start dragged");
}

TEST_F(PinchZoomHandlerTest, TheStaleCheckRunsOnlyWhileAFingerIsTrackedAndTheHandlerIsActive) {
    EXPECT_FALSE(handler->watchingStale()) << "no finger, nothing to end";
    play({{0, 1, began, 100, 100}});
    EXPECT_TRUE(handler->watchingStale());
    play({{10, 2, began, 200, 100}, {20, 1, ended, 100, 100}});
    EXPECT_TRUE(handler->watchingStale()) << "one finger is still tracked";
    play({{30, 2, ended, 200, 100}});
    EXPECT_FALSE(handler->watchingStale());
    handler->deactivate();
    // The finger is tracked even while the handler is inactive, which is why activate can begin
    // watching at once.
    play({{40, 3, began, 100, 100}});
    EXPECT_FALSE(handler->watchingStale()) << "inactive";
    handler->activate();
    EXPECT_TRUE(handler->watchingStale()) << "activated with a finger down";
    // The resting finger is let go as stale once the check runs again.
    play({{4100, 3, moved, 120, 100}});
    // The move at 4100 ms comes after the release and does not bring the finger back, unlike the
    // first move of a touch begun elsewhere.
    EXPECT_EQ(handler->fingers(), 0);
    EXPECT_FALSE(handler->watchingStale());
}

}  // namespace
