/*
 * Places the image 100 to the left of the centre, with size 0.
 */
#include "ui/layouts/iphone/fight_layouts.h"
#include "ui/layouts/iphone/layout_entry.h"

namespace ui::layouts::iphone {

Value pvpResultCardEntryLayout() { return {{"image", box(-100, 0, 0, 0, "center")}}; }

}  // namespace ui::layouts::iphone
