#include "ui/layouts/iphone/card_layouts.h"
#include "ui/layouts/iphone/layout_entry.h"

namespace ui::layouts::iphone {

// One attribute row, left to right: icon, count, minus and plus buttons.
Value levelUpAttributePartLayout() {
    return {
        {"container", box(0, 0, 0, 0, "center")},
        {"attributeImg", at(-58, 0, "center")},
        {"attributeCountLabel", at(10, 0, "center")},
        {"attributeMinusBtn", box(35, 0, 30, 30, "center")},
        {"attributePlusBtn", box(80, 0, 30, 30, "center")},
    };
}

}  // namespace ui::layouts::iphone
