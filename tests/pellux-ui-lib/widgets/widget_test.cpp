/*
 * Creates widgets through the shared Widgets object and checks how layout, style and caller
 * options are merged, which renderer draws, which id events go out, and how a widget holds its
 * place on screen. The fixture sets up a fresh stage and a small layout, and its make() calls
 * createWidget with a renderer that writes its own name into the options. A test then reads the
 * outcome back through the widget's initOptions. Styles, renderers and listeners live in shared
 * objects, so a test sets them before it creates the widget that depends on them.
 */
#include "pellux-ui-lib/widgets/widget.h"

#include <gtest/gtest.h>

#include "pellux-ui-lib/common/styles.h"
#include "pellux-ui-lib/renderer/renderer.h"
#include "platform/display/shapes.h"
#include "platform/display/stage.h"
#include "support/fixture.h"

namespace pellux::widgets {
namespace {

// Draws a box of the entry's size (20 x 10 when it gives none) and records which module drew.
class BoxRenderer : public renderer::Renderer {
public:
    explicit BoxRenderer(std::string name) : name(std::move(name)) {}
    std::string name;
    void init(Widget& widget, WidgetOptions& options) const override {
        options.data["drawnBy"] = name;
        widget.widthFunction = [] { return 20.0; };
        widget.heightFunction = [] { return 10.0; };
        // The rectangle runs from -10 to 10 and from -5 to 5, so the widget's origin is the centre
        // of its box. The hit test and the content quad below count on these half sizes.
        platform::display::newRect(&widget, -10, -5, 20, 10);
    }
    void update(Widget&, const WidgetOptions&) const override {}
};

// Options hold a plain pointer to a renderer, so these have static storage and outlive the test
// bodies that use them.
const BoxRenderer defaultBox("default");
const BoxRenderer styleBox("style");
const BoxRenderer explicitBox("explicit");

class WidgetTest : public support::GameTest {
protected:
    // The entry "tab" has a widget section whose "parent" is a string, which must not displace the
    // caller's parent object; "plain" has no widget section.
    void SetUp() override {
        support::GameTest::SetUp();
        platform::display::Stage::resetForTests();
        layouts::LayoutManager::getInstance().setLayout(
            {{"g",
              {{"tab", {{"x", 0}, {"y", 0}, {"widget", {{"style", "card_button"}, {"fontSize", 10.45}, {"parent", "x"}}}}},
               {"plain", {{"x", 0}, {"y", 0}}}}}});
    }
    // A null renderer leaves the choice to the style or to defaultBox.
    WidgetPtr make(Value data, const renderer::Renderer* renderer = nullptr) {
        auto options = std::make_shared<WidgetOptions>();
        options->data = std::move(data);
        options->renderer = renderer;
        return Widgets::getInstance().createWidget(options, defaultBox);
    }
    std::vector<std::string> events;
    // Registers one listener per kind and records "registered kind:event type:event kind=value",
    // with "-" for a null value. The first part tells who heard the event, the third which id it
    // was about, and the two can differ.
    void listen() {
        for (const char* kind : {"helpId", "tutorialId"})
            Widgets::getInstance().addWidgetListener(kind, Widgets::makeListener([this, kind](const WidgetIdEvent& event) {
                events.push_back(std::string(kind) + ":" + event.type + ":" + event.kind + "=" +
                                 (event.value.is_null() ? "-" : event.value.get<std::string>()));
            }));
    }
};

TEST_F(WidgetTest, LayoutWidgetSectionReplacesTheCallersFieldsButNotItsParent) {
    const auto parent = platform::display::Group::create(&platform::display::Stage::getInstance().root());
    auto options = std::make_shared<WidgetOptions>();
    options->data = {{"layout", "g.tab"}, {"fontSize", 30}, {"style", "other"}};
    options->parent = parent;
    const auto widget = Widgets::getInstance().createWidget(options, defaultBox);
    // The widget keeps the caller's own options object, so the merged values can be read through
    // either pointer.
    EXPECT_EQ(widget->initOptions, options);
    EXPECT_EQ(options->data["style"], "card_button");
    EXPECT_EQ(options->data["fontSize"], 10.45);
    EXPECT_EQ(options->parent.lock(), parent);
    EXPECT_EQ(widget->parent(), parent.get());
    EXPECT_EQ(options->data["txtAlign"], "left");  // the default style filled the rest
}

TEST_F(WidgetTest, RendererComesFromTheOptionThenTheStyleThenTheDefault) {
    renderer::registerRenderer("test.stylebox", styleBox);
    // The style names its renderer by the string registered on the line before.
    common::Styles::getInstance().setStyles({{"default", Value::object()}, {"boxed", {{"renderer", "test.stylebox"}}}},
                                            Value::object());
    EXPECT_EQ(make({{"style", "boxed"}})->initOptions->data["drawnBy"], "style");
    EXPECT_EQ(make({{"style", "boxed"}}, &explicitBox)->initOptions->data["drawnBy"], "explicit");
    EXPECT_EQ(make(Value::object())->initOptions->data["drawnBy"], "default");
}

TEST_F(WidgetTest, AnnouncesIdsInOrderAndOnRemoval) {
    listen();
    const auto widget = make({{"helpId", "h1"}, {"tutorialId", "t1"}});
    // Two ids times two listeners make four entries: an event goes to the listeners of both kinds,
    // and helpId is announced before tutorialId.
    const std::vector<std::string> created = {"helpId:create:helpId=h1", "tutorialId:create:helpId=h1",
                                              "helpId:create:tutorialId=t1", "tutorialId:create:tutorialId=t1"};
    EXPECT_EQ(events, created);
    events.clear();
    widget->setWidgetId("tutorialId", "t2");
    // Setting the value the widget already has announces nothing, so the two calls give one event.
    widget->setWidgetId("tutorialId", "t2");
    EXPECT_EQ(events.size(), 2u);  // one "changeId", heard by both kinds' listeners
    EXPECT_EQ(events[0], "helpId:changeId:tutorialId=t2");
    events.clear();
    widget->removeSelf();
    EXPECT_EQ(events.size(), 4u);  // two "destroy" events, each heard twice
    // A second removal is silent, and so is the removal of a widget that has no ids.
    widget->removeSelf();
    EXPECT_EQ(events.size(), 4u);
    events.clear();
    make(Value::object())->removeSelf();
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(make(Value::object())->getWidgetId("helpId").is_null());
}

TEST_F(WidgetTest, ListenersAreKeptOnceAndLayoutMissesDoNotStopCreation) {
    int calls = 0;
    // The listener is kept in a variable because adding and removing both identify it by this
    // object; added twice, it still hears one event once.
    const auto listener = Widgets::makeListener([&](const WidgetIdEvent&) { ++calls; });
    Widgets::getInstance().addWidgetListener("helpId", listener);
    Widgets::getInstance().addWidgetListener("helpId", listener);
    // The layout has no entry "g.nothing", yet the widget is created and its id announced.
    make({{"helpId", "x"}, {"layout", "g.nothing"}});
    EXPECT_EQ(calls, 1);
    Widgets::getInstance().removeWidgetListener("helpId", listener);
    make({{"helpId", "y"}});
    EXPECT_EQ(calls, 1);
}

TEST_F(WidgetTest, ChangeParentKeepsThePlaceOnScreen) {
    auto& root = platform::display::Stage::getInstance().root();
    const auto from = platform::display::Group::create(&root);
    from->xScale = from->yScale = 2;
    from->x = 40;
    const auto to = platform::display::Group::create(&root);
    to->xScale = to->yScale = 0.5;
    to->x = 100;
    auto options = std::make_shared<WidgetOptions>();
    options->parent = from;
    const auto widget = Widgets::getInstance().createWidget(options, defaultBox);
    widget->x = 10;
    widget->y = 5;
    // With the widget at (10, 5) under a scale of 2 and an offset of 40, its origin is at (60, 10)
    // on screen. Under the new parent that is x = (60 - 100) / 0.5 = -80 and y = 10 / 0.5 = 20,
    // and the scale becomes 2 / 0.5 = 4.
    const auto before = widget->localToContent({0, 0});
    widget->changeParent(to);
    const auto after = widget->localToContent({0, 0});
    EXPECT_DOUBLE_EQ(before.x, after.x);
    EXPECT_DOUBLE_EQ(before.y, after.y);
    EXPECT_DOUBLE_EQ(widget->xScale, 4);
    EXPECT_EQ(widget->parent(), to.get());
}

TEST_F(WidgetTest, IsInsideAndContentQuadUseTheDisplayBox) {
    const auto widget = make(Value::object());
    platform::display::Stage::getInstance().root().insert(widget);
    widget->x = 100;
    widget->y = 50;
    // The box reaches from 90 to 110, and its right edge counts as inside.
    EXPECT_TRUE(widget->isInside(110, 50));
    EXPECT_FALSE(widget->isInside(110.001, 50));
    // dx and dy are half the width and height, measured from the centre.
    EXPECT_EQ(widget->getContentQuad(), (Value{{"x", 100}, {"y", 50}, {"dx", 10}, {"dy", 5}}));
}

}  // namespace
}  // namespace pellux::widgets
