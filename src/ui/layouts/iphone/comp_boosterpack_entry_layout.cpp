/*
 * Puts the button where boosterBuyButton does, but without a touch area.
 */
#include "ui/layouts/iphone/component_layouts.h"
#include "ui/layouts/iphone/layout_entry.h"

namespace ui::layouts::iphone {

Value boosterpackEntryLayout() { return {{"openBoosterBtn", box(-67, -37, 0, 0, "bottomRight")}}; }

}  // namespace ui::layouts::iphone
