/*
 * Places the parts of one history entry: the picture at the left edge, the buttons at the right.
 */
#include "ui/layouts/iphone/fight_layouts.h"
#include "ui/layouts/iphone/layout_entry.h"

namespace ui::layouts::iphone {

Value pvpHistoryEntryLayout() {
    // The four texts share x -65 from the centre while the rest count from the edges, so another
    // entry width changes the gaps between them.
    return {
        {"attackerIcon", box(-24, 30, 0, 0, "topRight")},
        {"characterImageContainer", box(0, 0, 72, 100, "centerLeft")},
        {"name", box(-65, -45, 0, 0, "center")},
        {"resultLabelData", box(-65, -15, 0, 0, "center")},
        {"dateLabelData", box(-65, 15, 0, 0, "center")},
        {"timeLabelData", box(-65, 40, 0, 0, "center")},
        {"infoButton", box(-80, 38, 0, 0, "centerRight")},
        {"attackButton", box(-10, 30, 0, 0, "centerRight")},
    };
}

}  // namespace ui::layouts::iphone
