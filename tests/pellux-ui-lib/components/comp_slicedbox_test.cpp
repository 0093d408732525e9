/*
 * Checks how a box assembles a background, four corners and four edges from images and stretches
 * them to its size. Coordinates count from the middle of the box, so pieces on opposite sides have
 * opposite signs. The tests create a box from option data, sometimes with a layout entry behind
 * it, and compare the place and scale of each piece. One of them then updates the height alone,
 * which shows that the box remembers its other size.
 */
#include "pellux-ui-lib/components/comp_slicedbox.h"

#include <gtest/gtest.h>

#include "pellux-ui-lib/common/sized_images.h"
#include "support/fixture.h"

namespace pellux::components {
namespace {

class SlicedBoxTest : public support::GameTest {
protected:
    void SetUp() override {
        support::GameTest::SetUp();
        // The images named "size/WxH" have the size in their name, which the expected scales are
        // worked out from.
        common::testing::installSizedImages();
        layouts::LayoutManager::getInstance().setLayout(
            {{"t", {{"panel", {{"x", 10}, {"y", 20}, {"width", 80}, {"height", 40}}}}}});
    }
    static WidgetOptions options(Value data) {
        WidgetOptions result;
        result.data = std::move(data);
        return result;
    }
    // Compares exactly one place and one scale per axis; a piece that was not built stops the
    // check before it is read.
    static void expectAt(const WidgetPtr& piece, double x, double y, double xScale, double yScale) {
        ASSERT_TRUE(piece);
        EXPECT_DOUBLE_EQ(piece->x, x);
        EXPECT_DOUBLE_EQ(piece->y, y);
        EXPECT_DOUBLE_EQ(piece->xScale, xScale);
        EXPECT_DOUBLE_EQ(piece->yScale, yScale);
    }
};

const Value corners = {
    {"topLeft", "size/10x10"}, {"topRight", "size/10x10"}, {"bottomLeft", "size/10x10"}, {"bottomRight", "size/10x10"}};

// In a box of 100 x 60 with corners of 10 x 10, a corner's middle lies at -50 + 5 = -45 and -30 +
// 5 = -25.
TEST_F(SlicedBoxTest, NinePiecesStretchBetweenTheirCornersInTheirOrder) {
    const auto box = create(options({{"width", 100},
                                     {"height", 60},
                                     {"background", "size/50x30"},
                                     {"corner", corners},
                                     {"border",
                                      {{"horiTop", "size/20x4"},
                                       {"horiBottom", "size/20x4"},
                                       {"vertiLeft", "size/4x20"},
                                       {"vertiRight", "size/4x20"}}}}));
    expectAt(box->background, 0, 0, 2, 2);
    expectAt(box->imageCornerTopLeft, -45, -25, 1, 1);
    expectAt(box->imageCornerTopRight, 45, -25, 1, 1);
    expectAt(box->imageCornerBottomLeft, -45, 25, 1, 1);
    expectAt(box->imageCornerBottomRight, 45, 25, 1, 1);
    // The top edge fills what the corners leave: (100 - 10 - 10) / 20 = 4. Its thickness stays 4,
    // which puts its middle at -30 + 2 = -28.
    expectAt(box->imageBorderTop, 0, -28, 4, 1);
    expectAt(box->imageBorderBottom, 0, 28, 4, 1);
    // The side edges stretch upright: (60 - 10 - 10) / 20 = 2, at 50 - 2 = 48 from the middle.
    expectAt(box->imageBorderRight, 48, 0, 1, 2);
    expectAt(box->imageBorderLeft, -48, 0, 1, 2);
    const auto& children = box->children();
    ASSERT_EQ(children.size(), 9u);
    // The background is the first child and so lies behind the frame; adding the pieces in another
    // order would cover some of them.
    EXPECT_EQ(children.front(), box->background);
    EXPECT_EQ(children.back(), box->imageBorderLeft);
    EXPECT_EQ(box->getWidth(), 100);
}

TEST_F(SlicedBoxTest, EdgesWithoutCornersSpanTheSideAndOneSizeKeepsTheOther) {
    const auto box = create(
        options({{"width", 100},
                 {"height", 60},
                 {"border", {{"vertiLeft", "size/4x20"}, {"vertiRight", "size/4x20"}, {"horiTop", "size/20x4"}}}}));
    // With no corners to leave room for, the edges run the whole side: 60 / 20 = 3 and 100 / 20 =
    // 5.
    EXPECT_DOUBLE_EQ(box->imageBorderLeft->yScale, 3);
    EXPECT_DOUBLE_EQ(box->imageBorderTop->xScale, 5);
    // The data names just the height. The width of 100 stays, so the top edge keeps its scale but
    // moves up to -40 + 2 = -38.
    box->update(options({{"height", 80}}));
    EXPECT_DOUBLE_EQ(box->imageBorderLeft->yScale, 4);
    EXPECT_DOUBLE_EQ(box->imageBorderTop->xScale, 5);
    EXPECT_DOUBLE_EQ(box->imageBorderTop->y, -38);
    EXPECT_FALSE(box->background);
}

TEST_F(SlicedBoxTest, TheBoxKeepsTheEntrysPlaceAndClampsBelowItsCorners) {
    const auto box = create(options({{"layout", "t.panel"},
                                     {"width", 15},
                                     {"x", 5},
                                     {"helpId", "h"},
                                     {"tutorialId", "t"},
                                     {"corner", corners},
                                     {"border", {{"horiTop", "size/20x4"}}}}));
    // A second box from the bare entry gives the place to compare with, so the test needn't repeat
    // the layout's own arithmetic.
    const auto plain = create(options({{"layout", "t.panel"}}));
    EXPECT_DOUBLE_EQ(box->x, plain->x + 5) << "placed with the entry's width";
    EXPECT_DOUBLE_EQ(box->y, plain->y);
    // The height is not in the data and comes from the layout entry, while the width of 15
    // overrides the entry's 80.
    EXPECT_EQ(box->getHeight(), 40);
    // Two corners need 20 but the box is 15 wide. The remaining -5 is held at 0, since a negative
    // scale would mirror the edge.
    EXPECT_DOUBLE_EQ(box->imageBorderTop->xScale, 0);
    EXPECT_EQ(box->getWidgetId("helpId"), "h");
    // Of the two ids in the data, helpId can be read back, while tutorialId reads as null.
    EXPECT_TRUE(box->getWidgetId("tutorialId").is_null());
}

}  // namespace
}  // namespace pellux::components
