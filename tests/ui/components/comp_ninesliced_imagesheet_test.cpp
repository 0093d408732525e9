#include "ui/components/comp_ninesliced_imagesheet.h"

#include <gtest/gtest.h>

#include <array>

#include "platform/display/stage.h"
#include "platform/runtime/runtime.h"
#include "support/fixture.h"
#include "support/log_recorder.h"
#include "ui/layouts/layouts.h"

namespace ui::components {
namespace {

const std::string framePieces = "assets/gfx/hud/popupframe/largeframe/hud_nineframe0";
std::string piece(int number) { return framePieces + std::to_string(number) + ".png"; }
constexpr const char* otherSheet = "assets/gfx/hud/popupframe/mediumframe/ironframe_04.png";
constexpr const char* fill = "assets/gfx/hud/popupframe/popup_fill.png";
constexpr double side = 21.5;  // the frames' size in points

class NineslicedImagesheetTest : public support::GameTest {
protected:
    void SetUp() override {
        support::GameTest::SetUp();
        platform::display::Stage::resetForTests();
        support::installSkinImageIndex();
        ui::layouts::loadLayouts();
    }

    static std::shared_ptr<CompNineslicedImagesheet> make(Value settings) {
        pellux::widgets::WidgetOptions options;
        options.data = std::move(settings);
        return CompNineslicedImagesheet::create(options);
    }
    // The piece's content box in the box's coordinates: {left, top, right, bottom}.
    static std::array<double, 4> box(const CompNineslicedImagesheet& slice, const std::string& name) {
        const auto object = slice.piece(name);
        if (!object) return {};
        const auto bounds = object->contentBounds();
        const auto topLeft = slice.getViewObject()->contentToLocal({bounds.xMin, bounds.yMin});
        const auto bottomRight = slice.getViewObject()->contentToLocal({bounds.xMax, bounds.yMax});
        return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
    }
    static void expectBox(const CompNineslicedImagesheet& slice, const std::string& name, std::array<double, 4> expected) {
        ASSERT_TRUE(slice.piece(name)) << name;
        const auto actual = box(slice, name);
        for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-9) << name << " edge " << i;
    }
};

TEST_F(NineslicedImagesheetTest, PiecesOfOneSheetFrameTheBoxAndOthersAreLeftOut) {
    const auto slice = make({{"width", 200},
                             {"height", 100},
                             {"background", fill},
                             {"corner", {{"topLeft", piece(1)}, {"topRight", piece(3)}, {"bottomLeft", piece(6)},
                                         {"bottomRight", piece(8)}}},
                             {"border", {{"horiTop", piece(2)}, {"horiBottom", piece(7)}, {"vertiRight", piece(5)},
                                         {"vertiLeft", otherSheet}}}});
    ASSERT_TRUE(slice);
    const auto group = slice->group();
    EXPECT_EQ(group->numChildren(), 7u);  // four corners and three edges
    EXPECT_FALSE(slice->piece("left"));
    // The inside of another sheet is a container of its own under the group.
    const auto& children = slice->getViewObject()->children();
    ASSERT_EQ(children.size(), 2u);
    EXPECT_EQ(children.back(), group);
    EXPECT_NE(slice->piece("inside")->parent(), group.get());
    expectBox(*slice, "inside", {-100, -50, 100, 50});

    const double x = slice->getViewObject()->x;
    for (const auto& [w, h] : {std::pair{200.0, 100.0}, std::pair{60.0, 300.0}}) {
        SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
        slice->update({{"width", w}, {"height", h}, {"x", 500}});
        expectBox(*slice, "topLeft", {-w / 2, -h / 2, -w / 2 + side, -h / 2 + side});
        expectBox(*slice, "bottomRight", {w / 2 - side, h / 2 - side, w / 2, h / 2});
        expectBox(*slice, "top", {-w / 2 + side, -h / 2, w / 2 - side, -h / 2 + side});
        expectBox(*slice, "right", {w / 2 - side, -h / 2 + side, w / 2, h / 2 - side});
        expectBox(*slice, "inside", {-w / 2, -h / 2, w / 2, h / 2});
    }
    EXPECT_DOUBLE_EQ(slice->getViewObject()->x, x);  // a later x does not move the box
}

TEST_F(NineslicedImagesheetTest, TheGroupFollowsTheBoxAlphaBetweenEnterAndExit) {
    const auto slice = make({{"width", 100}, {"height", 100}, {"background", piece(4)},
                             {"corner", {{"topLeft", piece(1)}}}});
    EXPECT_EQ(slice->piece("inside")->parent(), slice->group().get());  // on the sheet: in the group
    slice->enter();
    slice->enter();
    slice->getViewObject()->alpha = 0.4;
    platform::runtime::Runtime::getInstance().advance(20);
    EXPECT_DOUBLE_EQ(slice->group()->alpha, 0.4);
    slice->exit();
    slice->getViewObject()->alpha = 0.9;
    platform::runtime::Runtime::getInstance().advance(20);
    EXPECT_DOUBLE_EQ(slice->group()->alpha, 0.4);
}

TEST_F(NineslicedImagesheetTest, WithoutTopTopLeftAndBottomLeftThereIsNoSheet) {
    support::LogRecorder log;
    const auto slice = make({{"width", 100},
                             {"height", 60},
                             {"background", fill},
                             {"corner", {{"topRight", piece(3)}, {"bottomRight", piece(8)}}},
                             {"border", {{"horiBottom", piece(7)}}}});
    ASSERT_TRUE(slice);
    EXPECT_TRUE(log.has(CompNineslicedImagesheet::noSheetMessage));
    EXPECT_EQ(slice->group()->numChildren(), 0u);
    expectBox(*slice, "inside", {-50, -30, 50, 30});
}

}  // namespace
}  // namespace ui::components
