#include <string>

#include "ui/layouts/iphone/card_layouts.h"
#include "ui/layouts/iphone/layout_entry.h"

namespace ui::layouts::iphone {

// Five slots 62 points apart, the middle one at x 0; the deck editor's row stands 14 points higher.
Value deckLayout() {
    Value group = Value::object();
    for (int slot = 1; slot <= 5; ++slot) {
        const double x = 62.0 * (slot - 3);
        group["cardSlot" + std::to_string(slot)] = box(x, 0, 49, 64, "center");
        group["cardSlotDeck" + std::to_string(slot)] = box(x, -14, 49, 64, "center");
    }
    return group;
}

}  // namespace ui::layouts::iphone
