#include "ui/layouts/iphone/layout_entry.h"
#include "ui/layouts/iphone/screen_layouts.h"
#include "ui/layouts/iphone/screen_patterns.h"

namespace ui::layouts::iphone {

// The mode buttons stand inside `modeStripe`: deck mode in the middle, training left, fusion right.
Value deckSceneLayout() {
    return {
        {"cardSlider", box(0, -37, realScreen().width, 205, "bottomCenter")},
        {"modeStripe", box(0, -242, 0, 0, "bottomCenter")},
        {"deckModeButton", box(0, 0, 0, 0, "center")},
        {"enhanceModeButton", box(-100, 0, 0, 0, "center")},
        {"evolveModeButton", box(100, 0, 0, 0, "center")},
        {"evolveModeButtonBadge", box(25, -14, 0, 0, "center")},
        {"ornament", box(0, -190, 0, 0, "center")},
        {"ornament2", box(0, -10, 0, 0, "center")},
    };
}

}  // namespace ui::layouts::iphone
