/*
 * Builds the layout group of a tabbed list screen with header and footer images. The list area
 * follows the real screen height, while the tabs, header and footer keep fixed offsets from their
 * edges.
 */
#include "ui/layouts/iphone/layout_entry.h"
#include "ui/layouts/iphone/screen_layouts.h"
#include "ui/layouts/iphone/screen_patterns.h"

namespace ui::layouts::iphone {

Value enemyListSceneLayout() {
    // Leaves 200 points outside the list. At a screen height of 480, `list` is 280, both list
    // boxes are 292 high and the entries stand at y -140.
    const double list = realScreen().height - 200;
    return {
        {"mainContainer", fullScreen()},
        {"listContainer", listBox(0, list, 12)},
        {"cardPieces", listBox(-70, list, 12)},
        {"strengthEnemiesButton", tabButton(-104, 80)},
        {"piecesButton", tabButton(0, 80)},
        {"historyEnemiesButton", tabButton(104, 80)},
        {"enemyEntry", box(0, -list / 2, 310, 110, "center")},
        {"enemyPiecesEntry", box(0, -list / 2, 310, 140, "center")},
        {"shopEntry", box(0, -list / 2, 310, 130, "center")},
        {"maskContainer", box(0, 0, 380, 300, "center")},
        {"topbg", headerBg()},
        {"topbgorna", headerOrnament()},
        {"bottombg", footerBg(92)},
        {"bottombgorna", footerOrnament(100)},
    };
}

}  // namespace ui::layouts::iphone
