/*
 * Feeds definitions to the view factory and checks which elements are built, in what stacking
 * order and with which params. A definition comes straight from a test or by name from the
 * registry, may be completed by overrides, and is filtered by platform and by the origin of the
 * data. The resulting map is flat: children stand under their own names beside their parents, and
 * the views hang below the holder. Tests read the final params back from a widget's initOptions.
 */
#include "ui/common/view_factory.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "pellux-ui-lib/common/sized_images.h"
#include "platform/display/stage.h"
#include "platform/runtime/runtime.h"
#include "support/fixture.h"
#include "support/log_recorder.h"
#include "ui/components/component_types.h"
#include "ui/components/slider/slider_comp.h"
#include "ui/layouts/layouts.h"

namespace ui::common {
namespace {

using platform::display::GroupPtr;

// The x can be set so that a test can tell a kept layout from a default one, as the override cases
// do with 5 and 9.
Value box(double x = 0) { return {{"x", x}, {"y", 0}, {"width", 20}, {"height", 20}, {"alignment", "center"}}; }

// A clear rectangle: the plainest element to build.
Value rect(Value extra = Value::object()) {
    Value entry = {{"type", "default_rect"}, {"layout", box()}};
    // The update replaces whole top-level keys: a layout in extra takes the place of the box and
    // is not merged with it.
    entry.update(extra);
    return entry;
}

// A set, because these tests ask which elements exist; the stacking order is checked on the views
// instead.
std::set<std::string> names(const WidgetMap& widgets) {
    std::set<std::string> made;
    for (const auto& [name, built] : widgets) made.insert(name);
    return made;
}

class ViewFactoryTest : public support::GameTest {
protected:
    void SetUp() override {
        support::GameTest::SetUp();
        platform::display::Stage::resetForTests();
        ui::layouts::loadLayouts();
        pellux::common::testing::installSizedImages();
        ui::components::registerComponentTypes();
        // Created after the stage reset, since the holder must hang on the root of the new stage
        // and not on the one just dropped.
        holder = platform::display::Group::create(&platform::display::Stage::getInstance().root());
    }

    static void runOn(const char* platformName, const char* model) {
        // Must be a reference: a copy would leave the shared runtime unchanged and the factory
        // would see the old platform.
        auto& system = platform::runtime::Runtime::getInstance().system();
        system.platformName = platformName;
        system.model = model;
    }

    // Leaves the children flag and the origin at their defaults; tests about those two call the
    // factory directly.
    WidgetMap build(const Value& definition) { return ViewFactory::getInstance().createFromData(definition, holder); }

    GroupPtr holder;
};

// A social box only on the phones, its sign-in only on Android and its game-centre entry only on
// iOS, beside a bar for Windows Phone and iOS and an element for no platform.
const Value settings = {
    {"social",
     rect({{"platforms", {"android", "ios"}},
           {"children",
            {{"google", rect({{"platforms", {"android"}}})}, {"gamecenter", rect({{"platforms", {"ios"}}})}}}})},
    {"bar", rect({{"platforms", {"windows", "ios"}}})},
    {"nowhere", rect({{"platforms", Value::array()}})},
    {"unknownPlatform", rect({{"platforms", {"blackberry"}}})},
    {"everywhere", rect()}};

TEST_F(ViewFactoryTest, PlatformsChooseTheElements) {
    struct Case {
        const char* platformName;
        const char* model;
        bool editor;
        std::set<std::string> expected;
    };
    // On Windows Phone social falls away because its list lacks windows, bar stays, and everywhere
    // stays because it has no list at all. An empty list is not the same as none: nowhere is built
    // on no platform. On the desktop the model decides, so an iPad model gives the iOS elements.
    // Editor mode ignores the lists and builds all seven.
    const Case cases[] = {
        {"Windows Phone", "Lumia", false, {"bar", "everywhere"}},
        {"Android", "Nexus", false, {"social", "google", "everywhere"}},
        {"iPhone OS", "iPhone", false, {"social", "gamecenter", "bar", "everywhere"}},
        {"Desktop", "iPad", false, {"social", "gamecenter", "bar", "everywhere"}},  // the simulator as iOS
        {"Desktop", "Desktop", false, {"social", "google", "everywhere"}},          // the simulator as Android
        {"Windows Phone", "Lumia", true,
         {"social", "google", "gamecenter", "bar", "nowhere", "unknownPlatform", "everywhere"}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(std::string(row.platformName) + " " + row.model + (row.editor ? " editor" : ""));
        runOn(row.platformName, row.model);
        // Set in all rows, also to false, because the factory is shared and would keep the mode of
        // an earlier row.
        ViewFactory::getInstance().setEditorMode(row.editor);
        EXPECT_EQ(names(build(settings)), row.expected);
    }
}

TEST_F(ViewFactoryTest, IdsDefaultFromOneAnother) {
    // An id fills both other ids, and a helpId alone fills the tutorialId. A value that is given
    // stays: own gets helpId a from its id but keeps tutorialId b.
    const Value definition = {{"deck", rect({{"id", "menubar_deck"}})},
                              {"support", rect({{"helpId", "userinfo_support_button"}})},
                              {"own", rect({{"id", "a"}, {"tutorialId", "b"}})}};
    const WidgetMap widgets = build(definition);
    const auto ids = [&](const char* name) {
        const Value& data = widgets.at(name).getWidget()->initOptions->data;
        // The null default turns a missing id into a failed comparison instead of an exception.
        return std::pair(data.value("helpId", Value()), data.value("tutorialId", Value()));
    };
    EXPECT_EQ(ids("deck"), std::pair(Value("menubar_deck"), Value("menubar_deck")));
    EXPECT_EQ(ids("support"), std::pair(Value("userinfo_support_button"), Value("userinfo_support_button")));
    EXPECT_EQ(ids("own"), std::pair(Value("a"), Value("b")));
    EXPECT_FALSE(definition["deck"].contains("helpId"));  // the definition itself is left alone
}

TEST_F(ViewFactoryTest, ZOrderStacksSiblingsAboveWhatTheParentHeld) {
    // Put into the holder before the build; new elements must go above it, however low their
    // zOrder is.
    const auto before = platform::display::Group::create(holder.get());
    const WidgetMap widgets = build({{"c", rect({{"zOrder", 3}})},
                                     {"a", rect({{"zOrder", 1}, {"children", {{"y", rect({{"zOrder", 2}})},
                                                                              {"x", rect({{"zOrder", 1}})}}}})},
                                     {"b", rect({{"zOrder", 2}})}});
    const auto& children = holder->children();
    ASSERT_EQ(children.size(), 4u);
    EXPECT_EQ(children[0], before);
    EXPECT_EQ(children[1], widgets.at("a").getView());
    EXPECT_EQ(children[2], widgets.at("b").getView());
    EXPECT_EQ(children[3], widgets.at("c").getView());
    const auto inner = widgets.at("a").getView();
    // Counted from the end, because the view of a may hold children of its own below those from
    // the definition.
    EXPECT_EQ(inner->children().end()[-2], widgets.at("x").getView());
    EXPECT_EQ(inner->children().back(), widgets.at("y").getView());
}

TEST_F(ViewFactoryTest, OverridesAreFilledFromTheDefinition) {
    const Value definition = {
        {"popupImg", {{"type", "default_image"}, {"img", "size/10x10"}, {"layout", box(5)}, {"zOrder", 1}}},
        {"title", {{"type", "default_label"}, {"layout", box()}, {"txt", "Title"}}}};
    // The builder captures the local by reference and returns a copy, so the registry never shares
    // the object compared at the end.
    DefinitionRegistry::getInstance().add("ui.test.popup_def", [&] { return definition; });
    auto& factory = ViewFactory::getInstance();

    struct Case {
        const char* name;
        Value overrides;
        Value img;
        Value layoutX;
        Value txt;
        std::set<std::string> expected;
    };
    // Overrides are merged field by field, also inside the layout: {"x", 9} changes x alone, while
    // the image stays size/10x10. False counts as not given, so the title keeps its text. A name
    // the definition lacks adds an element, and null overrides change nothing.
    const Case cases[] = {
        {"an image handed in", {{"popupImg", {{"img", "size/20x20"}}}}, "size/20x20", 5, "Title", {"popupImg", "title"}},
        {"a false field keeps the definition's", {{"title", {{"txt", false}}}}, "size/10x10", 5, "Title",
         {"popupImg", "title"}},
        {"a layout completed", {{"popupImg", {{"layout", {{"x", 9}}}}}}, "size/10x10", 9, "Title", {"popupImg", "title"}},
        {"an element of the overrides only", {{"extra", rect()}}, "size/10x10", 5, "Title",
         {"popupImg", "title", "extra"}},
        {"none", Value(), "size/10x10", 5, "Title", {"popupImg", "title"}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        const WidgetMap widgets = factory.createFrom("ui.test.popup_def", holder, row.overrides);
        EXPECT_EQ(names(widgets), row.expected);
        const Value& image = widgets.at("popupImg").getWidget()->initOptions->data;
        EXPECT_EQ(image["img"], row.img);
        EXPECT_EQ(image["layout"]["x"], row.layoutX);
        // No row overrides zOrder, so a value other than 1 means that an override replaced the
        // whole element instead of completing it.
        EXPECT_EQ(image["zOrder"], 1);
        EXPECT_EQ(widgets.at("title").getWidget()->initOptions->data["txt"], row.txt);
    }
    // After five builds the registered definition must still equal the original; otherwise the
    // overrides of one call would show up in the next.
    EXPECT_EQ(*DefinitionRegistry::getInstance().find("ui.test.popup_def"), definition);
}

TEST_F(ViewFactoryTest, DefinitionModulesAreBuiltOnceWhenFirstAskedFor) {
    int built = 0;
    DefinitionRegistry::getInstance().add("ui.test.counted_def", [&] {
        // Counts runs of the builder: none at registration, one at the first createFrom, and no
        // more at the second, which reuses the definition but builds new views.
        ++built;
        return Value{{"only", rect()}};
    });
    EXPECT_EQ(built, 0);
    const WidgetMap first = ViewFactory::getInstance().createFrom("ui.test.counted_def", holder);
    const WidgetMap second = ViewFactory::getInstance().createFrom("ui.test.counted_def", holder);
    EXPECT_EQ(built, 1);
    EXPECT_NE(first.at("only").getView(), second.at("only").getView());  // two trees, two maps

    // Set up before the call so that it catches the message. An unknown definition name gives an
    // empty map and a log line with that name.
    support::LogRecorder log;
    EXPECT_TRUE(ViewFactory::getInstance().createFrom("ui.test.missing_def", holder).empty());
    EXPECT_TRUE(log.has("ui.test.missing_def"));
}

TEST_F(ViewFactoryTest, NoChildrenBuildsOnlyTheTopLevel) {
    const Value definition = {{"outer", rect({{"children", {{"inner", rect()}}}})}};
    // The third argument leaves out the children; the same definition without it gives both names,
    // so the difference comes from the flag alone.
    EXPECT_EQ(names(ViewFactory::getInstance().createFromData(definition, holder, true)), std::set<std::string>{"outer"});
    EXPECT_EQ(names(build(definition)), (std::set<std::string>{"outer", "inner"}));
}

// A type names code only through the registries, and data from the backend reaches only the
// components meant for server-driven layouts.
TEST_F(ViewFactoryTest, TypesResolveOnlyThroughTheRegistries) {
    // The slider separates the two origins: the app may build it, the backend may not. The screen
    // path is refused for both, and so is the element without a type, for which no warning is
    // expected here.
    const Value definition = {
        {"catcher", {{"type", "ui.components.comp_clickcatcher"}, {"layout", box()}}},
        {"slider", {{"type", "ui.components.slider.slider_comp"}, {"layout", box()}, {"value", 1}}},
        {"label", {{"type", "default_label"}, {"layout", box()}}},
        {"module", {{"type", "ui.screens.settings.settings_screen"}}},
        {"nothing", {{"layout", box()}}},
        {"after", rect()}};
    struct Case {
        factory::Origin origin;
        std::set<std::string> expected;
        std::vector<std::string> warned;
    };
    const Case cases[] = {
        {factory::Origin::app, {"catcher", "slider", "label", "after"}, {"ui.screens.settings.settings_screen"}},
        {factory::Origin::backend, {"catcher", "label", "after"},
         {"ui.components.slider.slider_comp", "ui.screens.settings.settings_screen"}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.origin == factory::Origin::app ? "app" : "backend");
        // A recorder per row, so that a warning logged for the app cannot satisfy the check for
        // the backend.
        support::LogRecorder log;
        const WidgetMap widgets = ViewFactory::getInstance().createFromData(definition, holder, false, row.origin);
        EXPECT_EQ(names(widgets), row.expected);
        for (const std::string& type : row.warned) EXPECT_TRUE(log.has("No Factory Method found for type: " + type));
    }
    // Built without naming an origin, the slider is there, so the default is the app's wider
    // choice. The typed get also shows that the widget is the real component.
    const WidgetMap widgets = build(definition);
    EXPECT_TRUE(widgets.at("slider").get<ui::components::slider::SliderComp>());
}

}  // namespace
}  // namespace ui::common
