/*
 * Places one text 40 above the bottom edge, four fifths of the screen wide: 384 on a screen of
 * 480.
 */
#include "pellux-ui-lib/layouts/layoutmanager.h"
#include "ui/layouts/iphone/component_layouts.h"
#include "ui/layouts/iphone/layout_entry.h"

namespace ui::layouts::iphone {

Value loadingDiashowLayout() {
    const double width = pellux::layouts::LayoutManager::getInstance().screenWidth();
    return {{"text", box(0, -40, 0.8 * width, 100, "bottomCenter")}};
}

}  // namespace ui::layouts::iphone
