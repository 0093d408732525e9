/*
 * Builds the layout group of a shop screen: three tabs over two list areas that share a centre,
 * with header and footer images around them.
 */
#include "ui/layouts/iphone/layout_entry.h"
#include "ui/layouts/iphone/screen_layouts.h"
#include "ui/layouts/iphone/screen_patterns.h"

namespace ui::layouts::iphone {

Value shopSceneLayout() {
    const RealScreen screen = realScreen();
    // At 320 x 480 `list` is 280: the two list boxes are 380 and 480 high, and the entry is 310
    // wide at y -140.
    const double list = screen.height - 200;
    return {
        {"mainContainer", fullScreen()},
        {"spawnCardContainer", fullScreen()},
        {"listContainer", listBox(0, list, 100)},
        {"listContainerSliced", listBox(0, list, 200)},
        {"cardPackButton", tabButton(-104, 80)},
        {"potionButton", tabButton(0, 80)},
        {"gemButton", tabButton(104, 80)},
        {"shopEntry", box(0, -list / 2, screen.width - 10, 130, "center")},
        {"maskContainer", box(0, 0, 380, 300, "center")},
        {"topbg", headerBg()},
        {"topbgorna", headerOrnament()},
        {"bottombg", footerBg(80)},
        {"bottombgorna", footerOrnament(10)},
    };
}

}  // namespace ui::layouts::iphone
