/*
 * Centres the background and puts the scroll view 143 above the middle of the league info screen.
 */
#include "ui/layouts/iphone/feature_layouts.h"
#include "ui/layouts/iphone/layout_entry.h"

namespace ui::layouts::iphone::league::info {

Value leagueInfoControllerLayout() {
    return {{"scrollView", box(0, -143, 0, 0, "center")}, {"background", box(0, 0, 0, 0, "center")}};
}

}  // namespace ui::layouts::iphone::league::info
