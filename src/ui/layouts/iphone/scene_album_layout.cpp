/*
 * Places the album's list below a header and a row of three tabs spaced 104 apart.
 */
#include "ui/layouts/iphone/layout_entry.h"
#include "ui/layouts/iphone/screen_layouts.h"
#include "ui/layouts/iphone/screen_patterns.h"

namespace ui::layouts::iphone {

namespace {

// All tabs share y 74, so a tab differs from its neighbours by x alone; `icnY` is added on top of
// what `tabButton` supplies.
Value iconTab(double x) {
    Value tab = tabButton(x, 74);
    tab["icnY"] = 2;
    return tab;
}

}  // namespace

Value albumSceneLayout() {
    return {
        {"mainContainer", fullScreen()},
        {"listContainer", box(-50, -30, 320, 0, "center")},
        {"rarityButton", iconTab(-104)},
        {"racesButton", iconTab(0)},
        {"piecesButton", iconTab(104)},
        {"topbg", headerBg()},
        {"topbgorna", headerOrnament()},
    };
}

}  // namespace ui::layouts::iphone
