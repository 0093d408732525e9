/*
 * Turns the raw events of one finger into positions, movements and speeds in the target's
 * coordinates. `create` puts the tracker on the stage and feeds it the first touch; `begin` takes
 * the focus, and `handle` then updates the public fields before it calls the callback, which reads
 * them from the tracker.
 */
#include "util/touchtrackers.h"

#include <cmath>

#include "platform/display/stage.h"

namespace util::touchtrackers {

using platform::display::Point;
using platform::display::Stage;
using platform::display::TouchPhase;

TouchTracker::TouchTracker(std::weak_ptr<platform::display::DisplayObject> target, Callback callback)
    : Rect(trackerSize, trackerSize), target_(std::move(target)), callback_(std::move(callback)) {
    isVisible = false;
    isHitTestable = true;
}

Point TouchTracker::inTarget(const TouchEvent& event) const {
    const auto target = target_.lock();
    // Once the target is gone, positions fall back to content coordinates.
    return target ? target->contentToLocal({event.x, event.y}) : Point{event.x, event.y};
}

void TouchTracker::begin(const TouchEvent& event) {
    const Point position = inTarget(event);
    cx = lastX_ = position.x;
    cy = lastY_ = position.y;
    speedX = speedY = 0;
    // `shared_from_this` needs the tracker to be owned by a shared_ptr already, as it is in
    // `create`.
    Stage::getInstance().setFocus(shared_from_this(), event.id);
    hasFocus = true;
}

void TouchTracker::updateSpeed(double dt) {
    // The newest movement weighs 90 percent: from rest, 16 points in 16 ms give 0.9, and the same
    // movement again gives 0.99.
    speedX = 0.1 * speedX + 0.9 * (dx / dt);
    speedY = 0.1 * speedY + 0.9 * (dy / dt);
    const double magnitude = std::hypot(speedX, speedY);
    if (magnitude > maxSpeed) {
        // Both axes shrink by one factor, so the direction is kept: (3, 4) has magnitude 5 and
        // becomes (0.9, 1.2).
        speedX *= maxSpeed / magnitude;
        speedY *= maxSpeed / magnitude;
    }
    if (dt > restingAfterMs) speedX = speedY = 0;
}

bool TouchTracker::handle(const TouchEvent& event) {
    if (event.phase == TouchPhase::began) {
        begin(event);
        return true;
    }
    if (!hasFocus) return false;

    x = event.x;
    y = event.y;
    const Point position = inTarget(event);
    cx = position.x;
    cy = position.y;
    dx = cx - lastX_;
    dy = cy - lastY_;
    lastX_ = cx;
    lastY_ = cy;
    // `begin` records no time, so the first event after it reports a movement but leaves the speed
    // at 0. Events with equal times keep the old speed, which avoids a division by zero.
    if (previousTime_) {
        const double dt = event.time - *previousTime_;
        if (dt > 0) updateSpeed(dt);
    }
    previousTime_ = event.time;

    if (event.phase == TouchPhase::ended || event.phase == TouchPhase::cancelled) {
        // The focus is released before the callback runs, so the callback sees `hasFocus` false on
        // the last event.
        Stage::getInstance().setFocus(nullptr, event.id);
        hasFocus = false;
    }
    TrackedEvent tracked;
    static_cast<TouchEvent&>(tracked) = event;
    if (callback_) callback_(tracked);
    return true;
}

TrackerPtr create(const TouchEvent& began, TouchTracker::Callback callback) {
    auto tracker = std::make_shared<TouchTracker>(began.target, std::move(callback));
    // Rectangles are addressed by their centre, which sits on the touch.
    tracker->x = began.x;
    tracker->y = began.y;
    Stage::getInstance().root().insert(tracker);
    // The tracker stores this listener, so a strong pointer captured in it would keep the tracker
    // alive for good.
    std::weak_ptr<TouchTracker> weak = tracker;
    // Another finger landing on the tracker is not its touch: it passes on to what lies below.
    tracker->addTouchListener([weak, id = began.id](const TouchEvent& event) {
        const auto self = weak.lock();
        return self && event.id == id && self->handle(event);
    });
    tracker->handle(began);
    return tracker;
}

}  // namespace util::touchtrackers
