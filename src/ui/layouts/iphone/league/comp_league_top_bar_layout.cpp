#include "ui/layouts/iphone/feature_layouts.h"
#include "ui/layouts/iphone/layout_entry.h"

namespace ui::layouts::iphone::league {

// The league's name above its countdown, and the info button at the right end. The bar stands
// low enough below the status bar for the whole name to show.
Value topBarLayout() {
    return {
        {"background", box(0, 0, 0, 0, "center")},
        {"leagueLbl", box(0, -12, 200, 50, "center")},
        {"timerBackground", box(0, 22, 0, 0, "center")},
        {"leagueTimer", box(0, 22, 70, 30, "center")},
        {"infoBtn", box(137, -6, 0, 0, "center")},
    };
}

}  // namespace ui::layouts::iphone::league
