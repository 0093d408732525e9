/*
 * Places the friend's name in a box reaching from x 30 to x 110, right of the centre.
 */
#include "ui/layouts/iphone/feature_layouts.h"
#include "ui/layouts/iphone/layout_entry.h"

namespace ui::layouts::iphone::facebook::popups {

Value inviteFriendsControllerLayout() { return {{"nameLbl", box(70, 0, 80, 30, "center")}}; }

}  // namespace ui::layouts::iphone::facebook::popups
