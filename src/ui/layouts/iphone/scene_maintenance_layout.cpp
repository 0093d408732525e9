/*
 * Builds the layout group of a screen with a title and a message around the centre.
 */
#include "ui/layouts/iphone/layout_entry.h"
#include "ui/layouts/iphone/screen_layouts.h"
#include "ui/layouts/iphone/screen_patterns.h"

namespace ui::layouts::iphone {

Value maintenanceSceneLayout() {
    // Leaves 15 free on either side: 290 wide on a 320 screen.
    const double width = realScreen().width - 30;
    return {
        {"mainContainer", fullScreen()},
        {"title", box(0, -160, width, 200, "center")},
        {"msg", box(0, 0, width, 200, "center")},
    };
}

}  // namespace ui::layouts::iphone
