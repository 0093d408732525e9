/*
 * Plays timed finger steps into a scroll list and checks its position, velocity and row visibility
 * against worked-out numbers. The position falls as the content moves up, from the top bound to
 * the bottom bound. A touch passes through stages that the tests lean on: one move claims it, the
 * next starts the drag, and only later moves scroll; after the release the list rests, coasts or
 * springs back. It answers touches and frames only between enter() and exit().
 */
#include "ui/components/lists/comp_scrolllistv2.h"

#include <gtest/gtest.h>

#include <vector>

#include "pellux-ui-lib/renderer/rectrenderer.h"
#include "pellux-ui-lib/widgets/ui.h"
#include "platform/display/stage.h"
#include "platform/input/input.h"
#include "platform/runtime/runtime.h"
#include "support/fixture.h"
#include "ui/layouts/layouts.h"

namespace ui::components::lists {
namespace {

using platform::display::TouchPhase;
using platform::runtime::Runtime;

// A finger step at a runtime time: the touch at the screen centre's x and the given y.
struct Step {
    // Counted on the runtime's own clock, not from the step before.
    double atMs;
    TouchPhase phase;
    double y;
};

// A list of 320 x 360 at the screen centre (its view from y 60 to 420 on the screen), margin 12
// and gap 5, holding ten rows of 50: the bounds are -168 and -(545 - 180 + 12) = -377.
class ScrollListV2Test : public support::GameTest {
protected:
    // The stage is reset before the list is built, and the list's view is put on the root by hand,
    // as no parent is given. The list is left without rows and not entered.
    void SetUp() override {
        support::GameTest::SetUp();
        platform::display::Stage::resetForTests();
        ui::layouts::loadLayouts();
        list = CompScrollListV2::create(
            {.layout = {{"x", 0}, {"y", 0}, {"width", 320}, {"height", 360}, {"alignment", "center"}},
             .margin = 12,
             .gap = 5});
        ASSERT_TRUE(list);
        platform::display::Stage::getInstance().root().insert(list->getViewObject());
    }

    // The rows share the two counters, so entering a list of ten once makes enters 10.
    void fill(int rows, double height = 50) {
        for (int i = 0; i < rows; ++i) {
            auto options = std::make_shared<pellux::widgets::WidgetOptions>();
            options->data = {{"layout",
                              {{"x", 0}, {"y", 0}, {"width", 300}, {"height", height}, {"alignment", "center"}}},
                             {"color", {{"r", 90}, {"g", 90}, {"b", 200}, {"a", 255}}}};
            options->renderer = &pellux::renderer::rectrenderer;
            auto item = std::make_shared<CompScrollListV2::Item>();
            item->widget = pellux::widgets::Ui::createContainer(options);
            item->enter = [this] { ++enters; };
            item->exit = [this] { ++exits; };
            list->addItem(item);
        }
    }

    // Moves the clock to each step's time before sending the touch, so the list sees the real gaps
    // between moves, which decide whether a release flings. Steps must be in ascending order and
    // not earlier than the present time, or the amount to advance would be negative.
    void play(const std::vector<Step>& steps) {
        auto& runtime = Runtime::getInstance();
        for (const auto& step : steps) {
            runtime.advance(step.atMs - runtime.getTimer());
            platform::input::Input::getInstance().touch(1, step.phase, 160, step.y);
        }
    }

    void settle(double ms = 3000) { Runtime::getInstance().advance(ms); }

    std::shared_ptr<CompScrollListV2> list;
    int enters = 0;
    int exits = 0;
};

TEST_F(ScrollListV2Test, RowsStackByGapUnderTheTopBoundAndTheEndRestsMarginAboveTheViewBottom) {
    fill(10);
    // Half the view less the margin: -(180 - 12) = -168, where the first row starts 12 below the
    // top of the view.
    EXPECT_DOUBLE_EQ(list->topBound(), -168);
    EXPECT_DOUBLE_EQ(list->bottomBound(), -377);
    EXPECT_DOUBLE_EQ(list->position(), -168);
    const auto& items = list->getItems();
    EXPECT_DOUBLE_EQ(items[0]->widget->y, 25);
    // A row's y is its centre: 50 for the first row, 5 for the gap and 25 for half of its own
    // height give 80.
    EXPECT_DOUBLE_EQ(items[1]->widget->y, 80);
    EXPECT_DOUBLE_EQ(items[0]->widget->getContentQuad()["y"].get<double>(), 60 + 12 + 25);
    EXPECT_EQ(enters, 0) << "the list is not entered";

    list->enter();
    EXPECT_EQ(enters, 10);
    play({{100, TouchPhase::began, 400}, {110, TouchPhase::moved, 380}, {120, TouchPhase::moved, 370}});
    // Drags far beyond what is needed to reach the end, so that the list is past its bottom bound
    // when the finger lifts.
    for (int y = 350; y >= -400; y -= 50)
        play({{Runtime::getInstance().getTimer() + 10, TouchPhase::moved, double(y)}});
    // The finger rests for 200 ms before it lifts, so there is no fling and the spring alone
    // brings the list back to -377.
    play({{Runtime::getInstance().getTimer() + 200, TouchPhase::ended, -400}});
    settle();
    EXPECT_NEAR(list->position(), -377, 0.01);
    const auto& last = items.back()->widget;
    // The row's centre plus 25 is its lower edge: 240 - 377 + 520 + 25 = 408, which is 12 above
    // the view's bottom at 420.
    EXPECT_NEAR(last->getContentQuad()["y"].get<double>() + 25, 420 - 12, 0.01);

    // Rows shorter than the view: the bottom bound is the top bound, the list springs back there.
    list->clear();
    fill(2);
    // Two rows are 105 high, and the usual sum -(105 - 180 + 12) = 63 would lie above the top
    // bound, so the bottom bound is held at -168.
    EXPECT_DOUBLE_EQ(list->bottomBound(), -168);
    EXPECT_EQ(list->centreIndex(), 1);
}

TEST_F(ScrollListV2Test, ExpandingToTheBleedingGrowsTheViewByBothLetterboxMargins) {
    platform::display::Stage::getInstance().setScreenSize(640, 1200);  // 60 more above and below
    Value layout = {{"x", 0}, {"y", 0}, {"width", 320}, {"height", 360}, {"alignment", "center"}};
    const auto expanded = CompScrollListV2::create({.layout = layout, .margin = 12, .expandToMatchBleeding = true});
    ASSERT_TRUE(expanded);
    // The view grows by 60 at each end, from 360 to 480. Half of that is 240, less the margin of
    // 12.
    EXPECT_DOUBLE_EQ(expanded->topBound(), -(240 - 12));
    EXPECT_DOUBLE_EQ(layout["height"].get<double>(), 360) << "the caller's layout stays";
    EXPECT_DOUBLE_EQ(expanded->getViewObject()->getHeight().value_or(0), 360) << "so does the container's";
    EXPECT_FALSE(CompScrollListV2::create({.layout = "dotted.id"})) << "only an inline entry";
}

TEST_F(ScrollListV2Test, ATouchIsClaimedOnlyPastTenPointsAndOnlyLaterMovesScroll) {
    fill(10);
    list->enter();
    int heardByRow = 0;
    list->getItems()[4]->widget->addTouchListener([&](const platform::display::TouchEvent&) {
        ++heardByRow;
        // Returning false leaves the touch unhandled, so it goes on to the list as well; the row
        // only listens in.
        return false;
    });
    // Row 5 spans y 292 to 342. 8 points: never claimed; the row hears every phase, the list stays.
    play({{100, TouchPhase::began, 320}, {120, TouchPhase::moved, 312}, {140, TouchPhase::ended, 312}});
    EXPECT_EQ(heardByRow, 3);
    EXPECT_FALSE(list->isClaimed());
    EXPECT_DOUBLE_EQ(list->position(), -168);

    // 12 points: claimed on that move, which does not scroll; the touch area takes the focus.
    play({{200, TouchPhase::began, 320}, {220, TouchPhase::moved, 308}});
    EXPECT_TRUE(list->isClaimed());
    // The row heard the began and the claiming move, 3 + 2 = 5. From here on the count must stand
    // still.
    EXPECT_EQ(heardByRow, 5);
    EXPECT_DOUBLE_EQ(list->position(), -168);
    play({{230, TouchPhase::moved, 280}});  // the first drag step only starts the drag
    EXPECT_TRUE(list->isDragged());
    EXPECT_DOUBLE_EQ(list->position(), -168);
    play({{240, TouchPhase::moved, 260}});
    EXPECT_DOUBLE_EQ(list->position(), -188);
    EXPECT_EQ(heardByRow, 5) << "claimed moves go to the touch area alone";
    // The first move brings the list from -188 back to -168; the second pulls 30 beyond the bound,
    // of which only a third is followed.
    play({{250, TouchPhase::moved, 280}, {260, TouchPhase::moved, 310}});  // 30 past the top: 10
    EXPECT_DOUBLE_EQ(list->position(), -168 + 10);
    // Each scrolling move blends 0.2 of its finger distance with 0.8 of the velocity so far: -4,
    // then 0.8, then 6.64. The last move counts with its full 30 although the list moved by 10,
    // and the step that started the drag adds nothing.
    EXPECT_NEAR(list->velocity(), 0.2 * 30 + 0.8 * (0.2 * 20 + 0.8 * (0.2 * -20)), 1e-9);
}

// Finger steps and frame times → where the list comes to rest.
TEST_F(ScrollListV2Test, AFingerThatRestedDoesNotFlingAndAFlingComesToRestInsideTheBounds) {
    fill(10);
    list->enter();
    const std::vector<Step> drag = {{100, TouchPhase::began, 400}, {110, TouchPhase::moved, 380},
                                    {120, TouchPhase::moved, 370}, {130, TouchPhase::moved, 350},
                                    {140, TouchPhase::moved, 330}};
    play(drag);
    const double left = list->position();
    // Of the 70 points the finger travels, the first 30 go on claiming the touch and starting the
    // drag; the last two moves of 20 scroll.
    EXPECT_DOUBLE_EQ(left, -168 - 40);
    play({{260, TouchPhase::ended, 330}});  // 120 ms after the last move
    settle();
    EXPECT_DOUBLE_EQ(list->position(), left);
    EXPECT_DOUBLE_EQ(list->velocity(), 0);

    std::vector<Step> fling = drag;
    // The first drag and its settling end at 3260 ms, so the same steps are moved to a later time
    // that play() can still reach.
    for (auto& step : fling) step.atMs += 4000;
    play(fling);
    const double released = list->position();
    play({{4190, TouchPhase::ended, 330}});  // 50 ms after it
    Runtime::getInstance().advance(100);
    EXPECT_LT(list->position(), released) << "it coasts on";
    settle();
    EXPECT_DOUBLE_EQ(list->velocity(), 0);
    EXPECT_LE(list->position(), list->topBound());
    // The lower end has a small tolerance because the spring closes in on the bound without having
    // to hit it exactly.
    EXPECT_GE(list->position(), list->bottomBound() - 0.01);
}

TEST_F(ScrollListV2Test, OnlyTheVisibleRunIsDrawnOnceTheListMoves) {
    fill(10);
    list->enter();
    // Rows are hidden only when the list moves, so at first even those below the view count as
    // visible.
    for (const auto& item : list->getItems()) EXPECT_TRUE(item->widget->isVisible) << "not yet moved";
    play({{100, TouchPhase::began, 400}, {110, TouchPhase::moved, 380}, {120, TouchPhase::moved, 370},
          {130, TouchPhase::moved, 170}});  // 200 up: rows from y 72 - 200 + 25 + 55 * i
    std::vector<bool> visible;
    for (const auto& item : list->getItems()) visible.push_back(item->widget->isVisible);
    // On the screen row 3 spans -18..32, above the view from 60; row 4 (37..87) reaches into it
    // and row 10 (367..417) lies inside it.
    EXPECT_EQ(visible, (std::vector<bool>{false, false, false, true, true, true, true, true, true, true}));
    // Counted from one, row 7 spans 202 to 252 on the screen and so covers the centre at 240.
    EXPECT_EQ(list->centreIndex(), 7);
}

TEST_F(ScrollListV2Test, AfterExitOrRemovalTouchesAndFramesDoNothing) {
    fill(10);
    list->enter();
    list->exit();
    EXPECT_EQ(exits, 10);
    list->exit();
    EXPECT_EQ(exits, 10) << "a second exit does nothing";
    play({{100, TouchPhase::began, 400}, {110, TouchPhase::moved, 380}, {120, TouchPhase::moved, 370},
          {130, TouchPhase::moved, 300}, {140, TouchPhase::ended, 300}});
    // A list that has been left ignores a drag that would otherwise have scrolled it by 70.
    EXPECT_DOUBLE_EQ(list->position(), -168);

    // Removed by a frame listener that runs before the list's in the same frame.
    auto& runtime = Runtime::getInstance();
    // The listener is added before the list is entered again, so it runs ahead of the list's own
    // in a frame. It stays idle until armed, which lets the fling get under way first, and its
    // weak pointer does not keep the view alive.
    bool armed = false;
    runtime.addFrameListener([&armed, view = std::weak_ptr<pellux::widgets::Widget>(list->getViewObject())] {
        if (const auto alive = view.lock(); alive && armed) alive->removeSelf();
    });
    list->enter();
    // Released 10 ms after a move of 70, so the list is coasting when its view is removed. Without
    // that motion the check on later frames would prove nothing.
    play({{1000, TouchPhase::began, 400}, {1010, TouchPhase::moved, 380}, {1020, TouchPhase::moved, 370},
          {1030, TouchPhase::moved, 300}, {1040, TouchPhase::ended, 300}});
    armed = true;
    runtime.advance(100);
    // Taken after the removal; neither further frames nor a new touch may change it.
    const double position = list->position();
    EXPECT_TRUE(list->getViewObject()->_quorvel_object_removed());
    runtime.advance(500);
    play({{runtime.getTimer() + 10, TouchPhase::began, 300}, {runtime.getTimer() + 20, TouchPhase::moved, 200}});
    EXPECT_DOUBLE_EQ(list->position(), position);
}

}  // namespace
}  // namespace ui::components::lists
