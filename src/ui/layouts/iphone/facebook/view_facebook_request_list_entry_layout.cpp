#include "ui/layouts/iphone/feature_layouts.h"
#include "ui/layouts/iphone/layout_entry.h"

namespace ui::layouts::iphone::facebook {

// One request: the sender's picture and texts, the accept button, and a reward column at x 110.
Value requestListEntryLayout() {
    return {
        {"border", box(0, 0, 300, 105, "center")},
        {"facebookProfilePicture", box(-120, -25, 43, 43, "center")},
        {"facebookProfilePictureBorder", box(-120, -25, 46, 46, "center")},
        {"facebookName", box(-10, -35, 150, 30, "center")},
        {"txtBodyLbl", box(-2, -5, 165, 45, "center")},
        {"acceptBtn", box(0, 32, 0, 0, "center")},
        {"rewardLbl", box(110, -35, 100, 30, "center")},
        {"rewardBorder", box(110, 5, 67, 75, "center")},
        {"rewardImg", box(110, 0, 0, 0, "center")},
        {"amountTxtWithBackground", box(110, 30, 0, 0, "center")},
    };
}

}  // namespace ui::layouts::iphone::facebook
