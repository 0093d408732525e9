// One-call tweens of display objects: scale, rotation, fades, moves, a decaying random shake and
// two four-step wobbling scale sequences. Each runs through the caller's lifetime handle, which
// returns the tween's id; a missing or removed object makes the call do nothing (id 0).
#pragma once

#include <functional>
#include <optional>

#include "platform/runtime/lifetime.h"

namespace pellux::animation {

using platform::display::ObjectPtr;
using platform::runtime::Lifetime;
using platform::transition::Timing;

// Sets the scales to (fromX, fromY), then tweens them to (toX, toY).
Lifetime::Id scaleFromTo(Lifetime& lifetime, const ObjectPtr& object, double fromX, double fromY, double toX,
                         double toY, Timing timing);
Lifetime::Id rotate(Lifetime& lifetime, const ObjectPtr& object, double rotation, Timing timing);
// Alpha from 0 to 1 (also on an object that is visible already), or from 1 to 0.
Lifetime::Id fadeIn(Lifetime& lifetime, const ObjectPtr& object, Timing timing);
Lifetime::Id fadeOut(Lifetime& lifetime, const ObjectPtr& object, Timing timing);
// Tweens to the position at the call plus (dx, dy): two moves started together end dx away.
Lifetime::Id moveBy(Lifetime& lifetime, const ObjectPtr& object, double dx, double dy, Timing timing);

// Shakes the object about its position at the call: after `delay`, a step every `stepMs` puts it
// at a random offset of up to ±amplitude on each axis and divides the amplitude by 1.3. While
// time remains it falls by one step; the step after the last one puts the object back and calls
// `onComplete`. A duration of 0 is one step. An object removed meanwhile stops the shake without
// the callback.
inline constexpr double stepMs = 50;
void quake(Lifetime& lifetime, const ObjectPtr& object, double amplitude, double duration, double delay = 0,
           std::function<void()> onComplete = nullptr);

// After `delay` the object is made visible at scale 0.01 (`wobbleUp`) or 1 (`wobbleDown`); four
// scale tweens follow one another, the last calling `onComplete`:
//   wobbleUp   1.1 (300 ms), 0.9 (100 ms), 1.07 (100 ms), 1    (100 ms)
//   wobbleDown 1.1 (100 ms), 0.9 (200 ms), 1.1  (100 ms), 0.01 (300 ms)
struct WobbleOptions {
    double delay = 0;
    std::optional<double> time1{}, time2{}, time3{}, time4{};
    std::function<void()> onComplete{};
};
void wobbleUp(Lifetime& lifetime, const ObjectPtr& object, WobbleOptions options = {});
void wobbleDown(Lifetime& lifetime, const ObjectPtr& object, WobbleOptions options = {});

}  // namespace pellux::animation
