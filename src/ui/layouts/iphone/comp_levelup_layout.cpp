#include "ui/layouts/iphone/card_layouts.h"
#include "ui/layouts/iphone/layout_entry.h"

namespace ui::layouts::iphone {

// A reward column on the left and the attribute rows on the right, split by a turned separator.
Value levelUpLayout() {
    return {
        {"container", box(0, 0, 0, 0, "center")},
        {"title", box(0, -150, 282, 50, "center")},
        {"reachedLvlText", box(0, -112, 282, 24, "center")},
        {"autoLevelUpBtn", box(0, 150, 120, 40, "center")},
        {"slice", box(0, -92, 280, 4, "center")},
        {"vertiSlice", rotated(box(-40, 20, 200, 4, "center"), 90)},
        {"rewardsLabel", at(-92, -70, "center")},
        {"rewardImg", box(-92, -5, 72, 102, "center")},
        {"rewardCoinsLabel", at(-92, 65, "center")},
        {"rewardCoinsImg", box(-70, 100, 50, 50, "center")},
        {"assignLabel", at(40, -70, "center")},
        {"pointsLeft", at(80, -70, "center")},
        {"pointsLeftFixedLabel", at(100, -70, "center")},
        {"hpComp", box(40, -10, 0, 0, "center")},
        {"staminaComp", box(40, 30, 0, 0, "center")},
        {"manaComp", box(40, 70, 0, 0, "center")},
        // Also the place of the name input's cancel button.
        {"cancelBtnBg", box(12, -12, 0, 0, "topRight")},
    };
}

}  // namespace ui::layouts::iphone
