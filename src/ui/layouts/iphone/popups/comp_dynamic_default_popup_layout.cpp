#include "ui/layouts/iphone/feature_layouts.h"
#include "ui/layouts/iphone/layout_entry.h"

namespace ui::layouts::iphone::popups {

// The popup sizes itself to its content: most entries are starting values that it overwrites.
Value dynamicDefaultPopupLayout() {
    return {
        {"backgroundImg", box(0, 0, 280, 200, "center")},
        {"headerTxtLbl", box(0, -90, 260, 40, "center")},
        {"border", box(0, 0, 290, 210, "center")},
        {"headerBorder", box(0, -70, 280, 0, "center")},
        {"button", box(0, 80, 0, 0, "center")},
        {"foregroundClickCatcher", box(0, 0, 50, 50, "center")},
        {"closeXBtn", withCollider(box(140, -106, 0, 0, "center"), 65, 65)},
    };
}

}  // namespace ui::layouts::iphone::popups
