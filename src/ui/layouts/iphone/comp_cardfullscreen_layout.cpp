/*
 * Places the parts of the fullscreen card viewer: the ability arrows are measured from the centre,
 * while the name bar, stats and buttons are mostly measured from the bottom. The left and right
 * arrows mirror each other around x 0.
 */
#include "ui/layouts/iphone/card_layouts.h"
#include "ui/layouts/iphone/layout_entry.h"

namespace ui::layouts::iphone {

namespace {

// Every arrow image of the fullscreen card is drawn three times as large.
constexpr double fullscreenArrowScale = 3;

// Scales first and then rotates the entry. The front arrow needs no turn and is therefore built
// without this helper.
Value arrow(double x, double y, const char* alignment, double rotation) {
    return rotated(imageScaled(at(x, y, alignment), fullscreenArrowScale), rotation);
}

}  // namespace

// `frameBox` takes the big stats box; the other entries are the viewer's own decoration.
Value cardFullscreenLayout() {
    // The card's overlays are centred 60 points above the middle, and the heal arrows share that
    // height, so moving the card means moving the arrows by the same amount. sellBtn and
    // assembleBtn have identical boxes, so only one of them can be shown at a time without
    // overlap.
    return {
        {"overlay", box(0, -60, 406, 225, "center")},
        {"infoOverlay", box(0, -60, 290, 300, "center")},
        {"fightFront", imageScaled(at(0, -215, "center"), fullscreenArrowScale)},
        {"fightFrontRight", arrow(120, -200, "center", 45)},
        {"fightFrontLeft", arrow(-120, -200, "center", -45)},
        {"healLeft", arrow(-140, -60, "center", -90)},
        {"healRight", arrow(140, -60, "center", 90)},
        {"magicLeft", arrow(-140, -20, "center", -90)},
        {"magicRight", arrow(140, -20, "center", 90)},
        {"inDeckRight", box(-10, -150, 23, 17, "centerRight")},
        {"frameBox", box(0, 0, 310, 135, "bottomCenter")},
        {"leftNameBg", at(-75, -140, "bottomCenter")},
        {"rightNameBg", [] {
             Value mirrored = at(75, -140, "bottomCenter");
             // A negative x scale flips the image, making the right half of the name bar a mirror
             // of the left one.
             mirrored["imgxscale"] = -1;
             return mirrored;
         }()},
        {"centerNameBg", at(0, -140, "bottomCenter")},
        {"atkIcon", box(-120, -100, 30, 30, "bottomCenter")},
        {"atkLabel", at(-77, -100, "bottomCenter")},
        {"hpIcon", box(-10, -100, 30, 30, "bottomCenter")},
        {"hpLabel", at(30, -100, "bottomCenter")},
        {"manaIcon", box(95, -100, 30, 30, "bottomCenter")},
        {"manaLabel", at(120, -100, "bottomCenter")},
        {"skillLabel", box(0, -52, 280, 40, "bottomCenter")},
        {"nameLabel", box(0, -142, 200, 24, "bottomCenter")},
        {"levelIcon", at(-130, -142, "bottomCenter")},
        {"xpBar", box(0, -128, 200, 6, "bottomCenter")},
        {"loupeBtn", box(-120, -6, 50, 50, "bottomCenter")},
        {"sellBtn", box(120, -6, 50, 50, "bottomCenter")},
        {"assembleBtn", box(120, -6, 50, 50, "bottomCenter")},
    };
}

}  // namespace ui::layouts::iphone
