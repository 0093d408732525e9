/*
 * Holds a single container of size 0 at the centre.
 */
#include "ui/layouts/iphone/component_layouts.h"
#include "ui/layouts/iphone/layout_entry.h"

namespace ui::layouts::iphone {

Value proxyLayout() { return {{"container", box(0, 0, 0, 0, "center")}}; }

}  // namespace ui::layouts::iphone
