/*
 * Feeds the evolve controller's widget names into the shared deck geometry.
 */
#include "ui/layouts/iphone/controller_layouts.h"
#include "ui/layouts/iphone/ctrl_deck_geometry.h"

namespace ui::layouts::iphone {

Value evolveControllerLayout() {
    // Names are matched to fields by position and all have one type, so a swapped pair would still
    // compile and misplace two widgets.
    return deckControllerLayout({"evolveLabelTopic", "evolveContainer", "slot1", "slot2", "evolveLabel1",
                                 "evolveLabel2", "evolvePriceImgLabelContainer", "evolvePriceLabel",
                                 "evolvePriceImg", "evolveButton"});
}

}  // namespace ui::layouts::iphone
