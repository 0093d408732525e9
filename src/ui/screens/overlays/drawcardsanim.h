// The overlay that plays a booster draw of the params' `cards` (card records in draw order),
// from the booster's card stack at `stackPosition` {x, y, dx, dy} when given. It feeds the effect
// one card per "readyForCard", the last one as the end of the draw, closes on "drawCardsDone" and
// runs the opener's "callback" once when it leaves. The back key is left to the screen below.
#pragma once

namespace ui::screens::overlays::drawcardsanim {

constexpr const char* overlayPath = "ui.screens.overlays.drawcardsanim";

void registerOverlay();

}  // namespace ui::screens::overlays::drawcardsanim
