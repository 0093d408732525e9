/*
 * Builds the layout group of a list screen with one tab, a strip for further entries under the
 * list, and header and footer images.
 */
#include "ui/layouts/iphone/layout_entry.h"
#include "ui/layouts/iphone/screen_layouts.h"
#include "ui/layouts/iphone/screen_patterns.h"

namespace ui::layouts::iphone {

Value leaderboardListSceneLayout() {
    // At a screen height of 480, `list` is 240: the entry stands at y -120 and `nextEntries` at
    // 128.
    const double list = realScreen().height - 240;
    return {
        {"mainContainer", fullScreen()},
        {"listContainer", listBox(-10, list, 12)},
        {"strengthEnemiesButton", tabButton(-80, 80)},
        {"enemyEntry", box(0, -list / 2, 310, 80, "center")},
        {"nextEntries", box(0, list / 2 + 8, 320, 44, "center")},
        {"topbg", headerBg()},
        {"topbgorna", headerOrnament()},
        {"bottombg", footerBg(92)},
        {"bottombgorna", footerOrnament(98)},
    };
}

}  // namespace ui::layouts::iphone
