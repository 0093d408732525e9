/*
 * Builds the layout group of a fixed 320 x 480 content box, whatever the real screen size.
 */
#include "ui/layouts/iphone/controller_layouts.h"
#include "ui/layouts/iphone/layout_entry.h"

namespace ui::layouts::iphone {

Value fullscreenViewLayout() {
    return {{"content", box(0, 0, 320, 480, "center")}, {"picCenter", box(0, 0, 0, 0, "center")}};
}

}  // namespace ui::layouts::iphone
