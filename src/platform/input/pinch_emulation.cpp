/*
 * Feeds `Input::touch` with one or two made-up fingers. A drag keeps its pivot and mirroring flag
 * from press to release, whereas a wheel step plays a complete two-finger touch within one call.
 */
#include "platform/input/pinch_emulation.h"

#include <cmath>

#include "platform/input/input.h"

namespace platform::input {

using display::TouchPhase;

void PinchEmulation::mouse(TouchPhase phase, draw::Point at, bool modifier) {
    auto& input = Input::getInstance();
    if (phase == TouchPhase::began) {
        // The modifier is read only at the press, so releasing it mid-drag cannot leave the mirror
        // finger without its end.
        mirroring_ = modifier;
        origin_ = at;
    }
    input.touch(mouseId, phase, at.x, at.y);
    // With the press at (100, 100) and the cursor at (130, 90), the mirror finger is at (70, 110).
    if (mirroring_) input.touch(mirrorId, phase, 2 * origin_.x - at.x, 2 * origin_.y - at.y);
    if (phase == TouchPhase::ended || phase == TouchPhase::cancelled) mirroring_ = false;
}

// The first two-finger move only measures the distance; the second changes it by the factor.
void PinchEmulation::wheel(draw::Point cursor, double steps) {
    if (steps == 0) return;
    auto& input = Input::getInstance();
    const double factor = std::pow(wheelStepFactor, steps);
    const double left = cursor.x - wheelHalfSpan;
    const double right = cursor.x + wheelHalfSpan;
    // Only the right finger moves. One step up at x = 200 takes it from 240 to 160 + 80 * 1.1 =
    // 248.
    const double spread = left + 2 * wheelHalfSpan * factor;
    input.touch(wheelIds[0], TouchPhase::began, left, cursor.y);
    input.touch(wheelIds[1], TouchPhase::began, right, cursor.y);
    input.touch(wheelIds[0], TouchPhase::moved, left, cursor.y);
    input.touch(wheelIds[1], TouchPhase::moved, spread, cursor.y);
    input.touch(wheelIds[0], TouchPhase::ended, left, cursor.y);
    input.touch(wheelIds[1], TouchPhase::ended, spread, cursor.y);
}

}  // namespace platform::input
