// Tweens of display properties and of named numbers, stepped once per frame by the runtime.
// A tween holds its object weakly: once the object is removed (or gone) the tween ends without
// running again and without its completion callback.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/display_object.h"
#include "platform/transition/easing.h"

namespace platform::transition {

enum class Property { x, y, xScale, yScale, rotation, alpha, width, height };

using TweenId = std::uint64_t;

// The timing every tween shares. The starting values are taken when the delay has passed.
struct Timing {
    double time = 500;  // ms
    double delay = 0;   // ms
    easing::Easing easing = easing::linear;
    std::function<void()> onStart;
    std::function<void()> onComplete;
};

struct Params : Timing {
    std::vector<std::pair<Property, double>> to;
};

using Values = std::map<std::string, double>;

struct ValueParams : Timing {
    Values from;
    Values to;
    // Called after each step with the current values.
    std::function<void(const Values&)> onUpdate;
    // When set, the tween ends silently once the owner is gone.
    std::weak_ptr<const void> owner;
};

// Tweens the object's properties to the targets; 0 when the object is missing or removed.
TweenId to(const display::ObjectPtr& object, Params params);
// Tweens named numbers from their start to their target values.
TweenId tweenValues(ValueParams params);

bool cancel(TweenId id);
bool pause(TweenId id);
bool resume(TweenId id);
bool isActive(TweenId id);
std::size_t activeCount();

double getProperty(const display::DisplayObject& object, Property property);
void setProperty(display::DisplayObject& object, Property property, double value);

// Drops every tween (the test fixture calls this before the runtime is replaced).
void resetForTests();

}  // namespace platform::transition
