#include "pellux-ui-lib/layouts/layoutmanager.h"
#include "ui/layouts/iphone/component_layouts.h"
#include "ui/layouts/iphone/layout_entry.h"

namespace ui::layouts::iphone {

// The finger keeps the bottom anchor it was drawn for, which puts it below the screen's bottom
// edge when placed on the screen.
Value tapHelperLayout() {
    const auto& manager = pellux::layouts::LayoutManager::getInstance();
    const double width = manager.screenWidth();
    const double height = manager.screenHeight();
    return {
        {"tapLabel", at(-10, -10, "bottomRight")},
        {"fingerBg", at(width * 0.5 - 67, height * 0.5 - 77, "bottomCenter")},
        {"fingerFg", at(width * 0.5 - 55, height * 0.5 - 67, "bottomCenter")},
    };
}

}  // namespace ui::layouts::iphone
