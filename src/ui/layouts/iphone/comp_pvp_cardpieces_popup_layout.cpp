#include "ui/layouts/iphone/fight_layouts.h"
#include "ui/layouts/iphone/layout_entry.h"

namespace ui::layouts::iphone {

// The opponent's card and values on the left, the reroll and battle choices below.
Value pvpCardPiecesPopupLayout() {
    return {
        {"playerName", box(0, -120, 260, 30, "center")},
        {"cardImage", box(-70, -30, 90, 128, "center")},
        {"experience", at(50, -80, "center")},
        {"health", at(50, -50, "center")},
        {"mana", at(50, -20, "center")},
        {"stamina", at(50, 10, "center")},
        {"pvpMatchesWon", at(50, 40, "center")},
        {"rerollLabel", box(0, 70, 260, 25, "center")},
        {"rerollBtn", box(-80, 120, 0, 0, "center")},
        {"battleBtn", box(80, 120, 0, 0, "center")},
        {"cancelBtn", box(12, -12, 0, 0, "topRight")},
    };
}

}  // namespace ui::layouts::iphone
