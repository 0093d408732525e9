#include "ui/components/comp_scrolllist.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/shapes.h"
#include "platform/display/stage.h"
#include "platform/input/input.h"
#include "platform/runtime/runtime.h"
#include "support/fixture.h"
#include "ui/layouts/layouts.h"

namespace ui::components {
namespace {

using platform::display::TouchPhase;
using platform::runtime::Runtime;
using Log = std::vector<std::string>;

struct Step {
    double atMs;
    TouchPhase phase;
    double y;
};

// A list whose view is 200 high (screenHeight 240, margin 40) at the top-left of the screen.
class ScrollListTest : public support::GameTest {
protected:
    void SetUp() override {
        support::GameTest::SetUp();
        platform::display::Stage::resetForTests();
        ui::layouts::loadLayouts();
    }

    void make(int perRow, double xSpacing = 0, double ySpacing = 0) {
        list = CompScrollList::create({.layout = {{"x", 0}, {"y", 0}, {"width", 320}, {"height", 200},
                                                  {"alignment", "topLeft"}},
                                       .itemsPerRow = perRow,
                                       .margin = 40,
                                       .xSpacing = xSpacing,
                                       .ySpacing = ySpacing,
                                       .screenHeight = 240});
        ASSERT_TRUE(list);
        platform::display::Stage::getInstance().root().insert(list->getViewObject());
    }

    // A row item: a group with a box of 100 x height at its top-left.
    CompScrollList::ItemPtr item(double height = 40) {
        auto view = platform::display::Group::create();
        platform::display::newRect(view.get(), 0, 0, 100, height);
        auto record = std::make_shared<CompScrollList::Item>();
        record->view = view;
        const int number = static_cast<int>(list->getItems().size()) + 1;
        record->changeVisibility = [this, number](bool visible) {
            heard.push_back(std::to_string(number) + (visible ? "+" : "-"));
        };
        record->enter = [this] { ++enters; };
        return record;
    }

    void fill(int count) {
        for (int i = 0; i < count; ++i) list->addItem(item());
    }

    void play(const std::vector<Step>& steps) {
        auto& runtime = Runtime::getInstance();
        for (const auto& step : steps) {
            runtime.advance(step.atMs - runtime.getTimer());
            platform::input::Input::getInstance().touch(1, step.phase, 50, step.y);
        }
    }

    std::shared_ptr<CompScrollList> list;
    Log heard;
    int enters = 0;
};

TEST_F(ScrollListTest, ItemsFillRowsOfFixedColumnsFromTheFirstItemsWidth) {
    make(3, 6, 4);
    fill(5);
    const auto& items = list->getItems();
    EXPECT_EQ(enters, 5) << "entered when added, whether or not the list is";
    EXPECT_EQ((std::vector<int>{items[3]->row, items[3]->col, items[3]->id}), (std::vector<int>{2, 1, 4}));
    EXPECT_DOUBLE_EQ(items[3]->view->x, 0);
    EXPECT_DOUBLE_EQ(items[3]->view->y, 40 + 4);
    EXPECT_DOUBLE_EQ(items[4]->view->x, 100 + 6);
    EXPECT_DOUBLE_EQ(items[4]->view->y, 44);
    EXPECT_EQ(items[4]->col, 2);
    EXPECT_DOUBLE_EQ(items[2]->view->x, 2 * 106);
    EXPECT_DOUBLE_EQ(list->lowerBound(), 0) << "two rows are shorter than the view";
    fill(6);  // four rows: 4 * 40 + 3 * 4 = 172 < 200
    EXPECT_DOUBLE_EQ(list->lowerBound(), 0);
    fill(3);  // five rows: 216 - 200
    EXPECT_DOUBLE_EQ(list->lowerBound(), -16);
}

// Finger steps and frame times → positions and what the items heard.
TEST_F(ScrollListTest, DragsCoastOnlyAfterAQuickReleaseAndItemsHearTheirVisibilityOnce) {
    make(1);
    fill(10);  // rows of 40: 400 high, lower bound -200
    ASSERT_DOUBLE_EQ(list->lowerBound(), -200);
    list->enter();
    EXPECT_EQ(heard, (Log{"1+", "2+", "3+", "4+", "5+"}));  // 160 < 200, 200 is not
    heard.clear();

    // Past the top a 30-point drag moves the list 10 points, and moving back while still past
    // it goes a third of the way too. Frames make no passes while the finger drags.
    play({{100, TouchPhase::began, 100}, {105, TouchPhase::moved, 100}, {200, TouchPhase::moved, 130}});
    EXPECT_DOUBLE_EQ(list->position(), 10);
    play({{210, TouchPhase::moved, 124}});
    EXPECT_DOUBLE_EQ(list->position(), 8);

    // Up by 89 within 40 ms of the pass at 200 ms: no pass; the move at 250 ms passes.
    play({{220, TouchPhase::moved, 35}});
    EXPECT_DOUBLE_EQ(list->position(), -81);
    EXPECT_EQ(heard, Log{});
    play({{250, TouchPhase::moved, 34}});  // the view shows 82..282
    EXPECT_EQ(heard, (Log{"1-", "2-", "6+", "7+", "8+"}));
    heard.clear();

    // A release 150 ms after the last move: the list stays where the finger left it.
    const double left = list->position();
    play({{400, TouchPhase::ended, 34}});
    Runtime::getInstance().advance(2000);
    EXPECT_DOUBLE_EQ(list->position(), left);
    EXPECT_EQ(heard, Log{});

    // A release 50 ms after it: the list coasts with the smoothed velocity and rests in bounds.
    play({{3000, TouchPhase::began, 200}, {3010, TouchPhase::moved, 200}, {3020, TouchPhase::moved, 180},
          {3030, TouchPhase::moved, 160}, {3080, TouchPhase::ended, 160}});
    const double released = list->position();
    EXPECT_DOUBLE_EQ(released, left - 40);
    Runtime::getInstance().advance(100);
    EXPECT_LT(list->position(), released);
    Runtime::getInstance().advance(5000);
    EXPECT_DOUBLE_EQ(list->velocity(), 0);
    EXPECT_GE(list->position(), -200 - 0.01);
    EXPECT_LE(list->position(), 0);
    ASSERT_GE(heard.size(), 2u);
    EXPECT_EQ(Log(heard.begin(), heard.begin() + 2), (Log{"3-", "9+"}));  // both at -120
}

TEST_F(ScrollListTest, ExitEmptiesTheListAndAnItemIndexScrollsIntoTheMiddle) {
    make(1);
    fill(10);
    list->setListViewToItemIndex(8);  // -(280) + 100 - 20, beyond no bound yet
    EXPECT_DOUBLE_EQ(list->position(), -200);
    list->setListViewToItemIndex(10);
    EXPECT_DOUBLE_EQ(list->position(), -280);
    list->setListViewToItemIndex(11);
    list->setListViewToItemIndex(0);
    EXPECT_DOUBLE_EQ(list->position(), -280);
    list->enter();
    Runtime::getInstance().advance(3000);  // springs back to the lower bound
    EXPECT_NEAR(list->position(), -200, 0.01);

    const auto first = list->getItems()[0]->view;
    list->exit();
    EXPECT_TRUE(first->_quorvel_object_removed());
    list->enter();
    EXPECT_TRUE(list->getItems().empty());
    EXPECT_DOUBLE_EQ(list->position(), 0);
    EXPECT_DOUBLE_EQ(list->lowerBound(), 0);

    // Forgetting the items leaves them in place; clearing calls back for each and removes them.
    fill(3);
    const auto kept = list->getItems()[0]->view;
    list->destroyReferencesOnItems();
    EXPECT_TRUE(list->getItems().empty());
    EXPECT_FALSE(kept->_quorvel_object_removed());
    fill(2);
    int each = 0;
    list->clear([&](const CompScrollList::ItemPtr&) { ++each; });
    EXPECT_EQ(each, 2);
    EXPECT_TRUE(list->getItems().empty());

    // A touch for a removed list does nothing.
    list->getViewObject()->removeSelf();
    play({{4000, TouchPhase::began, 100}, {4010, TouchPhase::moved, 100}, {4020, TouchPhase::moved, 50}});
    EXPECT_DOUBLE_EQ(list->position(), 0);
}

}  // namespace
}  // namespace ui::components
