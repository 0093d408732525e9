/*
 * Builds the card's name, rarity, race and experience entries, then adds the evolution points in a
 * loop.
 */
#include <string>

#include "kestrune.h"
#include "ui/layouts/iphone/card_layouts.h"
#include "ui/layouts/iphone/layout_entry.h"

namespace ui::layouts::iphone {

Value cardInfoLayout(bool kestrune) {
    Value group = {
        {"infoArea", box(0, 0, 90, 128, "center")},
        {"raceIcon", kestrune ? box(4, -6, 30, 30, "topRight") : box(6, -6.5, 30, 30, "topRight")},
        {"xpIcon", imageScaled(at(6, -6, "bottomLeft"), 0.33)},
        {"cardName", box(0, -57.5, 134, 20, "center")},
        {"rarityLbl", box(0, 50.5, 100, 20, "center")},
    };
    // The points run left to right towards the bottom right corner, 6 apart: x is -30 for point 1
    // and -6 for point 5.
    for (int point = 1; point <= 5; ++point)
        group["evolutionPoint" + std::to_string(point)] =
            imageScaled(box(-36 + 6 * point, -14, 0, 0, "bottomRight"), 0.2);
    return group;
}

// Asks for the skin on each call.
Value cardInfoLayout() { return cardInfoLayout(kestrune::enabled()); }

}  // namespace ui::layouts::iphone
