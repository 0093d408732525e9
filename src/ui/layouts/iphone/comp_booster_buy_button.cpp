/*
 * Anchors both buy button entries 67 points in from the right edge, the promotional one 21 points
 * higher (58 against 37).
 */
#include "ui/layouts/iphone/comp_booster_buy_button.h"

#include "ui/layouts/iphone/layout_entry.h"

namespace ui::layouts::iphone {

Value boosterBuyButton() {
    return {
        {"openBoosterBtn", withCollider(box(-67, -37, 0, 0, "bottomRight"), 130, 60)},
        {"openBoosterBtnPromo", box(-67, -58, 0, 0, "bottomRight")},
        {"discountLine", box(0, 0, 0, 0, "center")},
    };
}

}  // namespace ui::layouts::iphone
