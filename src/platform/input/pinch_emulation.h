// Two-finger pinches from a mouse, for use at a desk: with the modifier held, a drag moves
// finger 1 under the cursor and a second finger mirrored about where the press began, so that
// dragging away from that point spreads the fingers; a wheel step is a short pinch about the
// cursor (up spreads, down closes). Everything reaches the input layer as ordinary touches, so
// the fingers count only while multitouch is on.
#pragma once

#include "platform/display/events.h"
#include "platform/draw/geometry.h"

namespace platform::input {

class PinchEmulation {
public:
    static constexpr int mouseId = 1;
    static constexpr int mirrorId = 2;
    static constexpr int wheelIds[2] = {3, 4};
    static constexpr double wheelHalfSpan = 40;  // content units from the cursor to each finger
    static constexpr double wheelStepFactor = 1.1;

    // One mouse event of the left button at a content point.
    void mouse(display::TouchPhase phase, draw::Point at, bool modifier);
    // `steps` wheel notches at the cursor.
    void wheel(draw::Point cursor, double steps);

private:
    bool mirroring_ = false;
    draw::Point origin_;
};

}  // namespace platform::input
