/*
 * Stacks message, icon, text and OK button down the popup at -75, -10, 58 and 95 from the centre,
 * with the cancel button in the top right corner.
 */
#include "ui/layouts/iphone/component_layouts.h"
#include "ui/layouts/iphone/layout_entry.h"

namespace ui::layouts::iphone {

Value defaultPopupLayout() {
    return {
        {"container", box(0, 0, 280, 260, "center")},
        {"msg", box(0, -75, 220, 80, "center")},
        {"icon", box(0, -10, 80, 80, "center")},
        {"nextToIconText", box(0, 58, 0, 0, "center")},
        {"okBtn", box(0, 95, 0, 0, "center")},
        {"cancelBtn", box(-3, 3, 0, 0, "topRight")},
    };
}

}  // namespace ui::layouts::iphone
