/*
 * Feeds raw touches and keys into the Input singleton and checks who hears of them. A touch is
 * offered to the display objects under it from the top down, unless a focus holder claims it, and
 * falls through to the global listeners if no object takes it. Listeners steer this by their
 * return value, where true stops the event from going further. The rectangles are created on the
 * stage's root group, so a later one lies above an earlier one at the same place.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL_keycode.h>

#include <string>
#include <vector>

#include "platform/display/shapes.h"
#include "platform/display/stage.h"
#include "platform/input/input.h"
#include "support/fixture.h"

namespace {

using namespace platform;
using display::TouchEvent;
using display::TouchPhase;
using input::Input;

class InputTest : public support::GameTest {
protected:
    display::Group& stage() { return display::Stage::getInstance().root(); }
    // Records every touch the object gets as "name:phase" and answers `take`.
    void record(const display::ObjectPtr& object, const std::string& name, bool take) {
        // The name and the answer are captured by value because the listener outlives this call;
        // the log is reached through the fixture.
        object->addTouchListener([this, name, take](const TouchEvent& e) {
            log.push_back(name + ":" + display::touchPhaseName(e.phase));
            return take;
        });
    }
    std::vector<std::string> log;
};

TEST_F(InputTest, TouchGoesTopMostFirstUntilAnObjectTakesIt) {
    auto below = display::newRect(&stage(), 0, 0, 100, 100);
    auto middle = display::newRect(&stage(), 0, 0, 100, 100);
    auto above = display::newRect(&stage(), 0, 0, 100, 100);
    record(below, "below", true);
    record(middle, "middle", true);
    record(above, "above", false);
    Input::getInstance().touch(1, TouchPhase::began, 50, 50);
    // The top object hears the touch first but declines it, the middle one takes it, and the
    // bottom one is not asked.
    EXPECT_EQ(log, (std::vector<std::string>{"above:began", "middle:began"}));
}

TEST_F(InputTest, FocusSendsTheTouchToItsHolderWhereverItMoves) {
    auto button = display::newRect(&stage(), 0, 0, 50, 50);
    auto other = display::newRect(&stage(), 100, 100, 50, 50);
    record(other, "other", true);
    button->addTouchListener([&](const TouchEvent& e) {
        log.push_back(std::string("button:") + display::touchPhaseName(e.phase));
        EXPECT_EQ(e.target, button);
        // The focus is held per touch id. From here the moves of this finger go to the button even
        // at (120, 120), which lies outside its 50 by 50 area and inside the other object.
        if (e.phase == TouchPhase::began) display::Stage::getInstance().setFocus(e.target, e.id);
        // Giving the focus back lets the next touch with this id be hit-tested again, so the last
        // began reaches the other object.
        if (e.phase == TouchPhase::ended) display::Stage::getInstance().setFocus(nullptr, e.id);
        return true;
    });
    auto& in = Input::getInstance();
    in.touch(1, TouchPhase::began, 10, 10);
    in.touch(1, TouchPhase::moved, 120, 120);
    in.touch(1, TouchPhase::ended, 120, 120);
    in.touch(1, TouchPhase::began, 120, 120);
    EXPECT_EQ(log, (std::vector<std::string>{"button:began", "button:moved", "button:ended", "other:began"}));
}

TEST_F(InputTest, EventsCarryTheStartOfTheTouch) {
    auto area = display::newRect(&stage(), 0, 0, 200, 200);
    TouchEvent last;
    area->addTouchListener([&](const TouchEvent& e) {
        last = e;
        return true;
    });
    Input::getInstance().touch(1, TouchPhase::began, 10, 20);
    Input::getInstance().touch(1, TouchPhase::moved, 30, 40);
    EXPECT_DOUBLE_EQ(last.xStart, 10);
    EXPECT_DOUBLE_EQ(last.yStart, 20);
    EXPECT_DOUBLE_EQ(last.x, 30);
}

TEST_F(InputTest, ShortTouchIsATapAndALongDragIsNot) {
    auto area = display::newRect(&stage(), 0, 0, 200, 200);
    int taps = 0;
    area->addTapListener([&](const display::TapEvent&) {
        ++taps;
        return true;
    });
    auto& in = Input::getInstance();
    in.touch(1, TouchPhase::began, 50, 50);
    // The finger shifts by 5 and 2 units between press and release, which still counts as a tap;
    // the 100 units of the next touch do not.
    in.touch(1, TouchPhase::ended, 55, 52);
    EXPECT_EQ(taps, 1);
    in.touch(1, TouchPhase::began, 50, 50);
    in.touch(1, TouchPhase::ended, 150, 50);
    EXPECT_EQ(taps, 1);
    in.touch(1, TouchPhase::began, 50, 50);
    // A cancelled touch is no tap, even though it has not moved at all.
    in.touch(1, TouchPhase::cancelled, 50, 50);
    EXPECT_EQ(taps, 1);
}

TEST_F(InputTest, SecondFingerCountsOnlyWithMultitouch) {
    auto area = display::newRect(&stage(), 0, 0, 200, 200);
    std::vector<int> ids;
    area->addTouchListener([&](const TouchEvent& e) {
        ids.push_back(e.id);
        return true;
    });
    auto& in = Input::getInstance();
    in.touch(1, TouchPhase::began, 10, 10);
    // Finger 1 is still down here, so without multitouch both the press and the release of finger
    // 2 are dropped.
    in.touch(2, TouchPhase::began, 20, 20);
    in.touch(2, TouchPhase::ended, 20, 20);
    EXPECT_EQ(ids, (std::vector<int>{1}));
    in.setMultitouch(true);
    // Finger 1 has still not been lifted, so finger 3 is a true second finger and now gets
    // through.
    in.touch(3, TouchPhase::began, 20, 20);
    EXPECT_EQ(ids, (std::vector<int>{1, 3}));
}

TEST_F(InputTest, UntakenTouchReachesTheGlobalListeners) {
    int global = 0;
    Input::getInstance().addTouchListener([&](const TouchEvent&) {
        ++global;
        return true;
    });
    auto area = display::newRect(&stage(), 0, 0, 50, 50);
    record(area, "area", true);
    Input::getInstance().touch(1, TouchPhase::began, 10, 10);
    Input::getInstance().touch(1, TouchPhase::ended, 10, 10);
    // The first two events hit the area, which takes them. This one misses its 50 by 50 square, so
    // the global listener counts just this one.
    Input::getInstance().touch(1, TouchPhase::began, 300, 300);
    EXPECT_EQ(global, 1);
}

TEST_F(InputTest, KeyListenerCanConsumeTheKey) {
    std::vector<std::string> seen;
    auto& in = Input::getInstance();
    in.addKeyListener([&](const input::KeyEvent& e) {
        seen.push_back("first:" + e.keyName);
        return e.keyName == "back";
    });
    in.addKeyListener([&](const input::KeyEvent& e) {
        seen.push_back("second:" + e.keyName);
        return false;
    });
    // The first listener consumes "back", so the second does not see it and key() reports true.
    // For "e" both decline and key() reports false.
    EXPECT_TRUE(in.key({"up", "back"}));
    EXPECT_FALSE(in.key({"up", "e"}));
    EXPECT_EQ(seen, (std::vector<std::string>{"first:back", "first:e", "second:e"}));
}

TEST(KeyNames, EscapeAndBackspaceAreTheBackKey) {
    EXPECT_EQ(input::keyNameForSdlKey(SDLK_ESCAPE), "back");
    EXPECT_EQ(input::keyNameForSdlKey(SDLK_BACKSPACE), "back");
    EXPECT_EQ(input::keyNameForSdlKey(SDLK_e), "e");
    EXPECT_EQ(input::keyNameForSdlKey(SDLK_7), "7");
    // A key without a name of its own here gives an empty string.
    EXPECT_EQ(input::keyNameForSdlKey(SDLK_F5), "");
}

}  // namespace
