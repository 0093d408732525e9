/*
 * Checks the widgets that mainly show things: containers, labels, shadowed labels and the proxy
 * that holds one child. Creation combines the caller's options with a layout entry, and the tests
 * read back position, size, images and texts, as well as values written into the options. Updates
 * pass through a separate, partial option set, which shows what is remembered and what falls back
 * to the entry.
 */
#include "pellux-ui-lib/widgets/container.h"

#include <gtest/gtest.h>

#include "pellux-ui-lib/widgets/label.h"
#include "pellux-ui-lib/widgets/labelshadower.h"
#include "pellux-ui-lib/widgets/proxy.h"
#include "platform/display/image.h"
#include "platform/display/shapes.h"
#include "platform/display/stage.h"
#include "support/fixture.h"

namespace pellux::widgets {
namespace {

class PassiveWidgetTest : public support::GameTest {
protected:
    void SetUp() override {
        support::GameTest::SetUp();
        // The entries cover one property each: steps with and without a line limit, no size, a
        // size of 0, and a sized box aligned to the left. "zero" differs from "spot" in that its
        // size is present.
        layouts::LayoutManager::getInstance().setLayout(
            {{"t",
              {{"grid", {{"x", 10}, {"y", 20}, {"lineIterationMax", 3}, {"iterationOffsetX", 50}, {"iterationOffsetY", 60}}},
               {"row", {{"x", 10}, {"y", 20}, {"iterationOffsetX", 50}, {"iterationOffsetY", 60}}},
               {"spot", {{"x", 10}, {"y", 20}}},
               {"zero", {{"x", 10}, {"y", 20}, {"width", 0}, {"height", 0}}},
               {"box", {{"x", 0}, {"y", 0}, {"width", 100}, {"height", 30}, {"alignment", "centerLeft"}}},
               {"other", {{"x", 70}, {"y", 80}}}}}});
    }
    // Returns shared options, so a test can keep them and see what creation writes into them or
    // change them later.
    static OptionsPtr options(Value data, GroupPtr parent = nullptr) {
        auto result = std::make_shared<WidgetOptions>();
        result->data = std::move(data);
        result->parent = std::move(parent);
        return result;
    }
    static WidgetOptions call(Value data) {
        WidgetOptions result;
        result.data = std::move(data);
        return result;
    }
};

// `dx` and `dy` are distances from the entry's own place at 10, 20. Indexes start at 1, which
// means no shift.
struct GridCase {
    const char* layout;
    int index;
    double dx, dy;
};

TEST_F(PassiveWidgetTest, IteratedContainersFillLinesOrARow) {
    const GridCase cases[] = {
        {"t.grid", 1, 0, 0},   {"t.grid", 2, 50, 0}, {"t.grid", 3, 100, 0}, {"t.grid", 4, 0, 60},
        {"t.grid", 7, 0, 120}, {"t.row", 1, 0, 0},   {"t.row", 4, 150, 180},
    };
    for (const GridCase& c : cases) {
        const auto container = createContainer(options({{"layout", c.layout}, {"iterationIndex", c.index}}));
        EXPECT_DOUBLE_EQ(container->x, 10 + c.dx) << c.layout << " #" << c.index;
        EXPECT_DOUBLE_EQ(container->y, 20 + c.dy) << c.layout << " #" << c.index;
        container->update(call(Value::object()));
        EXPECT_DOUBLE_EQ(container->x, 10);  // an update without an index goes back to the entry's place
    }
}

struct SizeCase {
    const char* name;
    Value data;
    double width;
};

TEST_F(PassiveWidgetTest, ContainerSizeComesFromOptionsEntryOrImage) {
    auto& root = platform::display::Stage::getInstance().root();
    // The doubled parent makes the image's own size and its size on the screen differ, so the
    // cases can tell which one was taken.
    const auto scaled = platform::display::Group::create(&root);
    scaled->xScale = scaled->yScale = 2;  // the image's size on the screen is twice its own
    const double own = platform::display::placeholderSize;
    // A width in the options wins over the image even with `updateWidthNHeight`. A size of 0 in
    // the entry counts as given and does not fall back to the image.
    const SizeCase cases[] = {
        {"the image's content size", {{"layout", "t.spot"}, {"img", "missing.png"}}, 2 * own},
        {"the image's own size", {{"layout", "t.spot"}, {"img", "missing.png"}, {"updateWidthNHeight", true}}, own},
        {"the option", {{"layout", "t.spot"}, {"img", "missing.png"}, {"updateWidthNHeight", true}, {"width", 90}}, 90},
        {"an entry of size 0", {{"layout", "t.zero"}, {"img", "missing.png"}}, 0},
    };
    for (const SizeCase& c : cases) {
        const auto container = createContainer(options(c.data, scaled));
        EXPECT_EQ(container->getWidth(), c.width) << c.name;
    }
    // With neither option, entry size nor image, the width is empty, which is not the same as 0.
    EXPECT_FALSE(createContainer(options({{"layout", "t.spot"}}))->getWidth());
}

// Each axis is scaled on its own, so proportions are not kept: for an image of 32 by 32, 64 / 32 =
// 2 and 16 / 32 = 0.5.
TEST_F(PassiveWidgetTest, StretchedImageFillsTheContainerAndEntryScalesBecomeOptions) {
    const auto container = createContainer(
        options({{"layout", "t.spot"}, {"img", "missing.png"}, {"stretchImg", true}, {"width", 64}, {"height", 16}}));
    const auto image = container->renderer.get("img");
    EXPECT_DOUBLE_EQ(image->xScale, 2);
    EXPECT_DOUBLE_EQ(image->yScale, 0.5);
    // Sets another table during the test; what follows uses just its entry "s.e".
    layouts::LayoutManager::getInstance().setLayout({{"s", {{"e", {{"x", 0}, {"y", 0}, {"scale", 0.5}}}}}});
    const auto opts = options({{"layout", "s.e"}});
    const auto scaled = createContainer(opts);
    // The scale from the entry is written into the caller's options as well as applied to the
    // widget.
    EXPECT_EQ(opts->data["scale"], 0.5);
    EXPECT_DOUBLE_EQ(scaled->xScale, 0.5);
}

TEST_F(PassiveWidgetTest, OnlyAContainerCreatedWithRetSwallowsTouches) {
    const auto with = createContainer(options({{"layout", "t.spot"}, {"ret", true}}));
    EXPECT_TRUE(with->dispatchTouch({}));
    const auto withoutOptions = options({{"layout", "t.spot"}});
    const auto without = createContainer(withoutOptions);
    // Changes the very options the container was created with. The touch stays unhandled, so `ret`
    // is settled at creation.
    withoutOptions->data["ret"] = true;
    EXPECT_FALSE(without->dispatchTouch({}));
}

// The box is 100 wide, so its left edge is at -50 from the label's middle. The text's own left
// edge has to stay there for a short and a long caption, while the label's width remains 100.
TEST_F(PassiveWidgetTest, LabelKeepsItsTextEdgeAtTheAnchor) {
    const auto parent = createContainer(options({{"layout", "t.zero"}, {"width", 200}, {"height", 100}}));
    for (const char* text : {"a", "a rather longer caption"}) {
        const auto label = createLabel(options({{"layout", "t.box"}, {"txt", text}, {"txtAlign", "centerLeft"}}, parent));
        const auto txt = label->renderer.get("txt");
        EXPECT_NEAR(txt->x - txt->width() / 2, -50, 1e-9) << text;
        EXPECT_EQ(label->getWidth(), 100);
    }
}

TEST_F(PassiveWidgetTest, LabelUpdatesMoveOnlyWithAText) {
    const auto opts = options({{"layout", "t.spot"}});
    const auto label = createLabel(opts);
    // Creation without a text writes an empty one into the options, and the label is still placed.
    EXPECT_EQ(opts->data["txt"], "");
    EXPECT_DOUBLE_EQ(label->x, 10);
    const auto txt = label->renderer.get("txt");
    label->update(call({{"txtColor", {{"r", 0}, {"g", 255}, {"b", 0}}}}));
    EXPECT_FLOAT_EQ(txt->fill.g, 1);
    // A layout alone does not move the label but is kept: the next update with a text uses it,
    // giving 70 + 5 = 75.
    label->update(call({{"layout", "t.other"}}));
    EXPECT_DOUBLE_EQ(label->x, 10);
    label->update(call({{"txt", "now"}, {"labelOffsetX", 5}}));
    EXPECT_DOUBLE_EQ(label->x, 75);
    // The place stays at 75, with the offset from the previous update still included.
    label->update(call({{"iterationIndex", 2}}));  // the entry has no offsets
    EXPECT_DOUBLE_EQ(label->x, 75);
}

TEST_F(PassiveWidgetTest, ShadowSitsBehindTheTextAtItsOffset) {
    const auto opts = options({{"layout", "t.spot"}, {"txt", "Gold"}, {"txtColor", {{"r", 255}, {"g", 255}, {"b", 255}}},
                               {"shadowColor", {{"r", 0}, {"g", 0}, {"b", 255}}}});
    const auto label = CreateShadowedLabel(opts);
    // The shadow is the first child of the front label, so it is painted behind the text and moves
    // and disappears with it.
    EXPECT_EQ(label->shadow->parent(), label->front.get());
    EXPECT_EQ(label->front->children().front(), label->shadow);
    EXPECT_DOUBLE_EQ(label->shadow->x, 0.5);
    EXPECT_DOUBLE_EQ(label->shadow->y, 0.5);
    // Both labels share one options object, yet each text has its own colour: the front takes
    // txtColor and the shadow takes shadowColor.
    EXPECT_EQ(label->shadow->initOptions, label->front->initOptions);
    EXPECT_FLOAT_EQ(label->front->renderer.get("txt")->fill.r, 1);
    EXPECT_FLOAT_EQ(label->shadow->renderer.get("txt")->fill.r, 0);
    EXPECT_FLOAT_EQ(label->shadow->renderer.get("txt")->fill.b, 1);

    label->update(call({{"txt", "More gold"}, {"xOffset", 1}}));
    EXPECT_DOUBLE_EQ(label->shadow->x, 1);
    EXPECT_FLOAT_EQ(label->shadow->renderer.get("txt")->fill.b, 1);  // no shadowColor: unchanged
    // The offset returns to 0.5 because it is not remembered from the previous update. The new
    // txtColor reaches the front text and leaves the shadow blue.
    label->update(call({{"txt", "Less"}, {"txtColor", {{"r", 255}, {"g", 0}, {"b", 0}}}}));
    EXPECT_DOUBLE_EQ(label->shadow->x, 0.5);
    EXPECT_FLOAT_EQ(label->front->renderer.get("txt")->fill.g, 0);
    EXPECT_FLOAT_EQ(label->shadow->renderer.get("txt")->fill.b, 1);
    label->removeSelf();
    EXPECT_TRUE(label->shadow->_quorvel_object_removed());
}

TEST_F(PassiveWidgetTest, ProxyOwnsItsOneChild) {
    const auto proxy = createProxy();
    EXPECT_DOUBLE_EQ(proxy->x, 160);  // the centre of the screen
    auto& root = platform::display::Stage::getInstance().root();
    // One shape starts on the stage and the other without a parent, as a delegate may come from
    // either.
    const auto a = platform::display::newRect(&root, 0, 0, 4, 4);
    const auto b = platform::display::newRect(nullptr, 0, 0, 4, 4);
    proxy->setDelegate(a);
    EXPECT_EQ(a->parent(), proxy.get());
    // Replacing the delegate removes the previous one for good instead of handing it back.
    proxy->setDelegate(b);
    EXPECT_EQ(proxy->getChild(), b);
    EXPECT_TRUE(a->_quorvel_object_removed());
    // Setting the same child again must change nothing; removing the old child first without this
    // check would destroy the one being set.
    proxy->setDelegate(b);
    EXPECT_FALSE(b->_quorvel_object_removed());
    // Called without an argument, it removes the child and leaves the proxy empty.
    proxy->setDelegate();
    EXPECT_TRUE(b->_quorvel_object_removed());
    EXPECT_FALSE(proxy->getChild());
}

}  // namespace
}  // namespace pellux::widgets
