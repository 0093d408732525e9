/*
 * Stacks the rename popup around the centre: the popup 120 points above it, the name 20 below and
 * the button 60 below.
 */
#include "ui/layouts/iphone/component_layouts.h"
#include "ui/layouts/iphone/layout_entry.h"

namespace ui::layouts::iphone {

Value changeNameLayout() {
    return {
        {"popup", box(0, -120, 0, 0, "center")},
        {"changeNameButton", box(0, 60, 0, 0, "center")},
        {"nameLabel", box(0, 20, 260, 30, "center")},
    };
}

}  // namespace ui::layouts::iphone
