/*
 * Checks the scrolling list by its group's y: 0 shows the start, and negative values show cells
 * further down. Touches move the list at once, while gliding, springing back and tweens need
 * frames, so each test decides when time passes. The expected numbers follow from a visible height
 * of 480, which sets the lower border to 480 minus the total height, or 0 for a shorter list.
 */
#include "qvlib/ui/listview.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/display/shapes.h"
#include "platform/input/input.h"
#include "platform/runtime/runtime.h"
#include "support/fixture.h"

namespace {

using platform::display::TouchPhase;
using platform::runtime::Runtime;
using qvlib::ui::ListView;

class ListViewTest : public support::GameTest {
protected:
    // A list whose cells have these heights.
    std::unique_ptr<ListView> listOf(const std::vector<double>& heights) {
        auto list = qvlib::ui::CreateListView();
        list->init();
        // The cell is made without a parent, as the list puts it into its own group.
        for (double height : heights) list->push_back(platform::display::newRect(nullptr, 0, 0, 10, height), {height});
        return list;
    }
    // A finger that goes down at the first y, moves through the others and lifts.
    static void finger(const std::vector<double>& ys) {
        auto& input = platform::input::Input::getInstance();
        input.touch(1, TouchPhase::began, 10, ys.front());
        for (std::size_t i = 1; i < ys.size(); ++i) input.touch(1, TouchPhase::moved, 10, ys[i]);
        input.touch(1, TouchPhase::ended, 10, ys.back());
    }
    // The list's y after each of the next frames.
    static std::vector<double> frames(const ListView& list, int count) {
        std::vector<double> ys;
        for (int i = 0; i < count; ++i) {
            Runtime::getInstance().advance(Runtime::frameMs);
            ys.push_back(list.getGrp()->y);
        }
        return ys;
    }
    static void expectNear(const std::vector<double>& actual, const std::vector<double>& expected) {
        // Stops the helper on unequal lengths, before the loop could read past the shorter one.
        ASSERT_EQ(actual.size(), expected.size());
        for (std::size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-6) << "frame " << i + 1;
    }
};

TEST_F(ListViewTest, CellsStackByTheirHeightsAndTheBordersFollowTheScreen) {
    auto list = listOf({100, 200});
    // A cell is placed by its centre: 100 / 2 = 50, and for the second 100 + 200 / 2 = 200.
    EXPECT_EQ(list->getElems()[0].group->y, 50);
    EXPECT_EQ(list->getElems()[1].group->y, 200);
    // Ids count from 1, not from 0.
    EXPECT_EQ(list->getElems()[1].options.id, 2);
    EXPECT_EQ(list->totalHeight(), 300);
    EXPECT_EQ(list->lowerBorder(), 0);
    list->push_back(nullptr, {700});
    // The total is now 300 + 700 = 1000, and 480 - 1000 = -520.
    EXPECT_EQ(list->lowerBorder(), -520);
    list->moveDown();
    EXPECT_EQ(list->getGrp()->y, -520);
    // moveTo() stops at the lower border but, as the next call shows, lets the list go past the
    // upper one.
    list->moveTo(-900);
    EXPECT_EQ(list->getGrp()->y, -520);
    list->moveTo(40);
    EXPECT_EQ(list->getGrp()->y, 40);
    list->remove_back();
    EXPECT_EQ(list->lowerBorder(), 0);
    EXPECT_EQ(list->getGrp()->numChildren(), 2u);
}

TEST_F(ListViewTest, AReleasedListGlidesWithADecayingVelocity) {
    auto list = listOf({500, 500});
    // The steps are -20 and -30: together they move the list to -50, and the last alone sets the
    // glide.
    finger({300, 280, 250});
    EXPECT_EQ(list->getGrp()->y, -50);
    // The last step, -30, decays by 0.9 a frame: ten times it in all.
    expectNear(frames(*list, 4), {-80, -107, -131.3, -153.17});
    frames(*list, 200);
    // The glide adds 30 / (1 - 0.9) = 300 in all, from -50 to -350, which stays above the border
    // at -520.
    EXPECT_NEAR(list->getGrp()->y, -350, 1e-6);
}

TEST_F(ListViewTest, PastAnEndTheListFollowsAFifthAndSpringsBack) {
    auto list = listOf({300});
    finger({100, 110});
    EXPECT_NEAR(list->getGrp()->y, 2, 1e-9);  // a step of +10 past the upper border moves 2
    // The step of 50 adds 10 to the 2. It also replaces the glide of the first swipe, which had no
    // frame to act in.
    finger({100, 150});
    EXPECT_NEAR(list->getGrp()->y, 12, 1e-9);
    // Glide 50 a frame, then a fifth of the excess back: 62 - 12.4, 94.6 - 18.92, ...
    expectNear(frames(*list, 2), {49.6, 75.68});
    frames(*list, 300);
    EXPECT_NEAR(list->getGrp()->y, 0, 1e-6);
}

TEST_F(ListViewTest, ALockedListIgnoresTouchesAndStaysInItsDrag) {
    auto list = listOf({500, 500});
    auto& input = platform::input::Input::getInstance();
    input.touch(1, TouchPhase::began, 10, 300);
    input.touch(1, TouchPhase::moved, 10, 280);
    // From here the moves and the lift go unseen, so the drag stays open and y keeps the -20 from
    // before.
    list->lock();
    input.touch(1, TouchPhase::moved, 10, 200);
    input.touch(1, TouchPhase::ended, 10, 200);
    EXPECT_TRUE(list->isDragged());
    frames(*list, 30);
    EXPECT_EQ(list->getGrp()->y, -20);  // no glide while dragged
    list->unlock();
    // A new touch that lifts after the unlock is what ends the drag.
    input.touch(1, TouchPhase::began, 10, 200);
    input.touch(1, TouchPhase::ended, 10, 200);
    EXPECT_FALSE(list->isDragged());
}

TEST_F(ListViewTest, MoveToElemTweensTheElementToTheTopEdge) {
    auto list = listOf({100, 100, 100, 100, 100, 100});
    // The six cells have the ids 1 to 6, so 7 and 0 name none and the list stays where it is.
    list->moveToElem(7);
    list->moveToElem(0);
    Runtime::getInstance().advance(600);
    EXPECT_EQ(list->getGrp()->y, 0);
    // Cell 3 has its centre at 200 + 50 = 250, while the lower border is 480 - 600 = -120.
    list->moveToElem(3);
    Runtime::getInstance().advance(600);
    EXPECT_NEAR(list->getGrp()->y, -120, 1e-6);  // -250, raised to the lower border
    // Takes the group off the display, but the list object and its group can still be asked
    // afterwards.
    list->exit();
    EXPECT_FALSE(list->isInitialized());
    EXPECT_TRUE(list->getGrp()->_quorvel_object_removed());
}

}  // namespace
