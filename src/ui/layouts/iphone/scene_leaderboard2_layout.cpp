/*
 * Builds the layout group of three tab buttons spaced 104 apart, 72 below the top edge, with an
 * ornament at 104.
 */
#include "ui/layouts/iphone/layout_entry.h"
#include "ui/layouts/iphone/screen_layouts.h"
#include "ui/layouts/iphone/screen_patterns.h"

namespace ui::layouts::iphone {

Value leaderboard2SceneLayout() {
    return {
        {"tabButton1", tabButton(-104, 72)},
        {"tabButton2", tabButton(0, 72)},
        {"tabButton3", tabButton(104, 72)},
        {"topBgOrnament", box(0, 104, 0, 0, "topCenter")},
    };
}

}  // namespace ui::layouts::iphone
