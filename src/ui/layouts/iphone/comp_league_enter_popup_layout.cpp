/*
 * Builds the popup for entering a league by merging a column of texts and one button into the
 * shared league frame.
 */
#include "ui/layouts/iphone/comp_league_popup_frame.h"
#include "ui/layouts/iphone/fight_layouts.h"
#include "ui/layouts/iphone/layout_entry.h"

namespace ui::layouts::iphone {

Value leagueEnterPopupLayout() {
    // The header's -140 equals the y of `titleLbl`, which keeps the title centred on the header
    // image, so change both together.
    Value group = leaguePopupFrame(-140, false, -111);
    group.update(Value{
        {"titleLbl", box(0, -140, 276, 53, "center")},
        {"headlineTextLbl", box(0, -86, 260, 53, "center")},
        {"description1TextLbl", box(0, -44, 260, 60, "center")},
        {"description2TextLbl", box(0, 8, 260, 60, "center")},
        {"nextleagueTextLbl", box(0, 60, 260, 25, "center")},
        {"leaguetitleLbl", box(0, 80, 260, 35, "center")},
        {"enterLeagueBtn", box(0, 120, 0, 0, "center")},
    });
    return group;
}

}  // namespace ui::layouts::iphone
