/*
 * Builds the popup for a finished league: the shared league frame, with the result texts, the
 * reward icon and the button for the next league merged in.
 */
#include "ui/layouts/iphone/comp_league_popup_frame.h"
#include "ui/layouts/iphone/fight_layouts.h"
#include "ui/layouts/iphone/layout_entry.h"

namespace ui::layouts::iphone {

// The popup spreads its reward icons across its width at the height of `rewardIconImg`.
Value leagueFinishPopupLayout() {
    // Here the header image gets height 0, and its -138 matches `topLeagueLbl`, so the two must
    // move together.
    Value group = leaguePopupFrame(-138, true, -100);
    group.update(Value{
        {"topLeagueLbl", box(0, -138, 276, 53, "center")},
        {"congratTextLbl", box(0, -97, 260, 53, "center")},
        {"leaguePassedLbl", box(0, -80, 260, 35, "center")},
        {"yourRankLbl", box(0, -55, 260, 35, "center")},
        {"rewardIconImg", box(-15, 0, 0, 0, "center")},
        {"enterNextLeagueTextLbl", box(0, 54, 200, 50, "center")},
        {"nextLeagueLbl", box(0, 84, 260, 35, "center")},
        {"enterLeagueBtn", box(0, 123, 0, 0, "center")},
    });
    return group;
}

}  // namespace ui::layouts::iphone
