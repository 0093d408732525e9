/*
 * Drives the rectangle, shadowed label, boxed text and wrapped text renderers through real
 * container and label widgets, then covers renderer lookup and grouped multi-line text. Each
 * fixture test names an entry of the layout table "t" or passes plain values, creates a widget
 * with one renderer, and reads back the display objects that the renderer stored under keys such
 * as "rect", "txt" and "txt2". Updates go through the widget as partial option sets, so the tests
 * fix which keys cause a redraw, a move or nothing. Expected positions follow from the entry
 * numbers, so a change to the table changes the results below.
 */
#include <gtest/gtest.h>

#include "pellux-ui-lib/common/assets.h"
#include "pellux-ui-lib/renderer/rectrenderer.h"
#include "pellux-ui-lib/renderer/shadowedlabelrenderer.h"
#include "pellux-ui-lib/renderer/textfieldlabelrenderer.h"
#include "pellux-ui-lib/renderer/wrappedtextrenderer.h"
#include "pellux-ui-lib/widgets/container.h"
#include "pellux-ui-lib/widgets/label.h"
#include "platform/display/stage.h"
#include "platform/display/text.h"
#include "support/fixture.h"

namespace pellux::renderer {
namespace {

using widgets::WidgetOptions;
using widgets::WidgetPtr;

class RendererTest : public support::GameTest {
protected:
    void SetUp() override {
        support::GameTest::SetUp();
        // The entries differ in what they leave out: "bare" and "other" have no size, "left" sits
        // at 0 with an alignment, and "box" has a vertical iteration step but no horizontal one.
        // Several tests depend on exactly these gaps.
        layouts::LayoutManager::getInstance().setLayout(
            {{"t",
              {{"box", {{"x", 100}, {"y", 50}, {"width", 40}, {"height", 20}, {"iterationOffsetY", 40}}},
               {"bare", {{"x", 100}, {"y", 50}}},
               {"left", {{"x", 0}, {"y", 0}, {"alignment", "centerLeft"}}},
               {"other", {{"x", 30}, {"y", 30}}},
               {"field", {{"x", 100}, {"y", 100}, {"width", 120}, {"height", 40}}}}}});
    }
    // Wraps a partial set of values for an update; renderer and parent stay unset, as an update
    // goes to a widget that was created with its own.
    static WidgetOptions call(Value data) {
        WidgetOptions options;
        options.data = std::move(data);
        return options;
    }
    // The options keep the address of the renderer, so callers pass the long-lived renderer
    // objects and not a temporary.
    static WidgetPtr container(Value data, const Renderer& renderer, platform::display::GroupPtr parent = nullptr) {
        auto options = std::make_shared<WidgetOptions>(call(std::move(data)));
        options->renderer = &renderer;
        options->parent = std::move(parent);
        return widgets::createContainer(options);
    }
    static WidgetPtr label(Value data, const Renderer& renderer, platform::display::GroupPtr parent = nullptr) {
        auto options = std::make_shared<WidgetOptions>(call(std::move(data)));
        options->renderer = &renderer;
        options->parent = std::move(parent);
        return widgets::createLabel(options);
    }
};

// One update and the state expected after it. `rebuilt` tells whether a new rect object took the
// place of the old one, as opposed to the old one being changed in place.
struct RectCase {
    const char* name;
    Value update;
    bool rebuilt;
    double widgetX, widgetY, rectWidth;
    float fillAlpha;
    double strokeWidth;
};

TEST_F(RendererTest, RectUpdatesRedrawOnlyWhatTheyName) {
    // The fill has an explicit alpha of 255 and the border has no width, so a stroke of 1 before
    // each update is the default.
    const Value creation = {{"layout", "t.box"}, {"color", {{"r", 10}, {"g", 20}, {"b", 30}, {"a", 255}}},
                            {"borderColor", {{"r", 0}, {"g", 0}, {"b", 255}}}};
    // Only a width leads to a new rect here, and the new one has a border only if the same update
    // names a borderColor. An x without a size leaves the widget at 100. For the iteration case,
    // index 3 means two steps down: 50 + 2 * 40 = 130. A fill colour given without "a" is expected
    // to end at alpha 0.
    const RectCase cases[] = {
        {"colour only", {{"color", {{"r", 0}, {"g", 0}, {"b", 0}}}}, false, 100, 50, 40, 0, 1},
        {"dim colour", {{"color", {{"r", 0}, {"g", 0}, {"b", 0}, {"a", 148}}}}, false, 100, 50, 40, 0.58f, 1},
        {"width drops the border", {{"width", 60}}, true, 100, 50, 60, 1, 0},
        {"width with a border", {{"width", 60}, {"borderColor", {{"r", 255}, {"g", 0}, {"b", 0}}}}, true, 100, 50, 60, 1, 1},
        {"border width", {{"borderColor", {{"r", 255}, {"g", 0}, {"b", 0}}}, {"borderWidth", 3}}, false, 100, 50, 40, 1, 3},
        {"position without size", {{"x", 10}}, false, 100, 50, 40, 1, 1},
        {"iteration", {{"iterationIndex", 3}}, false, 100, 130, 40, 1, 1},
    };
    // A fresh widget for each case keeps one update from colouring the result of the next.
    for (const RectCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto widget = container(creation, rectrenderer);
        // Holding the old rect keeps it alive after its removal, so it can still be compared and
        // asked whether it was removed.
        const auto before = widget->renderer.get("rect");
        ASSERT_TRUE(before);
        EXPECT_EQ(before->stroke.width, 1);
        widget->update(call(c.update));
        const auto rect = widget->renderer.get("rect");
        EXPECT_EQ(rect != before, c.rebuilt);
        EXPECT_EQ(before->_quorvel_object_removed(), c.rebuilt);
        EXPECT_DOUBLE_EQ(widget->x, c.widgetX);
        EXPECT_DOUBLE_EQ(widget->y, c.widgetY);
        EXPECT_DOUBLE_EQ(rect->width(), c.rectWidth);
        EXPECT_EQ(widget->getWidth(), c.rectWidth);
        EXPECT_FLOAT_EQ(rect->fill.a, c.fillAlpha);
        EXPECT_EQ(rect->stroke.width, c.strokeWidth);
    }
}

// The expected values are the 0-255 numbers divided by 255 and cut, not rounded, to three
// decimals: 128 / 255 = 0.50196 becomes 0.501, where rounding would give 0.502. A border colour
// without "a" is opaque.
TEST_F(RendererTest, RectColoursReachTheDisplayInItsOwnScale) {
    const auto widget = container({{"layout", "t.box"}, {"color", {{"r", 255}, {"g", 128}, {"b", 96}, {"a", 148}}},
                                   {"borderColor", {{"r", 255}, {"g", 128}, {"b", 0}}}},
                                  rectrenderer);
    const auto rect = widget->renderer.get("rect");
    EXPECT_FLOAT_EQ(rect->fill.r, 1);
    EXPECT_FLOAT_EQ(rect->fill.g, 0.501f);
    EXPECT_FLOAT_EQ(rect->fill.b, 0.376f);
    EXPECT_FLOAT_EQ(rect->fill.a, 0.58f);
    EXPECT_FLOAT_EQ(rect->stroke.color.g, 0.501f);  // borders take the same 0-255 numbers
    EXPECT_FLOAT_EQ(rect->stroke.color.a, 1);
}

// The x option replaces the entry's 100 and lands in two places, on the widget and on the rect
// inside it. The entry's 40 and 20 are copied into the creation options, although the caller gave
// no size.
TEST_F(RendererTest, RectOffsetAlsoPlacesTheWidgetAndSizesAreWrittenIntoTheOptions) {
    const auto widget = container({{"layout", "t.box"}, {"x", 10}}, rectrenderer);
    EXPECT_DOUBLE_EQ(widget->x, 10);
    EXPECT_DOUBLE_EQ(widget->renderer.get("rect")->x, 10);
    EXPECT_EQ(widget->initOptions->data["width"], 40);
    EXPECT_EQ(widget->initOptions->data["height"], 20);
}

// Without a size the renderer stops before placing anything: the widget exists but stays at 0
// instead of the entry's 100, and its width is empty rather than 0.
TEST_F(RendererTest, RectWithoutASizeDrawsNothingAndStays) {
    const auto widget = container({{"layout", "t.bare"}, {"color", {{"r", 1}, {"g", 1}, {"b", 1}}}}, rectrenderer);
    EXPECT_FALSE(widget->renderer.get("rect"));
    EXPECT_DOUBLE_EQ(widget->x, 0);
    EXPECT_FALSE(widget->getWidth());
}

// The rect's answer to a touch follows `ret`, so false must give an unhandled touch just as true
// gives a handled one.
TEST_F(RendererTest, RectWithRetSwallowsTouches) {
    for (const bool ret : {true, false}) {
        const auto widget = container({{"layout", "t.box"}, {"ret", ret}}, rectrenderer);
        EXPECT_EQ(widget->renderer.get("rect")->dispatchTouch({}), ret);
    }
}

// The extra 1 in each direction makes room for the shadow, a second text placed one unit right of
// and below the first. Being the first child, it is painted before the text. Its defaults are
// black and opaque.
TEST_F(RendererTest, ShadowedLabelSizesItselfByItsTextPlusOne) {
    const auto widget = label({{"layout", "t.bare"}, {"txt", "Hello"}}, shadowedlabelrenderer);
    const auto text = widget->renderer.get("txt");
    const auto shadow = widget->renderer.get("txt2");
    EXPECT_EQ(widget->getWidth(), text->width() + 1);
    EXPECT_EQ(widget->getHeight(), text->height() + 1);
    EXPECT_EQ(widget->children().front(), shadow);  // behind the text
    EXPECT_DOUBLE_EQ(shadow->x, text->x + 1);
    EXPECT_DOUBLE_EQ(shadow->y, text->y + 1);
    EXPECT_FLOAT_EQ(shadow->fill.r, 0);
    EXPECT_DOUBLE_EQ(shadow->alpha, 1);
}

TEST_F(RendererTest, ShadowedLabelUpdatesChangeOnlyWhatTheyName) {
    const auto widget = label({{"layout", "t.bare"}, {"txt", "Hello"}}, shadowedlabelrenderer);
    const auto text = std::static_pointer_cast<platform::display::Text>(widget->renderer.get("txt"));
    const auto shadow = std::static_pointer_cast<platform::display::Text>(widget->renderer.get("txt2"));
    const double width = *widget->getWidth();

    // A colour alone is applied to the existing text object, without a new placement or
    // measurement.
    widget->update(call({{"txtColor", {{"r", 255}, {"g", 0}, {"b", 0}}}}));
    EXPECT_FLOAT_EQ(text->fill.r, 1);
    EXPECT_FLOAT_EQ(text->fill.g, 0);
    EXPECT_DOUBLE_EQ(widget->x, 100);
    EXPECT_EQ(*widget->getWidth(), width);

    // The new layout is remembered but not applied: the following update names no layout, yet its
    // text moves the widget to the x of 30 from "other".
    widget->update(call({{"layout", "t.other"}}));
    EXPECT_DOUBLE_EQ(widget->x, 100);  // until the next text

    // `bgcolor` and `shadowAlpha` belong to the shadow and hold for this update alone; the next
    // text without them brings back the defaults.
    widget->update(call({{"txt", "Hello there"}, {"bgcolor", {{"r", 255}, {"g", 0}, {"b", 0}}}, {"shadowAlpha", 0.5}}));
    EXPECT_DOUBLE_EQ(widget->x, 30);
    EXPECT_EQ(shadow->text(), "Hello there");
    EXPECT_FLOAT_EQ(shadow->fill.r, 1);
    EXPECT_DOUBLE_EQ(shadow->alpha, 0.5);

    widget->update(call({{"txt", "Hi"}}));
    EXPECT_FLOAT_EQ(shadow->fill.r, 0);  // black and opaque again
    EXPECT_DOUBLE_EQ(shadow->alpha, 1);
    EXPECT_EQ(widget->getWidth(), text->width() + 1);
}

// The parent's left edge is at -120 / 2 = -60 in its own coordinates. Since the label's x is its
// middle, it has to move with the text's width: a label 80 wide would need x = -20. A long and
// then a short text show that both growing and shrinking shift it.
TEST_F(RendererTest, ShadowedLabelAtAParentsLeftEdgeKeepsItsEdgeForLongerTexts) {
    const auto parent = container({{"layout", "t.field"}}, rectrenderer);  // 120 wide
    const auto widget = label({{"layout", "t.left"}, {"txt", "ab"}}, shadowedlabelrenderer, parent);
    for (const char* text : {"a much longer text", "x"}) {
        widget->update(call({{"txt", text}}));
        EXPECT_NEAR(widget->x - *widget->getWidth() / 2, -60, 1e-9) << text;
    }
}

TEST_F(RendererTest, BoxedTextTakesTheEntrysSizeAndCanKeepItsPlace) {
    const auto widget = label({{"layout", "t.field"}, {"txt", "One two three"}}, textfieldlabelrenderer);
    EXPECT_EQ(widget->getWidth(), 120);
    EXPECT_EQ(widget->getHeight(), 40);
    EXPECT_DOUBLE_EQ(widget->x, 100);
    const auto text = std::static_pointer_cast<platform::display::Text>(widget->renderer.get("txt"));
    EXPECT_GE(text->width(), 120);  // a box, widened to whole device pixels

    // `noUpdateLayout` lets the text change while the x in the same call is ignored. Without the
    // flag, the next update with a text applies its x.
    widget->update(call({{"txt", "Four"}, {"x", 10}, {"noUpdateLayout", true}}));
    EXPECT_EQ(text->text(), "Four");
    EXPECT_DOUBLE_EQ(widget->x, 100);
    widget->update(call({{"txt", "Five"}, {"x", 10}}));
    EXPECT_DOUBLE_EQ(widget->x, 10);
    // The widget stays at the 10 set by the previous update; an iteration index does not send it
    // back to the entry's 100.
    widget->update(call({{"iterationIndex", 2}}));
    EXPECT_DOUBLE_EQ(widget->x, 10);  // the entry has no x offset
    // Visibility and alpha take effect without a text in the update.
    widget->update(call({{"isVisible", false}, {"alpha", 0.25}}));
    EXPECT_FALSE(widget->isVisible);
    EXPECT_DOUBLE_EQ(widget->alpha, 0.25);
}

// An entry with a size decides the reported size whatever the words need; without one, the label
// is as wide as the text that was drawn.
TEST_F(RendererTest, EntrySizedTextReportsTheEntrysSize) {
    const auto widget = label({{"layout", "t.field"}, {"txt", "Some words"}}, wrappedtextrenderer);
    EXPECT_EQ(widget->getWidth(), 120);
    EXPECT_EQ(widget->getHeight(), 40);
    const auto unsized = label({{"layout", "t.bare"}, {"txt", "Some words"}}, wrappedtextrenderer);
    EXPECT_EQ(unsized->getWidth(), unsized->renderer.get("txt")->width());
}

// Comparing addresses shows that the lookup returns the shared renderer objects themselves and not
// copies. An unknown path gives a null pointer, which callers have to check.
TEST_F(RendererTest, ToolkitRenderersAreFoundByModulePath) {
    registerToolkitRenderers();
    EXPECT_EQ(findRenderer("pellux-ui-lib.renderer.rectrenderer"), &rectrenderer);
    EXPECT_EQ(findRenderer("pellux-ui-lib.renderer.wrappedtextrenderer"), &wrappedtextrenderer);
    EXPECT_EQ(findRenderer("pellux-ui-lib.renderer.nothing"), nullptr);
}

// An empty text gives no group at all. The text here splits into "one", "", "two" and "", and just
// the two filled lines become children. They lie 14 apart, the step passed in the call; a counted
// empty line would make it 28.
TEST_F(RendererTest, MultiLineGroupSkipsEmptyLinesWithoutAGap) {
    auto& assets = common::Assets::getInstance();
    EXPECT_EQ(assets.getWrappedText(""), nullptr);
    const auto group = assets.getWrappedText("one\n\ntwo\n", "", 10, Value(), 14, "left");
    ASSERT_TRUE(group);
    ASSERT_EQ(group->numChildren(), 2u);
    const auto& first = group->children()[0];
    const auto& second = group->children()[1];
    EXPECT_NEAR(second->y - first->y, 14, 1e-9);
    // Each line is made centred on x = 0; aligned "left", every line then begins there.
    EXPECT_NEAR(first->contentBounds().xMin, 0, 1e-6);
    EXPECT_NEAR(second->contentBounds().xMin, 0, 1e-6);
    EXPECT_FLOAT_EQ(first->fill.r, 1);  // the palette's white
}

}  // namespace
}  // namespace pellux::renderer
