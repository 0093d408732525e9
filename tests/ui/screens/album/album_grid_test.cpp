/*
 * Drives a scrolling grid that keeps cells only for the rows near its view and hands them on to
 * other entries as it moves. The grid makes cells through a build callback and fills them through
 * a show callback; the fixture records both, so tests can tell a new cell from a reused one. The
 * calls go reset for the entry count, enter to start building, then touches or scrollToEntry, with
 * the virtual clock moving the animation.
 */
#include "ui/screens/album/album_grid.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "platform/display/shapes.h"
#include "platform/display/stage.h"
#include "platform/input/input.h"
#include "platform/runtime/callback_count.h"
#include "platform/runtime/runtime.h"
#include "support/fixture.h"
#include "ui/layouts/layouts.h"

namespace ui::screens::album {
namespace {

using platform::display::ObjectPtr;
using platform::display::TouchPhase;
using platform::runtime::Runtime;

// Three columns of 90 x 40 cells, 10 apart (rows every 50), in a view 200 high (screen 240,
// margin 40) at the top-left of the screen: rows 0 to 3 are in view, row 4 is the margin below.
class AlbumGridTest : public support::GameTest {
protected:
    // Five rows of three: rows 0 to 3 in view and the margin row below.
    static constexpr std::size_t windowAtTop = 15;

    void SetUp() override {
        support::GameTest::SetUp();
        platform::display::Stage::resetForTests();
        ui::layouts::loadLayouts();
        // Both callbacks capture the fixture, whose records are therefore filled during any grid
        // call that builds or shows a cell.
        grid = AlbumGrid::create({.layout = {{"x", 0}, {"y", 0}, {"width", 320}, {"height", 200}, {"alignment", "topLeft"}},
                                  .columns = 3,
                                  .cellWidth = 90,
                                  .cellHeight = 40,
                                  .spacing = 10,
                                  .margin = 40,
                                  .screenHeight = 240},
                                 {.build =
                                      [this](const platform::display::GroupPtr& parent) {
                                          auto cell = platform::display::Group::create(parent.get());
                                          platform::display::newRect(cell.get(), 0, 0, 90, 40);
                                          // Keeping a reference holds each cell alive after the
                                          // grid lets it go. That allows checks after destroy()
                                          // and keeps the addresses used as keys in shows from
                                          // being reused.
                                          built.push_back(cell);
                                          return ObjectPtr(cell);
                                      },
                                  .show = [this](const ObjectPtr& cell, std::size_t entry) { shows[cell.get()] = entry; }});
        // A fatal failure here keeps the test body from running with a null grid.
        ASSERT_TRUE(grid);
        // The view has to hang under the stage root for touches on the screen to reach it.
        platform::display::Stage::getInstance().root().insert(grid->getViewObject());
    }

    // Drags the finger from y by dy in steps of 10 points, 16 ms apart, and lets the grid settle.
    void drag(double y, double dy) {
        auto& runtime = Runtime::getInstance();
        auto& input = platform::input::Input::getInstance();
        input.touch(1, TouchPhase::began, 150, y);
        // The division drops any rest, so dy should be a multiple of 10: -150 gives 15 moves, the
        // last one ending at the point where the finger lifts.
        const int steps = static_cast<int>(std::abs(dy) / 10);
        for (int i = 1; i <= steps; ++i) {
            runtime.advance(16);
            input.touch(1, TouchPhase::moved, 150, y + (dy > 0 ? 10 : -10) * i);
        }
        // The finger rests at its end point before it lifts, and the 3000 ms afterwards cover the
        // grid's settling.
        runtime.advance(200);
        input.touch(1, TouchPhase::ended, 150, y + dy);
        runtime.advance(3000);
    }

    // Every shown cell stands at its entry's place and was last given that entry; the entries run
    // without a gap over the built range.
    void expectWindowInOrder() {
        // The range is half open: from is built, to is the first entry that is not.
        const auto [from, to] = grid->builtRange();
        const auto cells = grid->shownCells();
        // Has to be fatal, because the loop indexes cells by the range.
        ASSERT_EQ(cells.size(), to - from);
        for (std::size_t entry = from; entry < to; ++entry) {
            SCOPED_TRACE(testing::Message() << "entry " << entry);
            const auto& cell = cells[entry - from];
            EXPECT_EQ(grid->cellOf(entry), cell);
            EXPECT_EQ(shows[cell.get()], entry);
            // A column is 90 + 10 wide and a row 40 + 10 high. Entry 7 is in column 1 of row 2 and
            // stands at x 100, y 100.
            EXPECT_EQ(cell->x, static_cast<double>(entry % 3) * 100);
            EXPECT_EQ(cell->y, static_cast<double>(entry / 3) * 50);
        }
    }

    std::shared_ptr<AlbumGrid> grid;
    // Every cell ever made, shown or spare; it never shrinks during a test.
    std::vector<ObjectPtr> built;
    // The entry each cell was last given, keyed by the cell's address.
    std::map<const platform::display::DisplayObject*, std::size_t> shows;
};

TEST_F(AlbumGridTest, BuildsCellsOnlyForTheRowsInViewAndAMarginRowBelow) {
    // A reset before enter() only sets the number of entries.
    grid->reset(1000);
    EXPECT_TRUE(built.empty()) << "nothing is built before the grid enters";
    grid->enter();
    EXPECT_EQ(built.size(), windowAtTop);
    EXPECT_EQ(grid->builtRange(), std::make_pair(std::size_t{0}, windowAtTop));
    expectWindowInOrder();
    EXPECT_FALSE(grid->cellOf(windowAtTop));
    // Entry 11 ends row 3, the last in view. Entry 12 begins row 4, whose top at 200 is exactly
    // the lower edge of the view.
    EXPECT_TRUE(grid->cellOf(11)->isVisible);
    EXPECT_FALSE(grid->cellOf(12)->isVisible) << "the margin row is built but hidden";
    // 1000 entries fill 334 rows. The last row has no spacing below it, hence the 10 taken off,
    // and the view's own 200 need no scrolling: the bound is -16490.
    EXPECT_EQ(grid->lowerBound(), -(334 * 50 - 10 - 200.0));

    // A grid shorter than its view builds a cell an entry and does not scroll.
    grid->reset(4);
    // Four entries take two rows, 90 high, which is less than the view, so the lower bound is 0.
    EXPECT_EQ(grid->shownCells().size(), 4u);
    EXPECT_EQ(grid->lowerBound(), 0);
    grid->reset(0);
    EXPECT_TRUE(grid->shownCells().empty());
    EXPECT_EQ(built.size(), windowAtTop) << "the cells wait for entries";
}

TEST_F(AlbumGridTest, ScrollingHandsCellsOnInOrderAndBuildsOnlyForAWiderWindow) {
    grid->reset(1000);
    grid->enter();
    // Dragging upwards makes the position negative. The wide tolerance below leaves room for where
    // the grid comes to rest.
    drag(180, -150);  // about three rows down
    EXPECT_NEAR(grid->position(), -150, 60);
    EXPECT_GT(grid->builtRange().first, 0u);
    expectWindowInOrder();
    // Taken after the first drag, when the window has already been at its widest; later jumps must
    // not raise it.
    const std::size_t widest = built.size();
    EXPECT_LE(widest, 21u) << "at most seven rows: five partly in view and a margin row either side";

    // Jumps 300 rows at once, so no cell of the old window can stay with its entry.
    grid->scrollToEntry(900);
    Runtime::getInstance().advance(100);
    expectWindowInOrder();
    EXPECT_TRUE(grid->cellOf(900));
    drag(100, 90);
    expectWindowInOrder();
    grid->scrollToEntry(0);
    Runtime::getInstance().advance(1000);
    EXPECT_NEAR(grid->position(), 0, 0.5) << "the spring brings the grid back to its top";
    expectWindowInOrder();
    EXPECT_EQ(built.size(), widest) << "scrolling far and back reuses the cells it built";
}

TEST_F(AlbumGridTest, AtRestItListensToNoFrameAndATouchMovesItAgain) {
    grid->reset(1000);
    grid->enter();
    drag(180, -150);
    const double rested = grid->position();
    const auto callbacks = platform::runtime::callbacksRun();
    Runtime::getInstance().advance(5000);
    EXPECT_EQ(grid->position(), rested);
    // Counts the runtime's callbacks over five seconds. A frame listener at 60 frames a second
    // would add about 300, so fewer than 10 rules one out.
    EXPECT_LT(platform::runtime::callbacksRun() - callbacks, 10u) << "a grid at rest listens to no frame";
    drag(100, 90);
    EXPECT_GT(grid->position(), rested + 40) << "a drag wakes it";
    expectWindowInOrder();
}

TEST_F(AlbumGridTest, AResetGivesTheBuiltCellsNewEntriesFromTheTop) {
    grid->reset(1000);
    grid->enter();
    // Scrolling first makes sure that the reset has a position to bring back and cells to reorder.
    drag(180, -150);
    const std::size_t count = built.size();
    // Emptied so that the count below covers only the cells filled by the reset.
    shows.clear();
    grid->reset(999);
    EXPECT_EQ(grid->position(), 0);
    expectWindowInOrder();
    EXPECT_EQ(shows.size(), windowAtTop) << "every shown cell hears its new entry";
    EXPECT_EQ(built.size(), count);
}

TEST_F(AlbumGridTest, DestroyRemovesTheCellsItMadeAndNothingElse) {
    grid->reset(1000);
    grid->enter();
    drag(180, -150);
    // Fetched before destroy() so that the parent of the foreign child can still be compared with
    // it.
    const auto view = grid->getViewObject();
    // Inserted straight into the grid's view, without the build callback, so the grid must tell it
    // from its own cells.
    auto foreign = platform::display::newRect(view.get(), 0, 0, 10, 10);
    grid->destroy();
    for (const auto& cell : built) EXPECT_FALSE(cell->parent()) << "a spare cell is removed too";
    EXPECT_EQ(foreign->parent(), view.get());
    EXPECT_TRUE(grid->shownCells().empty());
    EXPECT_EQ(grid->builtCells(), 0u);
}

}  // namespace
}  // namespace ui::screens::album
