#include "ui/components/comp_nineslice_info.h"

#include <gtest/gtest.h>

#include <array>

#include "pellux-ui-lib/common/sized_images.h"
#include "platform/display/stage.h"
#include "qvlib/valuefields.h"
#include "support/fixture.h"
#include "ui/layouts/layouts.h"

namespace ui::components {
namespace {

class NinesliceInfoTest : public support::GameTest {
protected:
    void SetUp() override {
        support::GameTest::SetUp();
        platform::display::Stage::resetForTests();
        ui::layouts::loadLayouts();
        pellux::common::testing::installSizedImages();
    }

    static std::shared_ptr<CompNinesliceInfo> make(Value extra) {
        pellux::widgets::WidgetOptions options;
        options.data = {{"layout", {{"x", 0}, {"y", 0}, {"width", 10}, {"height", 10}, {"alignment", "center"}}},
                        {"background", "size/20x20"},
                        {"corner",
                         {{"topLeft", "size/10x10"}, {"topRight", "size/10x10"}, {"bottomLeft", "size/10x10"},
                          {"bottomRight", "size/10x10"}}},
                        {"border",
                         {{"topCenter", "size/10x10"}, {"bottomCenter", "size/10x10"}, {"centerRight", "size/10x10"},
                          {"centerLeft", "size/10x10"}}},
                        {"thorn", {{"bottomCenter", "size/8x6"}}}};
        options.data.update(extra);
        return CompNinesliceInfo::create(options);
    }

    // The piece's content box in the box's coordinates: {left, top, right, bottom}.
    static std::array<double, 4> box(const platform::display::ObjectPtr& object) {
        const auto bounds = object->contentBounds();
        const auto topLeft = object->parent()->contentToLocal({bounds.xMin, bounds.yMin});
        const auto bottomRight = object->parent()->contentToLocal({bounds.xMax, bounds.yMax});
        return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
    }
    static void expectBox(const platform::display::ObjectPtr& object, std::array<double, 4> expected) {
        ASSERT_TRUE(object);
        const auto actual = box(object);
        for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-9) << "edge " << i;
    }
};

TEST_F(NinesliceInfoTest, PiecesAndInsideOverSizesFullBackgroundAndThorns) {
    struct Case {
        double w, h;
        Value extra;
        double insideW, insideH;
    };
    const Case cases[] = {
        {200, 100, Value::object(), 180, 80},
        {200, 100, {{"backgroundOffset", 40}}, 220, 120},
        {200, 100, {{"fullBg", true}}, 200, 100},
        {60, 300, {{"thornOffset", 2}}, 40, 280},
    };
    for (const Case& c : cases) {
        Value extra = {{"width", c.w}, {"height", c.h}};
        extra.update(c.extra);
        SCOPED_TRACE(extra.dump());
        const auto slice = make(extra);
        ASSERT_TRUE(slice);
        const auto inside = slice->piece("inside");
        EXPECT_DOUBLE_EQ(inside->xScale * 20, c.insideW);
        EXPECT_DOUBLE_EQ(inside->yScale * 20, c.insideH);
        expectBox(slice->piece("topLeft"), {-c.w / 2, -c.h / 2, -c.w / 2 + 10, -c.h / 2 + 10});
        expectBox(slice->piece("bottomRight"), {c.w / 2 - 10, c.h / 2 - 10, c.w / 2, c.h / 2});
        expectBox(slice->piece("border.topCenter"), {-c.w / 2 + 10, -c.h / 2, c.w / 2 - 10, -c.h / 2 + 10});
        expectBox(slice->piece("border.centerLeft"), {-c.w / 2, -c.h / 2 + 10, -c.w / 2 + 10, c.h / 2 - 10});
        const double reach = qvlib::numberField(c.extra, "thornOffset").value_or(0);
        // The bottom thorn hangs below the box.
        expectBox(slice->piece("thorn.bottomCenter"), {-4, c.h / 2 - reach, 4, c.h / 2 - reach + 6});
        EXPECT_FALSE(slice->piece("thorn.topCenter"));
    }
}

TEST_F(NinesliceInfoTest, EachUpdateReadsFullBackgroundAndPositionNeverMovesTheBox) {
    const double placed = make({{"width", 200}, {"height", 100}})->getViewObject()->x;
    const auto slice = make({{"width", 200}, {"height", 100}, {"fullBg", true}, {"x", 30}});
    const auto view = slice->getViewObject();
    EXPECT_DOUBLE_EQ(view->x, placed + 30);  // added to the layout's place at creation
    slice->update({{"x", 90}, {"width", 100}});
    EXPECT_DOUBLE_EQ(view->x, placed + 30);
    EXPECT_DOUBLE_EQ(slice->piece("inside")->xScale * 20, 80);  // shrunk by the corners again
}

TEST_F(NinesliceInfoTest, AColourFillsTheInsideWithoutBackground) {
    const auto slice = make({{"width", 200}, {"height", 100}, {"background", nullptr},
                             {"color", {{"r", 0}, {"g", 0}, {"b", 0}, {"a", 96}}}});
    const auto inside = slice->piece("inside");
    ASSERT_TRUE(inside);
    EXPECT_EQ(slice->getViewObject()->children().front(), inside);  // under the frame
    EXPECT_NEAR(inside->fill.a, 96 / 255.0, 1e-3);
    EXPECT_DOUBLE_EQ(inside->xScale, 180);
}

}  // namespace
}  // namespace ui::components
