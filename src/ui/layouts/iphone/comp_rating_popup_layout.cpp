#include "ui/layouts/iphone/component_layouts.h"
#include "ui/layouts/iphone/layout_entry.h"

namespace ui::layouts::iphone {

// Yes on the right, no on the left, below the text.
Value ratingPopupLayout() {
    return {
        {"background", box(0, 0, 280, 245, "center")},
        {"ratingImg", at(0, -45, "center")},
        {"ratingTextLbl", box(0, 44, 210, 80, "center")},
        {"yesBtn", box(62, 91, 0, 0, "center")},
        {"noBtn", box(-62, 91, 80, 80, "center")},
    };
}

}  // namespace ui::layouts::iphone
