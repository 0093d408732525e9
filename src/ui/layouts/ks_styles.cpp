/*
 * Extends the shared colours with this skin's own, builds the style table from the result and
 * installs both together.
 */
#include "ui/layouts/ks_styles.h"

#include "pellux-ui-lib/common/styles.h"
#include "ui/layouts/skin_styles.h"

namespace ui::layouts {

using pellux::common::color;

void loadKsStyles() {
    // Muted hues; mana is the blue, health the green and xp the yellow.
    Value palette = sharedSkinColors();
    // Named because each of the three fills two keys: changing `yellow` changes `xp` as well.
    const Value blue = color(60, 110, 200);
    const Value green = color(80, 160, 90);
    const Value yellow = color(220, 190, 90);
    // Must come before `buildSkinStyles`, which looks up names such as `newGray`, `red` and
    // `playerGold` that the shared colours lack.
    palette.update({
        {"green", green},           {"yellow", yellow},
        {"red", color(190, 60, 55)}, {"blue", blue},
        {"brightOrange", color(220, 140, 60)}, {"newGray", color(170, 185, 200)},
        {"xp", yellow},             {"stamina", color(200, 150, 70)},
        {"mana", blue},             {"health", green},
        {"playerGold", color(215, 180, 100)},  {"uncommon", color(110, 170, 110)},
        {"rare", color(90, 130, 190)}, {"heroic", color(150, 100, 180)},
        {"legendary", color(210, 150, 60)}, {"ultimate", color(0, 0, 255)},
    });
    // The 12 sizes only `poolSizeLabel`.
    pellux::common::Styles::getInstance().setStyles(buildSkinStyles(palette, 12), palette);
}

}  // namespace ui::layouts
