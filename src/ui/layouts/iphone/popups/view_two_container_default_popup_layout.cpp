#include "ui/layouts/iphone/feature_layouts.h"
#include "ui/layouts/iphone/layout_entry.h"

namespace ui::layouts::iphone::popups {

Value twoContainerDefaultPopupLayout() {
    return {
        {"header", box(0, -100, 220, 25, "center")},
        {"containerLeft", box(-75, 10, 113, 157, "center")},
        {"containerRight", box(64, 10, 153, 157, "center")},
    };
}

}  // namespace ui::layouts::iphone::popups
