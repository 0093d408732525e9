#include "ui/layouts/iphone/feature_layouts.h"
#include "ui/layouts/iphone/layout_entry.h"

namespace ui::layouts::iphone::popups {

// The rewards are laid out as rows inside the band `rewardBoundaries`, which the popup only reads.
Value promotionPopupLayout() {
    Value band = box(0, -2, 250, 168, "center");
    band["offsetTop"] = 5;
    band["offsetBottom"] = 5;
    band["gapSize"] = 2;
    return {
        {"promotionBackground", box(0, 0, 0, 0, "center")},
        {"headlineLbl", box(0, -123, 260, 55, "center")},
        {"rewardBoundaries", band},
        {"rewardIcons", box(-96, 0, 70, 70, "center")},
        {"rewardLabel", box(31, 0, 177, 70, "center")},
        {"okayBtn", box(0, 112, 0, 0, "center")},
        {"cancelBtn", withCollider(box(138, -145, 0, 0, "center"), 65, 65)},
    };
}

}  // namespace ui::layouts::iphone::popups
