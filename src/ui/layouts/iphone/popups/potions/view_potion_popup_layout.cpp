#include "ui/layouts/iphone/feature_layouts.h"
#include "ui/layouts/iphone/layout_entry.h"

namespace ui::layouts::iphone::popups::potions {

// The text and the okay button fill the right-hand container, the potion its left-hand one.
Value potionPopupLayout() {
    return {
        {"textRightLbl", box(0, -24, 145, 100, "center")},
        {"okayBtn", box(0, 51, 0, 0, "center")},
        {"potionImg", box(0, -15, 0, 0, "center")},
        {"potionAmountWithBorder", box(0, 55, 0, 0, "center")},
    };
}

}  // namespace ui::layouts::iphone::popups::potions
