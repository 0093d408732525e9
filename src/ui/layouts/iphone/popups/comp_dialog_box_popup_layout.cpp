#include "ui/layouts/iphone/feature_layouts.h"
#include "ui/layouts/iphone/layout_entry.h"

namespace ui::layouts::iphone::popups {

// A framed dialog; with only a yes button the dialog moves `yesBtn` to the middle.
Value dialogBoxPopupLayout() {
    return {
        {"background", box(0, 0, 0, 0, "center")},
        {"border", box(0, 0, 297, 297, "center")},
        {"noBtn", box(-64, 105, 0, 0, "center")},
        {"yesBtn", box(64, 105, 0, 0, "center")},
        {"closeBtn", withCollider(box(139, -137, 0, 0, "center"), 65, 65)},
        {"headlineLbl", box(0, -105, 276, 53, "center")},
        {"textBodyLbl", box(0, 2, 240, 160, "center")},
    };
}

}  // namespace ui::layouts::iphone::popups
