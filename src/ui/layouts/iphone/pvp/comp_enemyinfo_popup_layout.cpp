/*
 * Lays out the enemy popup in three bands: picture and name on top, card and stats inside the
 * inner border, buttons below. The inner border spans y -72.5 to 72.5, and the picture's frame
 * ends just above it at -74.
 */
#include "ui/layouts/iphone/feature_layouts.h"
#include "ui/layouts/iphone/layout_entry.h"

namespace ui::layouts::iphone::pvp {

Value enemyInfoPopupLayout() {
    // The picture and its border share one centre, so 45 against 43 leaves a rim of 1 on each
    // side. Each caption shares its y with its number.
    return {
        {"background", box(0, 0, 0, 0, "center")},
        {"popup", box(0, 0, 297, 297, "center")},
        {"playerCard", box(-71, 0, 0, 0, "center")},
        {"playerStats", box(55, -18, 0, 0, "center")},
        {"playerProfilePicture", box(-105, -96.5, 43, 43, "center")},
        {"playerProfilePictureBorder", box(-105, -96.5, 45, 45, "center")},
        {"nextEnemyBtn", box(-72, 96, 0, 0, "center")},
        {"rerollLabel", box(-72, 127, 127, 25, "center")},
        {"fightBtn", box(81, 101.5, 0, 0, "center")},
        {"innerBorder", box(0, 0, 260, 145, "center")},
        {"playerNameLbl", box(20, -96.5, 180, 30, "center")},
        {"questLbl", box(32, 36, 100, 25, "center")},
        {"fightsLbl", box(32, 54, 100, 25, "center")},
        {"playerQuestAmountLbl", box(98, 36, 35, 22, "center")},
        {"playerWonFightsLbl", box(98, 54, 35, 22, "center")},
    };
}

}  // namespace ui::layouts::iphone::pvp
