/*
 * Exercises the factory functions that build buttons, labels, images and bordered boxes from a
 * caller's options, with defaults for fields left out. Button presets are checked through a
 * recorder registered at the default button's path, which keeps the merged options it receives.
 * The other widgets are really built and then read back through their merged options, pieces, size
 * or scale. The widgets share one holder group as their parent, on a stage that is reset for each
 * test.
 */
#include "factory/uifactory2.h"

#include <gtest/gtest.h>

#include "pellux-ui-lib/common/sized_images.h"
#include "pellux-ui-lib/common/styles.h"
#include "pellux-ui-lib/renderer/rectrenderer.h"
#include "pellux-ui-lib/renderer/textfieldlabelrenderer2.h"
#include "pellux-ui-lib/widgets/container.h"
#include "platform/display/image.h"
#include "platform/display/stage.h"
#include "support/fixture.h"
#include "ui/components/comp_nineslice_info.h"
#include "ui/components/component_types.h"
#include "ui/layouts/layouts.h"
#include "ui/widgets/defaultbutton.h"

namespace factory::uifactory2 {
namespace {

// A layout written out as a record, accepted where an id such as "default.center" could stand, so
// that a test can choose the size itself.
Value inlineLayout(double width, double height) {
    return {{"x", 0}, {"y", 0}, {"width", width}, {"height", height}, {"alignment", "center"}};
}

class UiFactory2Test : public support::GameTest {
protected:
    void SetUp() override {
        support::GameTest::SetUp();
        // The reset comes before the holder is created under the stage's root; done afterwards, it
        // would reset the stage beneath the holder.
        platform::display::Stage::resetForTests();
        ui::layouts::loadLayouts();
        pellux::common::testing::installSizedImages();
        // Registers the real component types. A test that calls recordButtons replaces the default
        // button's entry on top of this; one that does not call it gets the real button.
        ui::components::registerComponentTypes();
        holder = platform::display::Group::create(&platform::display::Stage::getInstance().root());
    }

    WidgetOptions given(Value data) const {
        WidgetOptions options;
        options.data = std::move(data);
        options.parent = holder;
        return options;
    }
    // Stands in for the default button and keeps the options it is handed.
    void recordButtons() {
        ComponentRegistry::getInstance().add(defaultButtonPath, [this](const WidgetOptions& options) {
            handed = options.data;
            // The factory still gets a view back, a plain container with its own copy of the
            // options, so creation runs to its end without a real button.
            return Built{pellux::widgets::createContainer(std::make_shared<WidgetOptions>(options)), {}};
        });
    }
    // The path of the image a sliced box's piece shows.
    static std::string imageOf(const WidgetPtr& piece) {
        // A missing piece, a piece without children and a first child that is no image all give an
        // empty string, so a wrong box fails the comparison instead of crashing the test.
        if (!piece || piece->children().empty()) return "";
        const auto image = std::dynamic_pointer_cast<platform::display::Image>(piece->children().front());
        return image ? image->path() : "";
    }

    // The merged options of the last button created while the recorder is registered; each
    // creation overwrites them.
    Value handed;
    platform::display::GroupPtr holder;
};

TEST_F(UiFactory2Test, ButtonPresets) {
    const std::string c = "assets/gfx/hud/commons/";
    // A null in lock, pressedScale or icon means that the preset sets no such field: the checks
    // read each field with a null default, so an absent key compares equal to null.
    struct Case {
        ButtonFunction function;
        const char* frame;
        const char* fill;
        Value lock;
        Value pressedScale;
        Value icon;
    };
    const Case cases[] = {
        {&createSmallBtn, "hud_smallbutton_frame.png", "hud_smallbutton_fill.png", nullptr, nullptr, nullptr},
        {&createCloseButton, "hud_smallbutton_frame.png", "hud_smallbutton_fill.png", nullptr, nullptr,
         "assets/gfx/hud/icons/close_icon.png"},
        {&createDefaultButton, "button_default_frame.png", "button_default_fill.png",
         c + "button_default_fill_inactive.png", nullptr, nullptr},
        {&createDefaultIcnButton, "button_default_frame.png", "button_default_fill.png",
         c + "button_default_fill_inactive.png", nullptr, nullptr},
        {&createOvalButton, "hud_bigbutton03_frame.png", "hud_bigbutton03_fill.png",
         c + "hud_bigbutton03_fill_inactive.png", 0.95, nullptr},
        {&createLongOvalButton, "hud_bigbutton04_frame.png", "hud_bigbutton04_fill.png",
         c + "hud_bigbutton04_fill_inactive.png", 0.95, nullptr},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.frame);
        recordButtons();
        // The caller gives only the text, so the other fields checked below come from the preset,
        // and the text must come through unchanged.
        row.function(given({{"txt", "OK"}}));
        const Value& data = handed;
        EXPECT_EQ(data.value("layout", Value()), "default.center");
        EXPECT_EQ(data.value("borderImg", Value()), c + row.frame);
        EXPECT_EQ(data.value("fillImg", Value()), c + row.fill);
        EXPECT_EQ(data.value("lockImg", Value()), row.lock);
        EXPECT_EQ(data.value("pressedScale", Value()), row.pressedScale);
        EXPECT_EQ(data.value("activeIcn", Value()), row.icon);
        EXPECT_EQ(data.value("txt", Value()), "OK");
    }
}

TEST_F(UiFactory2Test, CallerFieldsWinFalseIncludedAndRecordsReplaceWhole) {
    recordButtons();
    // False is a value like any other: it must replace the preset's lock image and not be taken
    // for a field left out. The oval preset is used because it has a lock image to switch off.
    createOvalButton(given({{"lockImg", false}, {"layout", inlineLayout(80, 30)}}));
    const Value& oval = handed;
    EXPECT_EQ(oval["lockImg"], false);
    EXPECT_EQ(oval["layout"], inlineLayout(80, 30));
    // A field the caller does not name keeps its preset value.
    EXPECT_EQ(oval["fillImg"], "assets/gfx/hud/commons/hud_bigbutton03_fill.png");

    const Value corner = {{"topLeft", "assets/gfx/hud/own_corner.png"}};
    // Merging goes one level deep. The caller's corner record names topLeft alone and is not
    // filled up from the default record, so the box has that one corner and no topRight.
    const auto box = createSlicedBorder(given({{"corner", corner}}));
    ASSERT_TRUE(box);
    EXPECT_EQ(imageOf(box->imageCornerTopLeft), "assets/gfx/hud/own_corner.png");
    EXPECT_FALSE(box->imageCornerTopRight);  // the default corners went with the default record
}

TEST_F(UiFactory2Test, LabelDefaultsAndFitting) {
    const auto label = createLabel(given({{"txt", "A rather long text"}}));
    ASSERT_TRUE(label);
    // The options the label was built with, after merging, so the defaults can be read here
    // although the caller passed only a text.
    const Value& data = label->initOptions->data;
    EXPECT_EQ(label->rendererModule(), &pellux::renderer::textfieldlabelrenderer2);
    EXPECT_EQ(data["fontSize"], 10);
    EXPECT_EQ(data["txtAlignHorizontal"], "center");
    EXPECT_EQ(data["txtAlignVertical"], "center");
    EXPECT_EQ(data["txtColor"], pellux::common::Styles::getInstance().colors()["white"]);
    EXPECT_EQ(data["fitText"], false);

    EXPECT_EQ(createLabel(given({{"fitText", true}}))->initOptions->data["fitText"], true);
    // A label without a text gets an empty string, not null.
    EXPECT_EQ(createLabel(given({}))->initOptions->data["txt"], "");
}

// Each axis is scaled on its own, by the layout's size over the picture's: 42 / 84 = 0.5 across
// and 42 / 21 = 2 down, so the proportions are not kept. An axis whose layout size is 0 stays at
// scale 1, which also avoids shrinking the picture to nothing.
TEST_F(UiFactory2Test, ImageFitsTheCallersLayoutUnlessTold) {
    struct Case {
        const char* name;
        Value data;
        double xScale;
        double yScale;
    };
    const Case cases[] = {
        {"fitted", {{"img", "size/84x21"}, {"layout", inlineLayout(42, 42)}}, 0.5, 2},
        {"autoScale false", {{"img", "size/84x21"}, {"layout", inlineLayout(42, 42)}, {"autoScale", false}}, 1, 1},
        {"layout of size 0", {{"img", "size/84x21"}, {"layout", inlineLayout(0, 0)}}, 1, 1},
        {"only the width", {{"img", "size/84x21"}, {"layout", inlineLayout(42, 0)}}, 0.5, 1},
        {"no picture yet", {{"layout", inlineLayout(42, 42)}}, 1, 1},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // Even without a picture an image object must come back, at scale 1, because there is no
        // picture size to divide by.
        const auto image = createImage(given(row.data));
        ASSERT_TRUE(image);
        EXPECT_DOUBLE_EQ(image->xScale, row.xScale);
        EXPECT_DOUBLE_EQ(image->yScale, row.yScale);
    }
}

TEST_F(UiFactory2Test, BorderIsAClearRectangleWithAGreenEdge) {
    const auto border = createBorder(given({{"layout", inlineLayout(30, 20)}}));
    ASSERT_TRUE(border);
    EXPECT_EQ(border->rendererModule(), &pellux::renderer::rectrenderer);
    const Value& data = border->initOptions->data;
    // Alpha 0 makes the fill invisible, so only the edge of width 2 shows.
    EXPECT_EQ(data["color"], Value({{"r", 0}, {"g", 0}, {"b", 0}, {"a", 0}}));
    EXPECT_EQ(data["borderColor"], pellux::common::Styles::getInstance().colors()["green"]);
    EXPECT_EQ(data["borderWidth"], 2);
}

TEST_F(UiFactory2Test, SlicedBorderSizeAndInnerFill) {
    // Without a layout from the caller the box takes its default size of 290 by 260.
    const auto standard = createSlicedBorder(given({}));
    ASSERT_TRUE(standard);
    EXPECT_EQ(standard->boxWidth, 290);
    EXPECT_EQ(standard->boxHeight, 260);
    EXPECT_EQ(imageOf(standard->imageCornerTopLeft), "assets/gfx/hud/popupframe/promo/prom_1.png");
    EXPECT_EQ(imageOf(standard->imageBorderRight), "assets/gfx/hud/popupframe/promo/prom_4.png");

    // The offset is taken once from each dimension, not once per side: 300 - 20 = 280 and 100 - 20
    // = 80. With the fill centred at 0, 0 that leaves a margin of 10 on every side.
    const auto framed = createSlicedBorder(
        given({{"layout", inlineLayout(300, 100)}, {"background", "size/10x10"}, {"borderOffset", 20}}));
    ASSERT_TRUE(framed);
    EXPECT_EQ(framed->boxWidth, 300);
    EXPECT_EQ(framed->boxHeight, 100);
    EXPECT_FALSE(framed->background);  // the fill is an image of its own, above the frame pieces
    // The last child is the one drawn on top, so the fill is looked up at the back of the list; a
    // frame piece added after it would break this.
    const auto fill = std::dynamic_pointer_cast<pellux::widgets::Widget>(framed->children().back());
    ASSERT_TRUE(fill);
    // The picture keeps its own size and is scaled to fit, so the visible size is width times
    // scale: 10 * 28 = 280 across and 10 * 8 = 80 down.
    EXPECT_DOUBLE_EQ(fill->width() * fill->xScale, 280);
    EXPECT_DOUBLE_EQ(fill->height() * fill->yScale, 80);
    EXPECT_EQ(fill->x, 0);
    EXPECT_EQ(fill->y, 0);

    // A background without an offset stays the box's own, stretched under it all.
    const auto stretched = createSlicedBorder(given({{"background", "size/10x10"}}));
    EXPECT_TRUE(stretched->background);
}

TEST_F(UiFactory2Test, SlicedBorderv2IsANinesliceBoxInTheTranslucentFrame) {
    // The border field is given as false to show that it has no effect here, unlike the fields of
    // the other presets.
    const Built made = createSlicedBorderv2(given({{"layout", inlineLayout(100, 80)}, {"border", false}}));
    const auto box = made.get<ui::components::CompNinesliceInfo>();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->width(), 100);
    EXPECT_TRUE(box->piece("topLeft"));
    EXPECT_TRUE(box->piece("border.topCenter"));  // only parent, layout and background are taken
}

TEST_F(UiFactory2Test, ButtonsAreDefaultButtons) {
    const Built made = createCloseButton(given({}));
    // The recorder is not registered in this test, so the close button preset builds the real
    // component, which get returns by its type.
    const auto button = made.get<ui::widgets::DefaultButton>();
    ASSERT_TRUE(button);
    // The component and the built result must refer to the same view; otherwise a caller would
    // place or remove a different object from the one the button drives.
    EXPECT_EQ(button->getViewObject(), made.getView());
    EXPECT_EQ(button->button()->beganSound, ui::widgets::DefaultButton::defaultBeganSound);
}

// Looking up a function by name gives an empty result for an unknown name, so a caller has to test
// the result before dereferencing it, as the assertion below does.
TEST_F(UiFactory2Test, AFunctionTheFactoryLacksGivesNothing) {
    EXPECT_FALSE(buttonFunction("createLongSocialNetworkButton"));
    ASSERT_TRUE(buttonFunction("createOvalButton"));
    EXPECT_EQ(*buttonFunction("createOvalButton"), &createOvalButton);
}

}  // namespace
}  // namespace factory::uifactory2
