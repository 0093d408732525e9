#include "ui/layouts/iphone/feature_layouts.h"
#include "ui/layouts/iphone/layout_entry.h"

namespace ui::layouts::iphone::gamecenter {

// Achievements on the left, leaderboards on the right, and a row of four debug-build buttons.
Value gameCenterControllerLayout() {
    return {
        {"border", box(0, -8, 293, 160, "center")},
        {"background", box(0, -8, 289, 156, "center")},
        {"leaderBoardBtn", box(87, 25, 0, 0, "center")},
        {"leaderBoardLbl", box(87, -15, 70, 20, "center")},
        {"achievementsBtn", box(-87, 25, 0, 0, "center")},
        {"achievementsLbl", box(-87, -15, 70, 20, "center")},
        {"cheatBtn1", box(-87, 105, 0, 0, "center")},
        {"cheatBtn2", box(-30, 105, 0, 0, "center")},
        {"cheatBtn3", box(30, 105, 0, 0, "center")},
        {"cheatBtn4", box(87, 105, 0, 0, "center")},
    };
}

}  // namespace ui::layouts::iphone::gamecenter
