/*
 * Supplies the entries that both league popups start from.
 */
#include "ui/layouts/iphone/comp_league_popup_frame.h"

#include "ui/layouts/iphone/layout_entry.h"

namespace ui::layouts::iphone {

Value leaguePopupFrame(double headerY, bool zeroHeightHeader, double ornamentY) {
    // The border spans y -170 to 160 and the background -117 to 153, which leaves 53 at the top
    // for the header.
    return {
        {"border", box(0, -5, 290, 330, "center")},
        {"background", box(0, 18, 276, 270, "center")},
        {"topLeagueImage", zeroHeightHeader ? box(0, headerY, 276, 0, "center") : wide(0, headerY, 276, "center")},
        {"borderTop", wide(0, ornamentY, 276, "center")},
        {"ratingTextLbl", box(0, 44, 276, 65, "center")},
    };
}

}  // namespace ui::layouts::iphone
