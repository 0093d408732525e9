/*
 * Builds the layout group of a screen with two slots, a price row and a button above a slider at
 * the bottom.
 */
#include "ui/layouts/iphone/layout_entry.h"
#include "ui/layouts/iphone/screen_layouts.h"
#include "ui/layouts/iphone/screen_patterns.h"

namespace ui::layouts::iphone {

Value enhanceSceneLayout() {
    // The slot labels sit 50 below their slots. The slider covers 37 to 242 above the bottom edge,
    // so `raceFilterStripe` at -242 lies on its top edge; move both together.
    return {
        {"mainContainer", fullScreen()},
        {"ornament", box(0, -190, 0, 0, "center")},
        {"ornament2", box(0, -10, 0, 0, "center")},
        {"stackSlot", box(-60, -110, 49, 64, "center")},
        {"slot", box(60, -110, 49, 64, "center")},
        {"consumeLabel", box(-60, -60, 120, 24, "center")},
        {"enhanceLabel", box(60, -60, 120, 24, "center")},
        {"enhancePriceLabel", at(10, -30, "center")},
        {"enhancePriceImg", at(-20, -30, "center")},
        {"enhanceButton", box(0, 10, 0, 0, "center")},
        {"raceFilterStripe", at(0, -242, "bottomCenter")},
        {"raceFilter", box(0, 0, 0, 0, "center")},
        {"slider", box(0, -37, 320, 205, "bottomCenter")},
    };
}

}  // namespace ui::layouts::iphone
