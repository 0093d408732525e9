#include "ui/components/card_viewer_on_tap.h"

#include <gtest/gtest.h>

#include "ui/components/card_widget_fixture.h"
#include "util/util.h"

namespace ui::components {
namespace {

class CardViewerOnTapTest : public card_widget_tests::CardWidgetTest {};

// A tap opens one viewer over the card; a second tap while it is open replaces it, and closing
// removes it, so taps never pile viewers up.
TEST_F(CardViewerOnTapTest, ATapOpensOneViewerAndAnOpenOneIsReplaced) {
    const auto layer = platform::display::Group::create(stage().get());
    const auto card = widget();
    card->update(record());
    const auto opener = std::make_shared<CardViewerOnTap>();
    opener->wire(card, {.parent = layer});
    EXPECT_EQ(layer->numChildren(), 0u);
    card->emit("cardClicked", {{"name", "cardClicked"}});
    EXPECT_EQ(layer->numChildren(), 1u);
    const auto first = layer->children().front();
    card->emit("cardClicked", {{"name", "cardClicked"}});
    ASSERT_EQ(layer->numChildren(), 1u);
    EXPECT_NE(layer->children().front(), first);
    EXPECT_TRUE(first->_quorvel_object_removed());
    opener->close();
    EXPECT_EQ(layer->numChildren(), 0u);
    util::safeRemoveObject(card->getViewObject());
}

}  // namespace
}  // namespace ui::components
