#include "ui/layouts/iphone/feature_layouts.h"
#include "ui/layouts/iphone/layout_entry.h"

namespace ui::layouts::iphone::google {

// The sign-in and sign-out buttons share one point; the component shows one at a time.
Value googleLayout() {
    return {
        {"border", box(0, -8, 293, 160, "center")},
        {"googleBackground", box(0, -8, 289, 156, "center")},
        {"googleTextBodyLbl", box(42, -45, 155, 60, "center")},
        {"googleLoginBtn", box(-89, -45, 0, 0, "center")},
        {"googleLogoutBtn", box(-89, -45, 0, 0, "center")},
        {"googleLeaderBoardBtn", box(87, 25, 0, 0, "center")},
        {"googleAchievementsBtn", box(-87, 25, 0, 0, "center")},
    };
}

}  // namespace ui::layouts::iphone::google
