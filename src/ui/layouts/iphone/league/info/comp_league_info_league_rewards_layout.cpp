#include "ui/layouts/iphone/feature_layouts.h"
#include "ui/layouts/iphone/layout_entry.h"

namespace ui::layouts::iphone::league::info {

// Rows of a rank and its reward, 25 apart; the panel takes its frame from the rules panel.
Value leagueRewardsLayout() {
    return {
        {"header", box(0, -110, 0, 0, "center")},
        {"border", box(0, 0, 307, 280, "center")},
        {"pricesTextBodyContainer", box(0, 0, 280, 240, "center")},
        {"txtLeftLbl", box(-115, 0, 60, 35, "center")},
        {"txtRightLbl", box(30, 0, 240, 35, "center")},
    };
}

}  // namespace ui::layouts::iphone::league::info
