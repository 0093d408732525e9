/*
 * Runs short effects on display objects through the caller's Lifetime. The simple tweens check the
 * object, set a start value where they have one and pass their targets to tween(). The shake steps
 * itself with repeated timers over a shared state, while both wobbles feed a table of four steps
 * to one routine that schedules them together. Timers of the shake and the wobbles hold the object
 * weakly and check it again when they run.
 */
#include "pellux-ui-lib/animation/animation.h"

#include <array>
#include <memory>
#include <random>

#include "qvlib/utils/random.h"

namespace pellux::animation {

namespace {

using platform::transition::Params;
using platform::transition::Property;

bool valid(const ObjectPtr& object) { return object && !object->_quorvel_object_removed(); }

Lifetime::Id tween(Lifetime& lifetime, const ObjectPtr& object, Timing timing,
                   std::vector<std::pair<Property, double>> to) {
    Params params;
    // Params derives from Timing, so assigning through the base reference fills the timing part
    // and leaves the other fields at their defaults.
    static_cast<Timing&>(params) = std::move(timing);
    params.to = std::move(to);
    return lifetime.to(object, std::move(params));
}

double unitRandom() { return std::uniform_real_distribution<double>(0, 1)(qvlib::utils::randomEngine()); }

// One shake: the rest position, the amplitude and the time left, stepped by the lifetime's timers.
struct Shake {
    // Weak, so that a pending timer does not keep the object alive; shakeStep ends the shake when
    // it has expired.
    std::weak_ptr<platform::display::DisplayObject> object;
    double restX = 0;
    double restY = 0;
    double amplitude = 0;
    double remaining = 0;
    std::function<void()> onComplete;
};

void shakeStep(Lifetime& lifetime, const std::shared_ptr<Shake>& shake) {
    const auto object = shake->object.lock();
    if (!valid(object)) return;
    // 2r - 1 maps a random number from [0, 1) to [-1, 1). Offsets start from the rest position,
    // not the current one, so they do not add up to a drift. An amplitude of 13 gives up to 13
    // units here and up to 10 in the next step.
    object->x = shake->restX + shake->amplitude * (2 * unitRandom() - 1);
    object->y = shake->restY + shake->amplitude * (2 * unitRandom() - 1);
    shake->amplitude /= 1.3;
    // With a duration of 100 the steps run at 0, 50 and 100 ms: the first two lower the remaining
    // time to 50 and 0, and the third falls through to the restore below. A duration that is no
    // multiple of the step is rounded up, 120 ending at 150 ms.
    if (shake->remaining > 0) {
        shake->remaining -= stepMs;
        lifetime.performWithDelay(stepMs, [&lifetime, shake] { shakeStep(lifetime, shake); });
        return;
    }
    // The object is back at rest before the callback runs, so the callback can read its position
    // or start another effect from there.
    object->x = shake->restX;
    object->y = shake->restY;
    if (shake->onComplete) shake->onComplete();
}

struct WobbleStep {
    double scale;
    double time;
};

// Shared by both wobbles: `steps` gives the scales and default times, and a time set in the
// options replaces the default of the step with the same index.
void wobble(Lifetime& lifetime, const ObjectPtr& object, WobbleOptions options, double startScale,
            const std::array<WobbleStep, 4>& steps) {
    if (!valid(object)) return;
    const std::array<std::optional<double>, 4> times = {options.time1, options.time2, options.time3, options.time4};
    std::weak_ptr<platform::display::DisplayObject> weak = object;
    auto start = [&lifetime, weak, startScale, steps, times, onComplete = std::move(options.onComplete)] {
        const auto target = weak.lock();
        if (!valid(target)) return;
        target->isVisible = true;
        target->xScale = target->yScale = startScale;
        double delay = 0;
        for (std::size_t i = 0; i < steps.size(); ++i) {
            Timing timing;
            timing.time = times[i].value_or(steps[i].time);
            // All four tweens are created at once, each delayed by the sum of the times before it.
            // The defaults of wobbleUp give delays of 0, 300, 400 and 500 ms; with time1 at 200
            // they become 0, 200, 300 and 400.
            timing.delay = delay;
            if (i + 1 == steps.size()) timing.onComplete = onComplete;
            tween(lifetime, target, std::move(timing),
                  {{Property::xScale, steps[i].scale}, {Property::yScale, steps[i].scale}});
            delay += timing.time;
        }
    };
    // Without a delay this runs inside the call, so the object is visible at its start scale on
    // return. With one, visibility and scale stay untouched until the timer fires.
    if (options.delay > 0) lifetime.performWithDelay(options.delay, std::move(start));
    else start();
}

}  // namespace

Lifetime::Id scaleFromTo(Lifetime& lifetime, const ObjectPtr& object, double fromX, double fromY, double toX,
                         double toY, Timing timing) {
    if (!valid(object)) return 0;
    // The start scale is applied at the call, even if the timing has a delay of its own.
    object->xScale = fromX;
    object->yScale = fromY;
    return tween(lifetime, object, std::move(timing), {{Property::xScale, toX}, {Property::yScale, toY}});
}

Lifetime::Id rotate(Lifetime& lifetime, const ObjectPtr& object, double rotation, Timing timing) {
    if (!valid(object)) return 0;
    return tween(lifetime, object, std::move(timing), {{Property::rotation, rotation}});
}

Lifetime::Id fadeIn(Lifetime& lifetime, const ObjectPtr& object, Timing timing) {
    if (!valid(object)) return 0;
    object->alpha = 0;
    return tween(lifetime, object, std::move(timing), {{Property::alpha, 1}});
}

Lifetime::Id fadeOut(Lifetime& lifetime, const ObjectPtr& object, Timing timing) {
    if (!valid(object)) return 0;
    object->alpha = 1;
    return tween(lifetime, object, std::move(timing), {{Property::alpha, 0}});
}

Lifetime::Id moveBy(Lifetime& lifetime, const ObjectPtr& object, double dx, double dy, Timing timing) {
    if (!valid(object)) return 0;
    // The target is fixed at the call: from x 100 with dx 20 the tween heads for 120, even if the
    // object moves during a delay.
    return tween(lifetime, object, std::move(timing), {{Property::x, object->x + dx}, {Property::y, object->y + dy}});
}

void quake(Lifetime& lifetime, const ObjectPtr& object, double amplitude, double duration, double delay,
           std::function<void()> onComplete) {
    if (!valid(object)) return;
    // The rest position is read now, not after the delay, so a move made during the delay is
    // undone by the first step.
    auto shake = std::make_shared<Shake>(Shake{object, object->x, object->y, amplitude, duration, std::move(onComplete)});
    if (delay > 0) lifetime.performWithDelay(delay, [&lifetime, shake] { shakeStep(lifetime, shake); });
    else shakeStep(lifetime, shake);
}

void wobbleUp(Lifetime& lifetime, const ObjectPtr& object, WobbleOptions options) {
    wobble(lifetime, object, std::move(options), 0.01, {{{1.1, 300}, {0.9, 100}, {1.07, 100}, {1, 100}}});
}

void wobbleDown(Lifetime& lifetime, const ObjectPtr& object, WobbleOptions options) {
    wobble(lifetime, object, std::move(options), 1, {{{1.1, 100}, {0.9, 200}, {1.1, 100}, {0.01, 300}}});
}

}  // namespace pellux::animation
