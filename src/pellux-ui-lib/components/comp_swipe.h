// The swipe model: a two-axis position driven by a finger, against the finger's direction. It
// follows at one fifth beyond its limits, coasts after release with its last movement decaying
// by 0.9 a frame, springs back a fifth of the excess per frame and recognises a tap (a touch
// that ends within 20 points of where it began). It installs no listeners: its owner forwards
// the touch events and calls the per-frame step.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "platform/display/events.h"
#include "platform/runtime/lifetime.h"

namespace pellux::components {

// The model's state record.
struct SwipeState {
    double globalX = 0;
    double globalY = 0;
    double minX = 0;
    double minY = 0;
    double maxX = 0;
    double maxY = 0;
    std::string gesture = "none";  // "none", "firstTouch" or "touched"
    bool isDragged = false;
    double lastX = 0;  // the last drag coordinates: the touch's, negated
    double lastY = 0;
    double lastVelX = 0;
    double lastVelY = 0;
    bool isClicked = false;  // a tap is still possible
    double clickPosX = 0;
    double clickPosY = 0;
    double clickRadius = 20;
    bool locked = false;
};

class Swipe {
public:
    static constexpr double smoothMoveMs = 500;

    static std::shared_ptr<Swipe> create(double x, double y, double minX, double minY, double maxX, double maxY);

    // Ignored entirely while locked.
    void touchEvent(const platform::display::TouchEvent& event);
    void frameEvent();

    std::pair<double, double> getPosition() const { return {state_.globalX, state_.globalY}; }
    std::pair<double, double> getVelocity() const { return {state_.lastVelX, state_.lastVelY}; }
    const std::string& getGesture() const { return state_.gesture; }
    // Both set the position (the second in 500 ms, easing in and out) and zero the movements.
    void setPosition(double x, double y);
    void setPositionSmooth(double x, double y);
    bool doRedraw() const { return true; }
    SwipeState& getMainGrp() { return state_; }
    void lock() { state_.locked = true; }
    void unlock() { state_.locked = false; }

private:
    void drag(double a, double b);

    SwipeState state_;
    platform::runtime::Lifetime::Id smoothMove_ = 0;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace pellux::components
