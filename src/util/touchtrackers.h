// Follows one finger: a tracker captures its touch and reports, for every later event of it,
// the finger's position in the tracked target's coordinates, the movement since the previous
// event and a smoothed speed.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "platform/display/shapes.h"

namespace util::touchtrackers {

using platform::display::TouchEvent;

// Events the tracker forwards carry this mark, so the user's listener can tell them apart.
struct TrackedEvent : TouchEvent {
    bool touchtracker = true;
};

inline constexpr double trackerSize = 50;
inline constexpr double maxSpeed = 1.5;          // target points per ms
inline constexpr double restingAfterMs = 50;     // a longer pause means no speed

// An invisible 50 x 50 rectangle that still receives touches and follows the finger (x, y in
// content coordinates).
class TouchTracker : public platform::display::Rect {
public:
    using Callback = std::function<void(const TrackedEvent&)>;

    TouchTracker(std::weak_ptr<platform::display::DisplayObject> target, Callback callback);

    double cx = 0;
    double cy = 0;
    double dx = 0;
    double dy = 0;
    double speedX = 0;
    double speedY = 0;
    bool hasFocus = false;

    // Handles one event of the tracked touch; false for events after the focus was released.
    bool handle(const TouchEvent& event);

private:
    void begin(const TouchEvent& event);
    void updateSpeed(double dt);
    platform::display::Point inTarget(const TouchEvent& event) const;

    std::weak_ptr<platform::display::DisplayObject> target_;
    Callback callback_;
    double lastX_ = 0;
    double lastY_ = 0;
    std::optional<double> previousTime_;
};

using TrackerPtr = std::shared_ptr<TouchTracker>;

// Creates a tracker centred on the beginning touch (its target becomes the tracked target), on
// the stage, and feeds it the beginning at once. The callback gets every later event of the
// touch, never the beginning. The user removes the tracker once the touch has ended.
TrackerPtr create(const TouchEvent& began, TouchTracker::Callback callback);

}  // namespace util::touchtrackers
