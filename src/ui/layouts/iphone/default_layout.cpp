#include "ui/layouts/iphone/default_layout.h"

#include "pellux-ui-lib/layouts/layoutmanager.h"

namespace ui::layouts::iphone {

namespace {

Value entry(double x, double y, double width, double height, const char* alignment) {
    return {{"x", x}, {"y", y}, {"width", width}, {"height", height}, {"alignment", alignment}};
}

}  // namespace

Value defaultLayout() {
    const auto& manager = pellux::layouts::LayoutManager::getInstance();
    const double width = manager.screenWidth();
    const double height = manager.screenHeight();
    Value group = {
        {"center", entry(0, 0, width, height, "center")},
        {"centerPoint", entry(0, 0, 0, 0, "center")},
        // Without a parent the widget's own coordinates coincide with content coordinates.
        {"screen", entry(-manager.metrics().contentWidth * 0.5, -manager.metrics().contentHeight * 0.5, width, height,
                         "center")},
        {"maskContainer", entry(0, 0, 380, 300, "center")},
        {"fullScreen", entry(0, 0, 250, 250, "center")},
        {"enemyTest", entry(0, 0, 0.9 * width, 110, "center")},
    };
    for (const char* anchor :
         {"topCenter", "bottomCenter", "centerLeft", "centerRight", "topLeft", "topRight", "bottomLeft", "bottomRight"})
        group[anchor] = entry(0, 0, 0, 0, anchor);
    return group;
}

}  // namespace ui::layouts::iphone
