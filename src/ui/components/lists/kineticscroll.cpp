/*
 * Turns finger moves and frame times into a scroll position, which the caller keeps and passes in
 * again on the next call. Drag steps build up the velocity and a release stamps its time; frame
 * steps then coast on that velocity and pull the list back between its bounds.
 */
#include "ui/components/lists/kineticscroll.h"

#include <cmath>

namespace ui::components::lists {

namespace {
constexpr double beyondEndDamping = 1.5;
constexpr double springBack = 5;
constexpr double coastPerMs = 0.1;
}  // namespace

double KineticScroll::dragStep(double position, double y, double time, bool& moved) {
    moved = false;
    lastMoveTime_ = time;
    if (!isDragged) {
        isDragged = true;
        velocity = 0;
        lastY_ = y;
        return position;
    }
    const double d = y - lastY_.value_or(y);
    position += d;
    // With upper at 0, a pull of 9 from 0 goes to 9, then back by 6, to 3.
    if (position > upper || position < lower) position -= d / beyondEndDamping;
    velocity = 0.2 * d + 0.8 * velocity;
    lastY_ = y;
    moved = true;
    return position;
}

void KineticScroll::release(double time) {
    isDragged = false;
    releaseTime_ = time;
}

void KineticScroll::forgetTimes() {
    lastMoveTime_.reset();
    releaseTime_.reset();
}

double KineticScroll::frameStep(double position, double t) {
    const double dt = lastFrameTime_ ? t - *lastFrameTime_ : 0;
    // Stamped while dragged too, so the first coasting frame spans one frame and not the whole
    // drag.
    lastFrameTime_ = t;
    if (lastMoveTime_ && releaseTime_ && *releaseTime_ - *lastMoveTime_ > restBeforeReleaseMs) velocity = 0;
    if (isDragged) return position;
    position += velocity * dt * coastPerMs;
    if (position > upper) position -= (position - upper) / springBack;
    else if (position < lower) position += (lower - position) / springBack;
    return position;
}

void KineticScroll::cutBelow(double threshold) {
    if (std::abs(velocity) < threshold) velocity = 0;
}

}  // namespace ui::components::lists
