#include "ui/layouts/iphone/feature_layouts.h"
#include "ui/layouts/iphone/layout_entry.h"

namespace ui::layouts::iphone::facebook::popups {

// `headerLabelLayout` is handed to the two-container popup for its header.
Value facebookPopupLayout() {
    return {
        {"textRightLbl", box(0, -24, 145, 100, "center")},
        {"rightFacebookBtn", box(0, 51, 0, 0, "center")},
        {"headerLabelLayout", box(0, 0, 220, 30, "center")},
    };
}

}  // namespace ui::layouts::iphone::facebook::popups
