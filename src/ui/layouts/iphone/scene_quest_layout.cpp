#include "ui/layouts/iphone/layout_entry.h"
#include "ui/layouts/iphone/screen_layouts.h"
#include "ui/layouts/iphone/screen_patterns.h"

namespace ui::layouts::iphone {

Value questSceneLayout() {
    return {
        {"center", fullScreen()},
        {"bgImage", fullScreen()},
        {"minideck", box(0, -80, 0, 0, "bottomCenter")},
        {"clickArea", box(0, 0, realScreen().width, 0, "center")},
        {"rewardContainer", box(0, 0, 2, 2, "center")},
        // Reward cards and the victory, defeat and draw animations appear here.
        {"spawnCard", box(0, -20, 0, 0, "center")},
        {"bossDeck", box(0, -100, 320, 95, "center")},
        {"playerDeck", box(0, 100, 320, 95, "center")},
        {"bossCard", box(0, -20, 0, 0, "center")},
        {"bossTitle", box(0, -135, 220, 30, "center")},
        {"bossText", box(0, 95, 230, 30, "center")},
        // The Attack button stands in the gap between the two decks, clear of both HUD bars.
        {"startFightBtn", box(0, 0, 0, 0, "center")},
    };
}

}  // namespace ui::layouts::iphone
