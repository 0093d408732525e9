#include "pellux-ui-lib/layouts/layoutmanager.h"
#include "ui/layouts/iphone/component_layouts.h"
#include "ui/layouts/iphone/layout_entry.h"

namespace ui::layouts::iphone {

// A strip across the screen; the progress bar and the text share one place and show one at a time.
Value serverWaitLayout() {
    const double width = pellux::layouts::LayoutManager::getInstance().screenWidth();
    return {
        {"bg", box(0, 0, width, 60, "center")},
        {"progresBar", box(0, 40, 0, 0, "center")},
        {"customText", box(0, 40, 260, 30, "center")},
    };
}

}  // namespace ui::layouts::iphone
