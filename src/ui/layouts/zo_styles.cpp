#include "ui/layouts/zo_styles.h"

#include "pellux-ui-lib/common/styles.h"
#include "ui/layouts/skin_styles.h"

namespace ui::layouts {

using pellux::common::color;

void loadZoStyles() {
    // Bright, saturated hues; a light grey for the common text colour.
    Value palette = sharedSkinColors();
    palette.update({
        {"green", color(0, 230, 0)},      {"yellow", color(255, 235, 0)},
        {"red", color(255, 0, 0)},        {"blue", color(0, 120, 255)},
        {"brightOrange", color(255, 150, 0)}, {"newGray", color(220, 220, 220)},
        {"xp", color(255, 200, 0)},       {"stamina", color(255, 130, 0)},
        {"mana", color(0, 160, 255)},     {"health", color(255, 40, 40)},
        {"playerGold", color(255, 210, 0)}, {"uncommon", color(0, 220, 0)},
        {"rare", color(0, 140, 255)},     {"heroic", color(200, 0, 255)},
        {"legendary", color(255, 160, 0)}, {"ultimate", color(255, 0, 0)},
    });
    pellux::common::Styles::getInstance().setStyles(buildSkinStyles(palette, 14), palette);
}

}  // namespace ui::layouts
