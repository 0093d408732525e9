#include "ui/layouts/iphone/fight_layouts.h"
#include "ui/layouts/iphone/layout_entry.h"

namespace ui::layouts::iphone {

// One opponent row: the strongest card at the left edge, name and three value rows (an icon and
// its label 20 points to the right), and the info and attack buttons at the right edge.
Value enemyEntryLayout() {
    return {
        {"characterImageContainer", box(0, 0, 0, 0, "centerLeft")},
        {"enemyStrengthFrame", box(5, 0, 0, 0, "centerLeft")},
        {"name", box(-65, -33, 0, 0, "center")},
        {"nameHelpLabel", box(35, -33, 0, 0, "center")},
        {"rankImage", box(-55, 0, 0, 0, "center")},
        {"rankLabel", box(-35, 0, 0, 0, "center")},
        {"hpImage", box(-55, 30, 0, 0, "center")},
        {"hpLabel", box(-35, 30, 0, 0, "center")},
        {"pvpPointsImage", box(-55, 48, 0, 0, "center")},
        {"pvpPointsLabel", box(-35, 48, 0, 0, "center")},
        {"infoButton", box(-80, 28, 0, 0, "centerRight")},
        {"attackButton", box(-10, 20, 0, 0, "centerRight")},
    };
}

}  // namespace ui::layouts::iphone
