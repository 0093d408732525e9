#include "ui/layouts/iphone/controller_layouts.h"
#include "ui/layouts/iphone/ctrl_deck_geometry.h"

namespace ui::layouts::iphone {

// The card to train goes left, the sacrifice stack right.
Value enhanceControllerLayout() {
    return deckControllerLayout({"enhanceLabelTopic", "enhanceContainer", "slot", "stackSlot", "enhanceLabel",
                                 "consumeLabel", "enhancePriceImgLabelContainer", "enhancePriceLabel",
                                 "enhancePriceImg", "enhanceButton"});
}

}  // namespace ui::layouts::iphone
