/*
 * Builds the layout group of two components that both fill the real screen, plus a badge 119 below
 * the centre.
 */
#include "ui/layouts/iphone/layout_entry.h"
#include "ui/layouts/iphone/screen_layouts.h"
#include "ui/layouts/iphone/screen_patterns.h"

namespace ui::layouts::iphone {

Value playerinfoSceneLayout() {
    return {
        {"playerInfoComp", fullScreen()},
        {"enemyInfoComp", fullScreen()},
        {"changeNameBadge", box(0, 119, 0, 0, "center")},
    };
}

}  // namespace ui::layouts::iphone
