#include "ui/layouts/iphone/feature_layouts.h"
#include "ui/layouts/iphone/layout_entry.h"

namespace ui::layouts::iphone::tutorialv3 {

// The message frame is centred on a position point: 5 above the bottom edge by default, 70 above it
// (clear of the menu bar) for the step position "bottom_menu".
Value tutorialTextLayout() {
    return {
        {"centerPosition", box(0, 0, 0, 0, "center")},
        {"topPosition", box(0, 52.5, 0, 0, "topCenter")},
        {"bottomPosition", box(0, -52.5, 0, 0, "bottomCenter")},
        {"bottomMenuPosition", box(0, -117.5, 0, 0, "bottomCenter")},
        {"tutorialMsgBoxFrame", box(0, 0, 290, 95, "center")},
        {"tutorialMsgBox", box(35, 0, 200, 90, "center")},
        {"tutorialMsgBoxNoCharacter", box(0, 0, 260, 90, "center")},
        {"characterGoodBottom", box(30, 10, 0, 0, "topLeft")},
    };
}

}  // namespace ui::layouts::iphone::tutorialv3
