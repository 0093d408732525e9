#include "pellux-ui-lib/widgets/ui.h"

#include <gtest/gtest.h>

#include "platform/display/stage.h"
#include "support/fixture.h"
#include "support/log_recorder.h"

namespace pellux::widgets {
namespace {

class UiTest : public support::GameTest {
protected:
    void SetUp() override {
        support::GameTest::SetUp();
        Ui::install();
        layouts::LayoutManager::getInstance().setLayout(
            {{"t",
              {{"row",
                {{"x", 10},
                 {"y", 20},
                 {"width", 30},
                 {"height", 10},
                 {"iterationOffsetY", 15},
                 {"widget", {{"widgetType", "container"}}}}},
               {"first", {{"x", 0}, {"y", 0}, {"widget", {{"widgetType", "container"}, {"order", 1}}}}},
               {"inner",
                {{"x", 0}, {"y", 0}, {"widget", {{"widgetType", "container"}, {"parent", "first"}, {"order", 1.5}}}}},
               {"plain", {{"x", 0}, {"y", 0}, {"widget", {{"widgetType", "container"}}}}},
               {"orphan",
                {{"x", 0}, {"y", 0}, {"widget", {{"widgetType", "container"}, {"parent", "last"}, {"order", 2}}}}},
               {"last", {{"x", 0}, {"y", 0}, {"widget", {{"widgetType", "container"}, {"order", 3}}}}},
               {"badRenderer",
                {{"x", 0}, {"y", 0}, {"widget", {{"widgetType", "container"}, {"rendererPath", "x.y"}}}}}}}});
    }
    static OptionsPtr options(Value data) {
        auto result = std::make_shared<WidgetOptions>();
        result->data = std::move(data);
        return result;
    }
};

TEST_F(UiTest, CreateCopiesTheEntryAndDispatchesOnTheWidgetType) {
    auto& ui = Ui::getInstance();
    const auto image = ui.create(options({{"layout", "default_tab.image"}, {"x", 99}}));
    ASSERT_TRUE(image);
    const Value& data = image->initOptions->data;
    EXPECT_EQ(data["x"], 0);
    EXPECT_EQ(data["y"], -10);
    EXPECT_EQ(data["alignment"], "center");
    EXPECT_EQ(data["order"], 2);

    const auto label = ui.create(options({{"layout", "default_tab.label1"}, {"style", "mine"}}));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->initOptions->data["style"], "card_button");
    EXPECT_EQ(label->initOptions->data["fontSize"], 10.45);
    EXPECT_EQ(label->numChildren(), 2u) << "the shadowed label: its text and the shadow label";

    struct Failure {
        const char* layout;
        const char* message;
    };
    const Failure failures[] = {
        {"numpad.nothing", "ERROR: Layout numpad.nothing does not exist!"},
        {"numpad.container",
         "ERROR: Layout numpad.container not compatible with create method, because there is no widget property."},
        {"numpad.backgroundpanel", "ERROR: Wrong widgettype set in layout nil!"},
        {"t.badRenderer", "Unknown renderer module"},
    };
    for (const auto& failure : failures) {
        support::LogRecorder log;
        EXPECT_FALSE(ui.create(options({{"layout", failure.layout}}))) << failure.layout;
        EXPECT_TRUE(log.has(failure.message)) << failure.layout;
    }
}

TEST_F(UiTest, CreateFromLayoutBuildsInOrderInsideNamedParents) {
    LayoutTarget target;
    target.parent = platform::display::Group::create(&platform::display::Stage::getInstance().root());
    Ui::getInstance().createFromLayout(target, "t", {"row"});
    ASSERT_EQ(target.widgets.size(), 5u) << "the entry with the unknown renderer is left out";
    EXPECT_EQ(target.widgets["inner"]->parent(), target.widgets["first"].get());
    EXPECT_EQ(target.widgets["orphan"]->parent(), nullptr) << "its parent is built later";
    const auto& children = target.parent->children();
    EXPECT_EQ(children.front(), target.widgets["plain"]) << "entries without an order come first";
    EXPECT_EQ(children[1], target.widgets["first"]);
    EXPECT_EQ(children.back(), target.widgets["last"]);
    EXPECT_EQ(target.widgets["inner"]->initOptions->data["id"], "inner");

    LayoutTarget tabs;
    Ui::getInstance().createFromLayout(tabs, "default_tab", {"label2"});
    EXPECT_EQ(tabs.widgets.count("label1"), 1u);
    EXPECT_EQ(tabs.widgets.count("image"), 1u);
    EXPECT_EQ(tabs.widgets.count("label2"), 0u);
    EXPECT_EQ(tabs.widgets.count("main_type2"), 0u) << "an entry without a section is logged and left out";
}

TEST_F(UiTest, AnEntryThatThrowsStopsTheGroupWithItsNameAndPlace) {
    auto& ui = Ui::getInstance();
    ui.registerComponent("test.failing", [](OptionsPtr) -> WidgetPtr { throw WidgetError("cannot draw"); });
    const Value section = {{"widgetType", "container"}, {"order", 1}};
    layouts::LayoutManager::getInstance().setLayout(
        {{"g",
          {{"made", {{"x", 0}, {"y", 0}, {"widget", section}}},
           {"failing",
            {{"x", 0},
             {"y", 0},
             {"widget", {{"widgetType", "component"}, {"componentPath", "test.failing"}, {"order", 2}}}}},
           {"never", {{"x", 0}, {"y", 0}, {"widget", {{"widgetType", "container"}, {"order", 3}}}}}}}});
    LayoutTarget target;
    try {
        ui.createFromLayout(target, "g", {});
        FAIL() << "no error";
    } catch (const WidgetError& error) {
        EXPECT_STREQ(error.what(), "Could not create layout: failing index:2");
    }
    EXPECT_EQ(target.widgets.count("made"), 1u) << "widgets made before stay";
    EXPECT_EQ(target.widgets.count("never"), 0u);
}

TEST_F(UiTest, CreateIteratedPlacesRowsAndKeepsItemsApart) {
    auto& ui = Ui::getInstance();
    const auto rows = ui.createIterated(nullptr, "t.row", 3);
    ASSERT_EQ(rows.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(rows[i]->initOptions->data["iterationIndex"], i + 1);
    EXPECT_DOUBLE_EQ(rows[2]->y - rows[0]->y, 30);

    const auto items = ui.createIterated(nullptr, "t.row", {{{"eventid", "a"}}, {{"tag", 7}}});
    EXPECT_EQ(items[0]->initOptions->data["eventid"], "a");
    EXPECT_FALSE(items[1]->initOptions->data.contains("eventid"));
    EXPECT_EQ(items[1]->initOptions->data["tag"], 7);
}

TEST_F(UiTest, PublishedNamesShareTheirConstructors) {
    EXPECT_EQ(Ui::createBtn, Ui::createButton);
    EXPECT_EQ(Ui::createLabel, Ui::createLabeledIcon);
}

}  // namespace
}  // namespace pellux::widgets
