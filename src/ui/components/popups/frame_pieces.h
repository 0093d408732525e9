// The nine-slice frames the popups on the self-sizing frame dress themselves in: the promotion
// frame of the notices and the iron frame of the two-box popup's plates; and the frames of the
// game-service views: the large frame around a whole control and the small white one.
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
// The iron frame's inner fill.
inline constexpr const char* ironFill = "assets/gfx/hud/popupframe/mediumframe/ironframe_09.png";

}  // namespace ui::components::popups
