/*
 * Splits the popup into two containers of equal height: the left spans x -131.5 to -18.5, the
 * right -12.5 to 140.5, leaving a gap of 6.
 */
#include "ui/layouts/iphone/feature_layouts.h"
#include "ui/layouts/iphone/layout_entry.h"

namespace ui::layouts::iphone::popups {

Value twoContainerDefaultPopupLayout() {
    return {
        {"header", box(0, 0, 220, 25, "center")},
        {"containerLeft", box(-75, 0, 113, 157, "center")},
        {"containerRight", box(64, 0, 153, 157, "center")},
    };
}

}  // namespace ui::layouts::iphone::popups
