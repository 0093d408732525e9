#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "factory/component_registry.h"
#include "pellux-ui-lib/common/sized_images.h"
#include "pellux-ui-lib/renderer/rectrenderer.h"
#include "pellux-ui-lib/renderer/textfieldlabelrenderer2.h"
#include "pellux-ui-lib/widgets/container.h"
#include "platform/display/stage.h"
#include "server/metadatamanager.h"
#include "support/fixture.h"
#include "ui/common/factories/animation_factory.h"
#include "ui/common/factories/button_factory.h"
#include "ui/common/factories/card_factory.h"
#include "ui/common/factories/image_factory.h"
#include "ui/common/factories/label_factory.h"
#include "ui/common/factories/progressbar_factory.h"
#include "ui/common/factories/rect_factory.h"
#include "ui/common/factories/slice_factory.h"
#include "ui/layouts/layouts.h"
#include "util/gfxutil.h"

namespace ui::common::factories {
namespace {

using platform::display::GroupPtr;

// A layout given as an object carries a width and height that images can be fitted to; a layout id
// such as default.center is a plain string without them.
Value inlineLayout(double width, double height) {
    return {{"x", 0}, {"y", 0}, {"width", width}, {"height", height}, {"alignment", "center"}};
}

// Every element type, built into a holder on the stage. The components below this layer stand in
// as 40 × 20 pictures that keep the options they are handed.
class ElementFactoriesTest : public support::GameTest {
protected:
    // Images and components must be in place before the tests build anything, since the factories
    // reach them at build time.
    void SetUp() override {
        support::GameTest::SetUp();
        platform::display::Stage::resetForTests();
        ui::layouts::loadLayouts();
        // Makes names like size/40x20 usable as pictures of that natural size, so expected scales
        // can be worked out from the name.
        pellux::common::testing::installSizedImages();
        holder = platform::display::Group::create(&platform::display::Stage::getInstance().root());
        for (const char* path : {"ui.widgets.defaultbutton", "ui.components.comp_nineslice_info",
                                 "ui.components.comp_progress_bar_v2", "ui.components.comp_anim_player",
                                 "ui.components.comp_card_v3"}) {
            // Registered anew for each test, because the lambda holds the current fixture.
            // Capturing `path` as a bare pointer is fine here: it points to a string literal,
            // which outlives the loop.
            factory::ComponentRegistry::getInstance().add(path, [this, path](const pellux::widgets::WidgetOptions& options) {
                // Stores the options under the component's path, replacing those of an earlier
                // build as a whole.
                handed[path] = options.data;
                // The picture gets its own options. None of the handed ones are applied to it
                // except the parent, so a scale or rotation seen later on the view was set by the
                // factory.
                auto picture = std::make_shared<pellux::widgets::WidgetOptions>();
                picture->data = {{"img", "size/40x20"}};
                picture->parent = options.parent;
                return factory::Built{pellux::widgets::createContainer(picture), {}};
            });
        }
        // The decorators share one signature and add their types to the same registry, so the loop
        // can treat them alike.
        for (auto* decorate : {&label_factory::decorate, &slice_factory::decorate, &button_factory::decorate,
                               &image_factory::decorate, &progressbar_factory::decorate, &rect_factory::decorate,
                               &animation_factory::decorate, &card_factory::decorate}) {
            decorate(registry);
        }
    }

    // The entry needs a string under type. The whole entry goes on to the factory, type included.
    factory::Built build(const Value& entry) {
        const std::string type = entry["type"];
        return registry.at(type)(entry, holder);
    }

    ElementRegistry registry;
    GroupPtr holder;
    std::map<std::string, Value> handed;
};

TEST_F(ElementFactoriesTest, DecorateRegistersTheFifteenTypes) {
    std::vector<std::string> names;
    // The registry yields its names in alphabetical order, so a new type belongs at its sorted
    // place in the list below, not at the end.
    for (const auto& [name, factory] : registry) names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"background_image", "default_button", "default_card", "default_image",
                                               "default_label", "default_rect", "default_slice", "icon_button",
                                               "image_button", "large_slice", "progressbar", "promo_slice",
                                               "quad_button", "server_anim", "small_icon_button"}));
}

// What each component type is handed: the preset, with the entry's fields over it.
TEST_F(ElementFactoriesTest, PresetsOfTheComponentTypes) {
    const std::string small = "assets/gfx/hud/popupframe/smallframe/";
    const std::string large = "assets/gfx/hud/popupframe/largeframe/";
    const std::string promo = "assets/gfx/hud/popupframe/promo/";
    const std::string menubar = "assets/gfx/hud/menubar/";
    const std::string topbar = "assets/gfx/hud/topbar/";
    const std::string commons = "assets/gfx/hud/commons/";
    // A row lists just the fields it cares about; further fields in the handed options do not fail
    // it.
    struct Case {
        const char* name;
        Value entry;
        const char* path;
        Value expected;  // fields of the handed options; null: absent
    };
    // The frames number their pictures differently. The small and promotion frames run clockwise
    // from the top left, so 2, 4, 6 and 8 are the borders; the large frame runs row by row, 01 to
    // 03 on top, 04 and 05 at the sides, 06 to 08 below. Entry fields replace preset fields whole:
    // a corner record with one picture leaves the other three corners out. For an image button,
    // fillImg comes before img, and the preset fill is used when both are missing. A card takes
    // over selected fields, so zOrder, helpId and type do not get through.
    const Case cases[] = {
        {"small frame", {{"type", "default_slice"}}, "ui.components.comp_nineslice_info",
         {{"corner",
           {{"topLeft", small + "small_white_1.png"}, {"topRight", small + "small_white_3.png"},
            {"bottomRight", small + "small_white_5.png"}, {"bottomLeft", small + "small_white_7.png"}}},
          {"border",
           {{"topCenter", small + "small_white_2.png"}, {"centerRight", small + "small_white_4.png"},
            {"bottomCenter", small + "small_white_6.png"}, {"centerLeft", small + "small_white_8.png"}}}}},
        {"large frame", {{"type", "large_slice"}}, "ui.components.comp_nineslice_info",
         {{"corner",
           {{"topLeft", large + "hud_nineframe01.png"}, {"topRight", large + "hud_nineframe03.png"},
            {"bottomRight", large + "hud_nineframe08.png"}, {"bottomLeft", large + "hud_nineframe06.png"}}},
          {"border",
           {{"topCenter", large + "hud_nineframe02.png"}, {"centerRight", large + "hud_nineframe05.png"},
            {"bottomCenter", large + "hud_nineframe07.png"}, {"centerLeft", large + "hud_nineframe04.png"}}}}},
        {"promotion frame, own corners replace the record whole",
         {{"type", "promo_slice"}, {"corner", {{"topLeft", "mine.png"}}}, {"background", "bg.png"}},
         "ui.components.comp_nineslice_info",
         {{"corner", {{"topLeft", "mine.png"}}},
          {"background", "bg.png"},
          {"border",
           {{"topCenter", promo + "prom_2.png"}, {"centerRight", promo + "prom_4.png"},
            {"bottomCenter", promo + "prom_6.png"}, {"centerLeft", promo + "prom_8.png"}}}}},
        {"icon button with only its icon", {{"type", "icon_button"}, {"activeIcn", "icn.png"}},
         "ui.widgets.defaultbutton",
         {{"borderImg", menubar + "menubar_button_frame.png"}, {"fillImg", menubar + "menubar_button_fill_active.png"},
          {"lockImg", menubar + "menubar_button_fill_inactive.png"}, {"beganSound", "ui_button_circular"},
          {"activeIcn", "icn.png"}}},
        {"icon button with its own sound and no locked fill",
         {{"type", "icon_button"}, {"beganSound", "ui_button_switch"}, {"lockImg", false}}, "ui.widgets.defaultbutton",
         {{"beganSound", "ui_button_switch"}, {"lockImg", false}}},
        {"small icon button", {{"type", "small_icon_button"}}, "ui.widgets.defaultbutton",
         {{"borderImg", topbar + "backbutton_frame.png"}, {"fillImg", topbar + "backbutton_fill.png"},
          {"lockImg", topbar + "backbutton_fill_inactive.png"}, {"beganSound", "ui_button_circular"}}},
        {"default button", {{"type", "default_button"}, {"zOrder", 2}}, "ui.widgets.defaultbutton",
         {{"borderImg", commons + "hud_bigbutton03_frame.png"}, {"fillImg", commons + "hud_bigbutton03_fill.png"},
          {"lockImg", nullptr}, {"beganSound", "ui_button_circular"}, {"zOrder", 2}, {"type", "default_button"}}},
        {"quad button", {{"type", "quad_button"}}, "ui.widgets.defaultbutton",
         {{"borderImg", commons + "button_default_frame.png"}, {"fillImg", commons + "button_default_fill.png"},
          {"lockImg", nullptr}, {"beganSound", "ui_button_circular"}}},
        {"image button from its img", {{"type", "image_button"}, {"img", "pic.png"}}, "ui.widgets.defaultbutton",
         {{"fillImg", "pic.png"}, {"borderImg", nullptr}, {"transitionDisabled", true},
          {"beganSound", "ui_button_circular"}}},
        {"image button, the fill before the img", {{"type", "image_button"}, {"img", "pic.png"}, {"fillImg", "f.png"}},
         "ui.widgets.defaultbutton", {{"fillImg", "f.png"}}},
        {"image button without a picture", {{"type", "image_button"}}, "ui.widgets.defaultbutton",
         {{"fillImg", commons + "hud_bigbutton03_fill.png"}}},
        {"progress bar", {{"type", "progressbar"}, {"max", 10}}, "ui.components.comp_progress_bar_v2", {{"max", 10}}},
        {"card: layout, flags and template only",
         {{"type", "default_card"}, {"card_template_id", 7}, {"stats", true}, {"zOrder", 3}, {"helpId", "c"}},
         "ui.components.comp_card_v3",
         {{"layout", "default.center"}, {"card_template_id", 7}, {"stats", true}, {"cardPiece", false},
          {"pieceOverlay", false}, {"showArrows", false}, {"highRes", false}, {"cardKnown", false}, {"xpBar", false},
          {"enemyMode", false}, {"showMana", false}, {"showLevel", false}, {"showEvolve", false},
          {"cardBorder", false}, {"largeDecoration", false}, {"txt", false}, {"deckIcon", false}, {"zOrder", nullptr},
          {"helpId", nullptr}, {"type", nullptr}, {"opensViewerOnTap", true}}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // Without this, a row whose factory calls no component could pass on the options of the
        // row before.
        handed.clear();
        ASSERT_TRUE(build(row.entry));
        // If the expected component was not called, this lookup creates a null Value, so a wrong
        // path cannot match a preset.
        const Value& options = handed[row.path];
        for (const auto& [key, value] : row.expected.items()) {
            // An absent field reads as null here, which is how a row demands absence. False is
            // different: lockImg false or a card flag set to false must really be in the options.
            EXPECT_EQ(options.value(key, Value()), value) << key;
        }
    }
}

TEST_F(ElementFactoriesTest, ServerAnimationTakesTheModelsDocument) {
    // The document stands for what the server sends; the entry merely names it by id.
    const Value document = {{"id", "sparkle"}, {"duration", 500}, {"images", Value::array()}};
    // The inner braces around the document make a list with one animation.
    ASSERT_TRUE(server::MetadataManager::getInstance().setVersion({{"version", 1}, {"animations", {document}}}));

    build({{"type", "server_anim"}, {"animation", "sparkle"}});
    const Value& options = handed["ui.components.comp_anim_player"];
    // The id has been replaced by the full document, and the fields the entry left out come from
    // the preset.
    EXPECT_EQ(options["anim_src"], document);
    EXPECT_EQ(options["speed"], 1.2);
    EXPECT_EQ(options["layout"], "default.center");

    // Both given fields win: speed over the preset's 1.2, and anim_src over the document that the
    // id would have found.
    build({{"type", "server_anim"}, {"animation", "sparkle"}, {"speed", 2}, {"anim_src", "a.json"}});
    EXPECT_EQ(handed["ui.components.comp_anim_player"]["speed"], 2);
    EXPECT_EQ(handed["ui.components.comp_anim_player"]["anim_src"], "a.json");

    build({{"type", "server_anim"}, {"animation", "unknown"}});
    EXPECT_FALSE(handed["ui.components.comp_anim_player"].contains("anim_src"));
}

TEST_F(ElementFactoriesTest, ButtonsScaleTurnAndImageButtonsFit) {
    struct Case {
        const char* name;
        Value entry;
        double xScale;
        double yScale;
        double rotation;
    };
    const Case cases[] = {
        {"turned left", {{"type", "small_icon_button"}, {"rotation", 270}}, 1, 1, 270},
        {"only an x scale", {{"type", "default_button"}, {"xScale", 2}}, 2, 1, 0},
        {"image button fitted", {{"type", "image_button"}, {"width", 80}, {"height", 10}}, 2, 0.5, 0},
        {"image button, only a width", {{"type", "image_button"}, {"width", 20}}, 0.5, 1, 0},
        {"image button without a size", {{"type", "image_button"}}, 1, 1, 0},
        {"image button of size 0", {{"type", "image_button"}, {"width", 0}, {"height", 0}, {"xScale", 3}}, 3, 1, 0},
        {"image button fitted after its scale", {{"type", "image_button"}, {"xScale", 2}, {"width", 40}}, 0.5, 1, 0},
        {"progress bar scaled", {{"type", "progressbar"}, {"yScale", 3}}, 1, 3, 0},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // The view has to exist before its scales are read, hence the assertion that follows.
        const auto view = build(row.entry).getView();
        ASSERT_TRUE(view);
        EXPECT_DOUBLE_EQ(view->xScale, row.xScale);
        EXPECT_DOUBLE_EQ(view->yScale, row.yScale);
        EXPECT_DOUBLE_EQ(view->rotation, row.rotation);
    }
}

TEST_F(ElementFactoriesTest, LabelsFitTheirTextUnlessTold) {
    // A label has no layout of its own: the definition gives it.
    const Value layout = inlineLayout(100, 20);
    const auto fitted = build({{"type", "default_label"}, {"layout", layout}, {"txt", "Hello"}}).getWidget();
    ASSERT_TRUE(fitted);
    // Compares addresses: the label must use this very renderer object, not one that merely
    // behaves like it.
    EXPECT_EQ(fitted->rendererModule(), &pellux::renderer::textfieldlabelrenderer2);
    EXPECT_EQ(fitted->initOptions->data["fitText"], true);
    // A given false must survive the default of true, so the factory has to tell false from
    // missing.
    EXPECT_EQ(build({{"type", "default_label"}, {"layout", layout}, {"fitText", false}}).getWidget()->initOptions->data["fitText"], false);
    // A label without text gets an empty string, not a missing or null field.
    EXPECT_EQ(build({{"type", "default_label"}, {"layout", layout}}).getWidget()->initOptions->data["txt"], "");
}

TEST_F(ElementFactoriesTest, RectanglesAreOpaqueRedUnlessColoured) {
    // Calls the factory directly with an empty object, which shows that it needs neither a type
    // nor a layout.
    const auto red = rect_factory::default_rect(Value::object(), holder).getWidget();
    ASSERT_TRUE(red);
    EXPECT_EQ(red->rendererModule(), &pellux::renderer::rectrenderer);
    EXPECT_EQ(red->initOptions->data["color"], Value({{"r", 255}, {"g", 0}, {"b", 0}, {"a", 255}}));
    EXPECT_EQ(red->initOptions->data["layout"], "default.center");
    // All four channels are 0, yet this is a given colour and must not be mistaken for a missing
    // one and turned red.
    const Value clear = {{"r", 0}, {"g", 0}, {"b", 0}, {"a", 0}};
    EXPECT_EQ(build({{"type", "default_rect"}, {"color", clear}}).getWidget()->initOptions->data["color"], clear);
}

TEST_F(ElementFactoriesTest, ImagesFitAnInlineLayoutAndBackgroundsCoverTheRealScreen) {
    struct Case {
        const char* name;
        Value entry;
        double xScale;
        double yScale;
    };
    // Each axis is stretched on its own, without keeping proportions: 90 / 45 = 2 and 128 / 32 =
    // 4. A size of 0 or a layout id gives nothing to fit to, and without a picture there is
    // nothing to scale, so these rows stay at 1.
    const Case cases[] = {
        {"stretched to 90 × 128", {{"type", "default_image"}, {"img", "size/45x32"}, {"layout", inlineLayout(90, 128)}}, 2, 4},
        {"size 0: natural", {{"type", "default_image"}, {"img", "size/45x32"}, {"layout", inlineLayout(0, 0)}}, 1, 1},
        {"layout id: natural", {{"type", "default_image"}, {"img", "size/45x32"}, {"layout", "default.center"}}, 1, 1},
        {"no picture", {{"type", "default_image"}, {"layout", inlineLayout(90, 128)}}, 1, 1},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        const auto image = build(row.entry).getView();
        ASSERT_TRUE(image);
        EXPECT_DOUBLE_EQ(image->xScale, row.xScale);
        EXPECT_DOUBLE_EQ(image->yScale, row.yScale);
    }

    // The larger of the two ratios covers both axes. On a screen of 200 x 80 a 100 x 50 picture
    // has the ratios 2 and 1.6; with 2 it becomes 200 x 100 and hangs over in height, where 1.6
    // would leave gaps at the sides.
    const double cover = std::max(util::gfxutil::getRealScreenWidth() / 100, util::gfxutil::getRealScreenHeight() / 50);
    for (const char* picture : {"size/100x50", "size/50x25"}) {
        SCOPED_TRACE(picture);
        // The smaller picture has the same 2:1 shape at half the size, so it needs twice the
        // scale. The name is wrapped in a string because comparing the bare pointers would compare
        // addresses.
        const double scale = cover * (std::string(picture) == "size/50x25" ? 2 : 1);
        const auto background = build({{"type", "background_image"}, {"img", picture}}).getView();
        // Both axes share one scale, so a background keeps its proportions, unlike an image fitted
        // to an inline layout.
        EXPECT_DOUBLE_EQ(background->xScale, scale);
        EXPECT_DOUBLE_EQ(background->yScale, scale);
    }
}

}  // namespace
}  // namespace ui::common::factories
