/*
 * Builds the layout group of a screen with two ornaments, two banners and a pair of icon buttons,
 * all offset from the centre and independent of the screen size.
 */
#include "ui/layouts/iphone/layout_entry.h"
#include "ui/layouts/iphone/screen_layouts.h"
#include "ui/layouts/iphone/screen_patterns.h"

namespace ui::layouts::iphone {

namespace {

Value iconButton(double x, double y) {
    Value button = box(x, y, 0, 0, "center");
    // `box` has no argument for this key, so it is added to the finished entry.
    button["icnY"] = 5;
    return button;
}

}  // namespace

Value homeSceneLayout() {
    return {
        {"ornament", box(0, -190, 0, 0, "center")},
        {"ornament2", box(0, 150, 0, 0, "center")},
        {"bannerSmall", box(0, -120, 0, 0, "center")},
        {"bannerBig", box(0, -20, 0, 0, "center")},
        {"leaderboardButton", iconButton(-70, 100)},
        {"albumButton", iconButton(70, 100)},
    };
}

}  // namespace ui::layouts::iphone
