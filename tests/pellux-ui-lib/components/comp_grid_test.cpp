/*
 * Checks that the grid component builds, replaces and removes its two sets of bars under a given
 * parent. The sets are independent: the parent holds one child group for each direction shown, and
 * the accessors give null while a direction is hidden.
 */
#include "pellux-ui-lib/components/comp_grid.h"

#include <gtest/gtest.h>

#include "support/fixture.h"

namespace pellux::components {
namespace {

class CompGridTest : public support::GameTest {};

TEST_F(CompGridTest, BarsStand24ApartFromTheParentsLeftOffsetAndShowOnceADirection) {
    const auto parent = platform::display::Group::create();
    const auto grid = CompGrid::create(parent);
    EXPECT_FALSE(grid->gridH());
    EXPECT_FALSE(grid->gridV());
    grid->showGridH();
    grid->showGridH();
    grid->showGridV();
    ASSERT_EQ(parent->children().size(), 2u) << "a second show replaces the first set";
    // A bar's place is its index times 24. Horizontal bar 20 has its top at 20 x 24 = 480, while
    // vertical bars start from the left offset: -200 + 1 x 24 = -176 and -200 + 15 x 24 = 160.
    const struct {
        bool horizontal;
        std::size_t bar;
        double left, top, width, height;
    } cases[] = {
        {true, 0, -200, 0, 400, 16},    {true, 1, -200, 24, 400, 16},  {true, 20, -200, 480, 400, 16},
        {false, 0, -200, 0, 16, 480},   {false, 1, -176, 0, 16, 480},  {false, 15, 160, 0, 16, 480},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.horizontal) + " " + std::to_string(c.bar));
        const auto set = c.horizontal ? grid->gridH() : grid->gridV();
        ASSERT_TRUE(set);
        // Both ends count, so 0 to 480 in steps of 24 takes 21 bars, and -200 to 160 takes 16.
        ASSERT_EQ(set->children().size(), c.horizontal ? 21u : 16u);
        const auto bar = set->children()[c.bar];
        const auto bounds = bar->contentBounds();
        EXPECT_DOUBLE_EQ(bounds.xMin, c.left);
        EXPECT_DOUBLE_EQ(bounds.yMin, c.top);
        EXPECT_DOUBLE_EQ(bounds.width(), c.width);
        EXPECT_DOUBLE_EQ(bounds.height(), c.height);
        EXPECT_FLOAT_EQ(bar->fill.a, 35.0f / 255);
    }
    grid->hideGridH();
    EXPECT_FALSE(grid->gridH());
    // The vertical set must survive the hiding of the horizontal one.
    EXPECT_EQ(parent->children().size(), 1u);
    grid->hideGridV();
    EXPECT_TRUE(parent->children().empty());
}

}  // namespace
}  // namespace pellux::components
