#include "pellux-ui-lib/widgets/tiledcontainer.h"

#include <gtest/gtest.h>

#include "pellux-ui-lib/common/sized_images.h"
#include "pellux-ui-lib/renderer/tiledcontainerrenderer.h"
#include "pellux-ui-lib/widgets/container.h"
#include "support/fixture.h"
#include "support/log_recorder.h"

namespace pellux::widgets {
namespace {

class TiledTest : public support::GameTest {
protected:
    void SetUp() override {
        support::GameTest::SetUp();
        common::testing::installSizedImages();
        layouts::LayoutManager::getInstance().setLayout(
            {{"t",
              {{"panel", {{"x", 0}, {"y", 0}, {"width", 40}, {"height", 100}}},
               {"grid", {{"x", 0}, {"y", 0}, {"width", 100}, {"height", 50}}}}}});
    }
    static WidgetPtr panel(Value data) {
        auto options = std::make_shared<WidgetOptions>();
        options->data = std::move(data);
        return createTiledContainer(options);
    }
    // Top and bottom edge of the tile in the part `role`.
    static std::pair<double, double> span(const WidgetPtr& widget, const std::string& role) {
        const auto tile = widget->renderer.get(role);
        return {tile->y - tile->contentHeight() / 2, tile->y + tile->contentHeight() / 2};
    }
};

const Value tiles = {
    {"layout", "t.panel"}, {"tileTop", "size/40x30"}, {"tileMiddle", "size/40x15"}, {"tileBottom", "size/40x30"}};

TEST_F(TiledTest, MiddleTilesFillTheGapAndTheBottomCoversTheOverlap) {
    const auto widget = panel(tiles);
    using Span = std::pair<double, double>;
    EXPECT_EQ(span(widget, "tileTop"), (Span{-50, -20}));
    EXPECT_EQ(span(widget, "tileMiddle1"), (Span{-20, -5}));
    EXPECT_EQ(span(widget, "tileMiddle3"), (Span{10, 25}));
    EXPECT_FALSE(widget->renderer.get("tileMiddle4"));
    EXPECT_EQ(span(widget, "tileBottom"), (Span{20, 50}));
    EXPECT_EQ(widget->children().back(), widget->renderer.get("tileBottom"));

    WidgetOptions shorter;
    shorter.data = {{"height", 50}};
    widget->update(shorter);
    EXPECT_FALSE(widget->renderer.get("tileMiddle1"));
    EXPECT_EQ(span(widget, "tileTop"), (Span{-25, 5}));
    EXPECT_EQ(span(widget, "tileBottom"), (Span{-5, 25}));
    EXPECT_EQ(widget->getHeight(), 50);
    EXPECT_EQ(widget->numChildren(), 2u);
}

TEST_F(TiledTest, AMissingLayoutIsLogged) {
    support::LogRecorder log;
    Value data = tiles;
    data["layout"] = "t.nothing";
    data["height"] = 60;
    panel(data);
    EXPECT_TRUE(log.has("!!! ERROR: LAYOUT DATA missing for layout: t.nothing"));
}

TEST_F(TiledTest, TheGridRendererCoversTheEntryWithTiles) {
    auto options = std::make_shared<WidgetOptions>();
    options->data = {{"layout", "t.grid"}, {"img", "size/32x16"}};
    options->renderer = &renderer::tiledcontainerrenderer;
    const auto widget = createContainer(options);
    EXPECT_EQ(widget->renderer.lists["images"].size(), 16u);
    EXPECT_EQ(widget->getWidth(), 100);
}

}  // namespace
}  // namespace pellux::widgets
