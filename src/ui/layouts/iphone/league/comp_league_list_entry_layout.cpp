#include "ui/layouts/iphone/feature_layouts.h"
#include "ui/layouts/iphone/layout_entry.h"

namespace ui::layouts::iphone::league {

// One ranking row: rank, picture and name, then points and one or two rewards on the lower line,
// each amount right of its icon and the two rewards clear of the fight button.
Value leagueListEntryLayout() {
    return {
        {"background", box(0, 0, 310, 50, "center")},
        {"rankLbl", box(-134, 0, 35, 40, "center")},
        {"playerImg", box(-95, 0, 41, 41, "center")},
        {"playerImageBorder", box(-95, 0, 43, 43, "center")},
        {"userNameLbl", box(20, -10, 175, 24, "center")},
        {"pvpPointsImg", box(-55, 7, 0, 0, "center")},
        {"pvpPointsLbl", box(-25, 6, 40, 22, "center")},
        {"rewardImg", box(43, 7, 0, 0, "center")},
        {"rewardAmmountLbl", box(80, 6, 35, 22, "center")},
        {"rewardOneImg", box(29, 7, 0, 0, "center")},
        {"rewardOneAmmountLbl", box(50, 6, 20, 22, "center")},
        {"rewardTwoImg", box(68, 7, 0, 0, "center")},
        {"rewardTwoAmmountLbl", box(90, 6, 20, 22, "center")},
        {"fightBtn", box(128, 0, 0, 0, "center")},
        {"rewardHelpLabel", box(55, 6, 0, 0, "center")},
    };
}

}  // namespace ui::layouts::iphone::league
