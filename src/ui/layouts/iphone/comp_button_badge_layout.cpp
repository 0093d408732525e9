/*
 * Centres the badge's background and its 50 x 30 label on the same point.
 */
#include "ui/layouts/iphone/component_layouts.h"
#include "ui/layouts/iphone/layout_entry.h"

namespace ui::layouts::iphone {

Value buttonBadgeLayout() {
    return {{"badgeBackround", at(0, 0, "center")}, {"badgeLabel", box(0, 0, 50, 30, "center")}};
}

}  // namespace ui::layouts::iphone
