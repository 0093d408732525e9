/*
 * Takes the shared columns unshifted and with the evolve line, then adds the pieces that differ
 * from the enemy strip: the background areas, the overlay and the experience bar with its icon.
 */
#include "ui/layouts/iphone/card_layouts.h"
#include "ui/layouts/iphone/comp_card_stats_columns.h"
#include "ui/layouts/iphone/layout_entry.h"

namespace ui::layouts::iphone {

// The strip stands on the card's bottom edge.
Value cardStatsLayout() {
    Value group = cardStatsColumns(0, true);
    group["statsArea"] = box(0, -5, 85, 31, "bottomCenter");
    group["grayLayer"] = box(0, 0, 85, 31, "center");
    group["cardsOverlay"] = at(0, 2, "bottomCenter");
    group["xpBar"] = box(0, -2, 80, 4, "bottomCenter");
    group["xpIcon"] = at(-38, -2, "bottomCenter");
    return group;
}

}  // namespace ui::layouts::iphone
