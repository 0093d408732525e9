/*
 * Stacks four equal bars over the stats background, 18 apart from y -24 to 30; a fifth would
 * continue at 48.
 */
#include "ui/layouts/iphone/feature_layouts.h"
#include "ui/layouts/iphone/layout_entry.h"

namespace ui::layouts::iphone::playerinfo {

Value statsLayout() {
    return {
        {"statsBg", box(0, 0, 0, 0, "center")},
        {"xpBar", box(4.5, -24, 77.5, 1.75, "center")},
        {"staminaBar", box(4.5, -6, 77.5, 1.75, "center")},
        {"manaBar", box(4.5, 12, 77.5, 1.75, "center")},
        {"healthBar", box(4.5, 30, 77.5, 1.75, "center")},
    };
}

}  // namespace ui::layouts::iphone::playerinfo
