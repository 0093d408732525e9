#include "ui/layouts/iphone/layout_entry.h"
#include "ui/layouts/iphone/screen_layouts.h"
#include "ui/layouts/layout_constants.h"

namespace ui::layouts::iphone {

// The list starts 10 below the HUD's status bar.
Value landingpageSceneLayout() {
    const double below = layoutConstants()["statusBarVisibleHeight"].get<double>() + 10;
    return {{"listContainer", box(0, below, 320, 0, "topCenter")}};
}

}  // namespace ui::layouts::iphone
