/*
 * Gives the marker of the progress bar a place 4 below the centre.
 */
#include "ui/layouts/iphone/component_layouts.h"
#include "ui/layouts/iphone/layout_entry.h"

namespace ui::layouts::iphone {

Value progressbarLayout() { return {{"marker", at(0, 4, "center")}}; }

}  // namespace ui::layouts::iphone
