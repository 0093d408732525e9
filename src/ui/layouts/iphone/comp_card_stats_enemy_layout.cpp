#include "ui/layouts/iphone/card_layouts.h"
#include "ui/layouts/iphone/comp_card_stats_columns.h"
#include "ui/layouts/iphone/layout_entry.h"

namespace ui::layouts::iphone {

// The strip hangs from the card's top edge, every icon and text 9 points lower, and without the
// evolve line.
Value cardStatsEnemyLayout() {
    Value group = cardStatsColumns(9, false);
    group["statsArea"] = box(0, 3, 85, 31, "topCenter");
    group["grayLayer"] = box(0, 0, 85, 31, "topCenter");
    group["cardsOverlay"] = at(0, -2, "topCenter");
    group["xpBar"] = box(0, -27, 80, 4, "bottomCenter");
    group["xpIcon"] = at(-38, -27, "bottomCenter");
    return group;
}

}  // namespace ui::layouts::iphone
