/*
 * Builds the layout group of a single sizeless banner, 95 below the top edge.
 */
#include "ui/layouts/iphone/layout_entry.h"
#include "ui/layouts/iphone/screen_layouts.h"
#include "ui/layouts/iphone/screen_patterns.h"

namespace ui::layouts::iphone {

Value premiumshopSceneLayout() { return {{"shopBanner", box(0, 95, 0, 0, "topCenter")}}; }

}  // namespace ui::layouts::iphone
