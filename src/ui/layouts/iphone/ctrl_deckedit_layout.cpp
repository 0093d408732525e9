#include "ui/layouts/iphone/controller_layouts.h"
#include "ui/layouts/iphone/layout_entry.h"

namespace ui::layouts::iphone {

// The deck of five slots under its title; the pool-size box and the mana bar stand inside the deck.
Value deckEditControllerLayout() {
    Value manaIcon = box(-95, 0, 0, 0, "center");
    manaIcon["scale"] = 0.8;
    return {
        {"yourDeckLabel", box(0, -168, 0, 0, "center")},
        {"deckContainer", box(0, -90, 320, 120, "center")},
        {"yourCardsContainer", box(-102, 40, 100, 26, "center")},
        {"manaIcon", manaIcon},
        {"manabar", box(57, 40, 0, 0, "center")},
        {"poolSizeLabel", box(0, -5, 100, 20, "center")},
        {"poolSizeLabelCount", box(0, 6, 100, 20, "center")},
    };
}

}  // namespace ui::layouts::iphone
