/*
 * Arranges the player screen's views about the centre, with the best card on the left and the
 * stats above the progress rows on the right. The badge sits 15 right of and 10 above
 * `changenNameBtn`, so move the two together.
 */
#include "ui/layouts/iphone/feature_layouts.h"
#include "ui/layouts/iphone/layout_entry.h"

namespace ui::layouts::iphone::playerinfo {

Value playerInfoControllerLayout() {
    return {
        {"background", box(0, 0, 0, 0, "center")},
        {"playerView", box(0, -110, 0, 0, "center")},
        {"changenNameBtn", box(110, -140, 0, 0, "center")},
        {"bestCardView", box(-80, 20, 0, 0, "center")},
        {"playerStatsView", box(60, 0, 0, 0, "center")},
        {"playerProgressView", box(60, 60, 0, 0, "center")},
        {"buttonBarView", box(0, 140, 0, 0, "center")},
        {"changeNameBadge", box(125, -150, 0, 0, "center")},
        {"border", box(0, -5, 315, 330, "center")},
    };
}

}  // namespace ui::layouts::iphone::playerinfo
