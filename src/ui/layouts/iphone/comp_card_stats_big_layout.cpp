/*
 * Lays out the large stats box: attack, health and mana along the top, buttons along the bottom
 * and the skill text above them. The three icon and label pairs use the same x offsets as
 * cardFullscreenLayout, which measures their height from the bottom instead, so a sideways shift
 * here needs the same one there to keep them matching.
 */
#include "ui/layouts/iphone/card_layouts.h"
#include "ui/layouts/iphone/layout_entry.h"

namespace ui::layouts::iphone {

Value cardStatsBigLayout() {
    return {
        {"zoomBtnLeft", box(70, -6, 50, 50, "bottomLeft")},
        {"zoomBtnCenter", box(0, -6, 50, 50, "bottomCenter")},
        // A card piece shows the complete button, a card the sell button, in the same corner.
        {"completeBtn", box(-70, -6, 50, 50, "bottomRight")},
        {"sellBtn", box(-70, -7, 50, 50, "bottomRight")},
        {"atkIcon", box(-120, 10, 30, 30, "topCenter")},
        {"atkLabel", at(-77, 14, "topCenter")},
        {"hpIcon", box(-10, 10, 30, 30, "topCenter")},
        {"hpLabel", at(30, 14, "topCenter")},
        {"manaIcon", box(95, 10, 30, 30, "topCenter")},
        {"manaLabel", at(120, 14, "topCenter")},
        {"skillLabel", box(0, -52, 280, 40, "bottomCenter")},
        {"gemIcon", box(-130, -20, 20, 20, "bottomRight")},
        {"completePrice", at(-150, -22, "bottomRight")},
        {"completeLabel", at(-70, -60, "bottomRight")},
    };
}

}  // namespace ui::layouts::iphone
