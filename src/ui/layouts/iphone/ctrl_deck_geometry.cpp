#include "ui/layouts/iphone/ctrl_deck_geometry.h"

#include "ui/layouts/iphone/layout_entry.h"

namespace ui::layouts::iphone {

// The slots, labels, price row and button count from the box's centre. The price label and coin
// both start at the price container's centre; the controller lines them up.
Value deckControllerLayout(const DeckControllerNames& names) {
    return {
        {names.title, box(0, -168, 0, 0, "center")},
        {names.box, box(0, -90, 320, 120, "center")},
        {names.leftSlot, box(-100, -10, 49, 64, "center")},
        {names.rightSlot, box(100, -10, 49, 64, "center")},
        {names.leftLabel, box(-100, 40, 105, 25, "center")},
        {names.rightLabel, box(100, 40, 105, 25, "center")},
        {names.priceContainer, box(0, -25, 0, 0, "center")},
        {names.priceLabel, box(0, 0, 0, 0, "center")},
        {names.priceImg, box(0, 0, 0, 0, "center")},
        {names.button, box(0, 10, 0, 0, "center")},
    };
}

}  // namespace ui::layouts::iphone
