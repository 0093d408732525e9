/*
 * Places the Google screen's parts about the centre: a 315 x 330 border raised by 5 and
 * `googleView` 70 above the middle.
 */
#include "ui/layouts/iphone/feature_layouts.h"
#include "ui/layouts/iphone/layout_entry.h"

namespace ui::layouts::iphone::google {

Value googleControllerLayout() {
    return {
        {"background", box(0, 0, 0, 0, "center")},
        {"border", box(0, -5, 315, 330, "center")},
        {"googleView", box(0, -70, 0, 0, "center")},
    };
}

}  // namespace ui::layouts::iphone::google
