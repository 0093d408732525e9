/*
 * Returns the real screen size with two fixed bar heights. The size is read again at each call, so
 * nothing here goes stale.
 */
#include "ui/layouts/layout_constants.h"

#include "pellux-ui-lib/layouts/layoutmanager.h"

namespace ui::layouts {

Value layoutConstants() {
    const auto& manager = pellux::layouts::LayoutManager::getInstance();
    return {{"realScreenW", manager.screenWidth()},
            {"realScreenH", manager.screenHeight()},
            {"menuBarVisibleHeight", 56},
            {"statusBarVisibleHeight", 56}};
}

}  // namespace ui::layouts
