#include "ui/layouts/iphone/feature_layouts.h"
#include "ui/layouts/iphone/layout_entry.h"

namespace ui::layouts::iphone::small {

// Experience, stamina, mana and health bars over the background image.
Value bigStatsLayout() {
    return {
        {"statsBg", box(0, 0, 0, 0, "center")},
        {"xpBar", box(6.25, -26.5, 80.5, 2.75, "center")},
        {"staminaBar", box(6.25, -6.5, 80.5, 2.75, "center")},
        {"manaBar", box(6.25, 13, 80.5, 2.75, "center")},
        {"healthBar", box(6.25, 34, 80.5, 2.75, "center")},
    };
}

}  // namespace ui::layouts::iphone::small
