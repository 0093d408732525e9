/*
 * Turns touches into a two-dimensional position that coasts after release and springs back into
 * its limits. `touchEvent` feeds `drag`, which moves the position and records the last movement as
 * velocity, and it also tells taps from drags. `frameEvent` uses that velocity once the finger is
 * up, so it has to be called every frame. The setters replace the position and stop the coasting.
 */
#include "pellux-ui-lib/components/comp_swipe.h"

#include <cmath>

namespace pellux::components {

namespace {

using platform::display::TouchPhase;

// Beyond a limit the position follows at one fifth of the movement.
constexpr double overdragDamping = 1.25;
constexpr double springBack = 0.2;
constexpr double decay = 0.9;

void dampedMove(double& position, double movement, double min, double max) {
    position += movement;
    // Takes back 80 % of a movement that ends beyond the limit it heads for: with a maximum of
    // 100, 105 + 10 becomes 115 - 8 = 107. Movement back towards the range counts in full.
    if ((movement > 0 && position > max) || (movement < 0 && position < min)) position -= movement / overdragDamping;
}

void pullBack(double& position, double min, double max) {
    // Covers a fifth of the remaining excess per call: with a maximum of 100, 110 goes to 108,
    // then 106.4.
    if (position > max) position += (max - position) * springBack;
    else if (position < min) position += (min - position) * springBack;
}

}  // namespace

std::shared_ptr<Swipe> Swipe::create(double x, double y, double minX, double minY, double maxX, double maxY) {
    auto swipe = std::make_shared<Swipe>();
    swipe->state_.globalX = x;
    swipe->state_.globalY = y;
    swipe->state_.minX = minX;
    swipe->state_.minY = minY;
    swipe->state_.maxX = maxX;
    swipe->state_.maxY = maxY;
    return swipe;
}

void Swipe::drag(double a, double b) {
    SwipeState& s = state_;
    // The first call of a touch only sets the reference point, so the position does not jump, and
    // clears the velocity, which stops any coasting.
    if (!s.isDragged) {
        s.isDragged = true;
        s.lastX = a;
        s.lastY = b;
        s.lastVelX = s.lastVelY = 0;
        return;
    }
    const double dx = a - s.lastX;
    const double dy = b - s.lastY;
    dampedMove(s.globalX, dx, s.minX, s.maxX);
    dampedMove(s.globalY, dy, s.minY, s.maxY);
    s.lastVelX = dx;
    s.lastVelY = dy;
    s.lastX = a;
    s.lastY = b;
}

void Swipe::touchEvent(const platform::display::TouchEvent& event) {
    SwipeState& s = state_;
    if (s.locked) return;
    if (event.phase == TouchPhase::began) {
        s.isDragged = false;
        // Negated, so the position runs against the finger: a touch going from x = 300 to 290 adds
        // 10 to `globalX`.
        drag(-event.x, -event.y);
    } else if (event.phase == TouchPhase::moved && s.isDragged) {
        drag(-event.x, -event.y);
    } else if (event.phase == TouchPhase::ended) {
        // The velocity stays as it is for `frameEvent` to coast with.
        s.isDragged = false;
    }

    s.gesture = "none";
    if (event.phase == TouchPhase::began) {
        s.isClicked = true;
        s.clickPosX = event.x;
        s.clickPosY = event.y;
        s.gesture = "firstTouch";
    } else if (event.phase == TouchPhase::moved) {
        // Once the finger has been farther away than `clickRadius`, the touch is no tap any more,
        // even if it comes back.
        if (s.isClicked && std::hypot(event.x - s.clickPosX, event.y - s.clickPosY) > s.clickRadius) s.isClicked = false;
    } else if (event.phase == TouchPhase::ended && s.isClicked) {
        s.gesture = "touched";
        s.isClicked = false;
    }
}

void Swipe::frameEvent() {
    SwipeState& s = state_;
    if (!s.isDragged) {
        s.globalX += s.lastVelX;
        s.globalY += s.lastVelY;
        pullBack(s.globalX, s.minX, s.maxX);
        pullBack(s.globalY, s.minY, s.maxY);
    }
    // Also runs during a drag, so a finger held still before release loses its speed. Inside the
    // limits, a velocity of 10 coasts 10 + 9 + 8.1 and so on, about 100 in all.
    s.lastVelX *= decay;
    s.lastVelY *= decay;
}

void Swipe::setPosition(double x, double y) {
    // A smooth move still running would overwrite the new position with its next update. The
    // position is not clamped; `frameEvent` pulls it back from beyond a limit.
    lifetime_.cancel(smoothMove_);
    state_.globalX = x;
    state_.globalY = y;
    state_.lastVelX = state_.lastVelY = 0;
}

void Swipe::setPositionSmooth(double x, double y) {
    lifetime_.cancel(smoothMove_);
    state_.lastVelX = state_.lastVelY = 0;
    platform::transition::ValueParams tween;
    tween.time = smoothMoveMs;
    tween.easing = platform::transition::easing::inOutQuad;
    tween.from = {{"x", state_.globalX}, {"y", state_.globalY}};
    tween.to = {{"x", x}, {"y", y}};
    tween.onUpdate = [this](const platform::transition::Values& values) {
        state_.globalX = values.at("x");
        state_.globalY = values.at("y");
    };
    smoothMove_ = lifetime_.tweenValues(std::move(tween));
}

}  // namespace pellux::components
