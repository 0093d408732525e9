/*
 * Places the parts of the player card at fixed offsets from the centre, so the card does not adapt
 * to the screen size.
 */
#include "ui/layouts/iphone/component_layouts.h"
#include "ui/layouts/iphone/layout_entry.h"

namespace ui::layouts::iphone {

// The player card: portrait and ornaments at the top, value icons and labels, and three buttons.
Value playerInfoLayout() {
    // Icons and value labels share their y values in steps of 30, which keeps each label level
    // with its icon. The labels' left edge is at 20 - 100 = -80, 30 to the right of the icons' x.
    return {
        {"imageContainer", box(0, -120, 90, 128, "center")},
        {"ornament", at(0, -190, "center")},
        {"ornament2", at(0, -45, "center")},
        {"bestCardLabel", box(0, -30, 260, 24, "center")},
        {"xpIcon", at(-110, 0, "center")},
        {"stamIcon", at(-110, 30, "center")},
        {"manaIcon", at(-110, 60, "center")},
        {"healthIcon", at(-110, 90, "center")},
        {"questLabel", box(20, 0, 200, 24, "center")},
        {"cardPoolLabel", box(20, 30, 200, 24, "center")},
        {"pvpRatioLabel", box(20, 60, 200, 24, "center")},
        {"feedbackBtn", box(-100, 150, 0, 0, "center")},
        {"settingsBtn", box(0, 150, 0, 0, "center")},
        {"animationTestBtn", box(100, 150, 0, 0, "center")},
    };
}

}  // namespace ui::layouts::iphone
