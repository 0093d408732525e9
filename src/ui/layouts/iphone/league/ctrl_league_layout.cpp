/*
 * Hangs the top bar 87 below the top edge, whatever the screen height, while the list sits 40
 * below the centre.
 */
#include "ui/layouts/iphone/feature_layouts.h"
#include "ui/layouts/iphone/layout_entry.h"

namespace ui::layouts::iphone::league {

Value leagueControllerLayout() {
    return {
        {"background", box(0, 0, 0, 0, "center")},
        {"leagueList", box(0, 40, 0, 0, "center")},
        {"topBar", box(0, 87, 0, 0, "topCenter")},
    };
}

}  // namespace ui::layouts::iphone::league
