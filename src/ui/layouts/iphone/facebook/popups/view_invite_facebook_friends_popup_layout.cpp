#include "ui/layouts/iphone/feature_layouts.h"
#include "ui/layouts/iphone/layout_entry.h"

namespace ui::layouts::iphone::facebook::popups {

// The view resizes `header` around the reward text.
Value inviteFriendsPopupLayout() {
    return {{"rewardTextLbl", box(0, 0, 230, 80, "center")}, {"header", box(0, -50, 220, 25, "center")}};
}

}  // namespace ui::layouts::iphone::facebook::popups
