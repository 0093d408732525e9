// The nine-slice frames the popups on the self-sizing frame dress themselves in: the promotion
// frame of the notices and the iron frame of the two-box popup's plates; the frames of the
// game-service views: the large frame around a whole control and the small white one; and the
// edgy iron frame of the social views.
#pragma once

#include <string>

#include "qvlib/value.h"

namespace ui::components::popups {

struct FramePieces {
    Value border;  // {horiTop, horiBottom, vertiLeft, vertiRight}
    Value corner;  // {topLeft, topRight, bottomLeft, bottomRight}
};

const FramePieces& promoFrame();
const FramePieces& ironFrame();
const FramePieces& largeFrame();
const FramePieces& smallWhiteFrame();
const FramePieces& edgyIronFrame();
// The iron frame's inner fill.
inline constexpr const char* ironFill = "assets/gfx/hud/popupframe/mediumframe/ironframe_09.png";
// The edgy iron frame's inner fill.
inline constexpr const char* edgyIronFill = "assets/gfx/hud/popupframe/edgy/ironframe_09.png";

}  // namespace ui::components::popups
