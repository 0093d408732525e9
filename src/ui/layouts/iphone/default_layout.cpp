/*
 * Builds the general entries that are not tied to one widget: points at the anchors and boxes
 * sized from the screen or by fixed numbers.
 */
#include "ui/layouts/iphone/default_layout.h"

#include "pellux-ui-lib/layouts/layoutmanager.h"
#include "ui/layouts/iphone/layout_entry.h"

namespace ui::layouts::iphone {

Value defaultLayout() {
    const auto& manager = pellux::layouts::LayoutManager::getInstance();
    const double width = manager.screenWidth();
    const double height = manager.screenHeight();
    Value group = {
        {"center", box(0, 0, width, height, "center")},
        {"centerPoint", box(0, 0, 0, 0, "center")},
        // Without a parent the widget's own coordinates coincide with content coordinates.
        {"screen", box(-manager.metrics().contentWidth * 0.5, -manager.metrics().contentHeight * 0.5, width, height,
                         "center")},
        {"maskContainer", box(0, 0, 380, 300, "center")},
        {"fullScreen", box(0, 0, 250, 250, "center")},
        {"enemyTest", box(0, 0, 0.9 * width, 110, "center")},
    };
    // Each string serves as both the key and the anchor of a point of size 0. The centre is left
    // out because `center` already names the screen-sized box; its point is `centerPoint`.
    for (const char* anchor :
         {"topCenter", "bottomCenter", "centerLeft", "centerRight", "topLeft", "topRight", "bottomLeft", "bottomRight"})
        group[anchor] = box(0, 0, 0, 0, anchor);
    return group;
}

}  // namespace ui::layouts::iphone
