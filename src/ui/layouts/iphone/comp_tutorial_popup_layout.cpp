#include "pellux-ui-lib/layouts/layoutmanager.h"
#include "ui/layouts/iphone/component_layouts.h"
#include "ui/layouts/iphone/layout_entry.h"

namespace ui::layouts::iphone {

// The good character stands on the left, the bad one on the right.
Value tutorialPopupLayout() {
    const double width = pellux::layouts::LayoutManager::getInstance().screenWidth();
    return {
        {"container", box(0, 0, 0, 0, "center")},
        {"msg", box(0, 40, 0.8 * width, 65, "center")},
        {"character_good", at(-90, -28, "center")},
        {"character_bad", at(90, -28, "center")},
        {"okBtn", box(0, 100, 0, 0, "center")},
        {"cancelBtn", withCollider(box(-3, 3, 0, 0, "topRight"), 65, 65)},
    };
}

}  // namespace ui::layouts::iphone
