/*
 * Places the album's list container 98 points left of and 60 above the centre.
 */
#include "ui/layouts/iphone/card_layouts.h"
#include "ui/layouts/iphone/layout_entry.h"

namespace ui::layouts::iphone {

Value albumLayout() { return {{"listContainer", box(-98, -60, 0, 0, "center")}}; }

}  // namespace ui::layouts::iphone
