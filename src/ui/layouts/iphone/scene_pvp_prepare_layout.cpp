/*
 * Builds the layout group of the screen before a fight: the enemy's name and deck above the
 * centre, the player's label, deck and mana bar below it, between two ornaments 190 from the
 * centre.
 */
#include "ui/layouts/iphone/layout_entry.h"
#include "ui/layouts/iphone/screen_layouts.h"
#include "ui/layouts/iphone/screen_patterns.h"

namespace ui::layouts::iphone {

Value pvpPrepareSceneLayout() {
    // Built ahead of the table because `scale` has to be added to a finished box.
    Value manaIcon = box(-132, 148, 0, 0, "center");
    manaIcon["scale"] = 0.8;
    return {
        {"container", fullScreen()},
        {"ornament", box(0, -190, 0, 0, "center")},
        {"ornament2", box(0, 190, 0, 0, "center")},
        {"enemyName", box(0, -170, 260, 30, "center")},
        {"enemyDeck", box(0, -106, 320, 90, "center")},
        {"manaIcon", manaIcon},
        {"manabar", box(0, 150, 0, 0, "center")},
        // The player's name and deck stand between the attack button and the mana bar.
        {"playerDeckLabel", at(0, 30, "center")},
        {"playerDeck", box(0, 88, 320, 95, "center")},
        {"fightBossBtn", box(0, 0, 0, 0, "center")},
        {"startQuestBtnStripe", box(0, -30, 0, 0, "center")},
    };
}

}  // namespace ui::layouts::iphone
