/*
 * Runs every tween from one frame listener, which is registered only while the list holds a tween.
 * A tween enters through to or tweenValues, waits out its delay, takes its object's starting
 * values on its first step, and then has its eased values written to the object or handed to the
 * update callback until its time is up. Callbacks may add or cancel tweens in the middle of a
 * step, so stepping goes by id and callbacks are copied before they are called.
 */
#include "platform/transition/transition.h"

#include <algorithm>
#include <optional>

#include "platform/runtime/runtime.h"

namespace platform::transition {

namespace {

using runtime::Runtime;

// One number being tweened: a property of the object, or a named value, in which case the property
// is not used.
struct Channel {
    std::string name;  // for value tweens
    Property property = Property::x;
    double target = 0;
    double start = 0;
};

struct Tween {
    Timing timing;
    // The delay is already included, and resume moves it forward by the length of the pause.
    double startTime = 0;
    bool started = false;
    std::optional<double> pausedAt;
    std::vector<Channel> channels;
    // A display tween's object, or a value tween's owner and callback.
    std::weak_ptr<display::DisplayObject> object;
    // Tells a tween whose object has gone from one that never had an object; the weak pointer
    // alone looks the same in both cases.
    bool hasObject = false;
    std::weak_ptr<const void> owner;
    bool hasOwner = false;
    Values values;
    std::function<void(const Values&)> onUpdate;

    bool targetGone() const {
        if (hasObject) {
            const auto o = object.lock();
            return !o || o->_quorvel_object_removed();
        }
        return hasOwner && owner.expired();
    }
};

class Tweens {
public:
    static Tweens& get() {
        static Tweens instance;
        return instance;
    }

    TweenId add(Tween tween) {
        // A negative delay counts as none.
        tween.startTime = Runtime::getInstance().getTimer() + std::max(0.0, tween.timing.delay);
        const TweenId id = nextId_++;
        tweens_.emplace(id, std::move(tween));
        if (!listener_) listener_ = Runtime::getInstance().addFrameListener([this] { step(); });
        return id;
    }

    Tween* find(TweenId id) {
        const auto it = tweens_.find(id);
        return it == tweens_.end() ? nullptr : &it->second;
    }

    bool erase(TweenId id) {
        const auto it = tweens_.find(id);
        if (it == tweens_.end()) return false;
        // The callbacks go after the tween has left the list: what they own may cancel other tweens.
        const Tween doomed = std::move(it->second);
        tweens_.erase(it);
        stopListeningWhenIdle();
        return true;
    }

    std::size_t size() const { return tweens_.size(); }

    // Ids start again at 1, so an id kept from before the reset may name a new tween afterwards.
    void reset() {
        const auto doomed = std::move(tweens_);
        tweens_.clear();
        stopListeningWhenIdle();
        nextId_ = 1;
    }

private:
    void stopListeningWhenIdle() {
        if (!tweens_.empty() || !listener_) return;
        Runtime::getInstance().removeFrameListener(listener_);
        listener_ = 0;
    }

    void step() {
        const double now = Runtime::getInstance().getTimer();
        // The ids are copied first because callbacks may change the map during the loop. A tween
        // added by a callback is not in the copy and gets its first step in a later frame.
        std::vector<TweenId> ids;
        ids.reserve(tweens_.size());
        for (const auto& [id, tween] : tweens_) ids.push_back(id);
        for (const TweenId id : ids) stepOne(id, now);
    }

    // Runs one step; callbacks may add or cancel tweens, so the tween is looked up again after each.
    void stepOne(TweenId id, double now) {
        Tween* tween = find(id);
        if (!tween || tween->pausedAt || now < tween->startTime) return;
        if (tween->targetGone()) {
            erase(id);
            return;
        }
        if (!tween->started) {
            tween->started = true;
            if (tween->hasObject) {
                const auto object = tween->object.lock();
                // Read only now, so changes made during the delay count: an object moved from 0 to
                // 50 while waiting starts from 50.
                for (Channel& c : tween->channels) c.start = getProperty(*object, c.property);
            }
            if (tween->timing.onStart) {
                // Called through a copy, because the callback may cancel its own tween and so
                // destroy the stored function while it runs.
                const auto onStart = tween->timing.onStart;
                onStart();
                tween = find(id);
                if (!tween || tween->targetGone()) {
                    if (tween) erase(id);
                    return;
                }
            }
        }
        const double elapsed = now - tween->startTime;
        // A time of zero or less finishes on the first step and never reaches the division below.
        // The small tolerance keeps a rounding error from costing one more frame.
        const bool done = tween->timing.time <= 0 || elapsed >= tween->timing.time - 1e-6;
        // The last step uses exactly 1 instead of asking the curve, so the tween lands on its
        // target.
        const double eased = done ? 1 : tween->timing.easing(elapsed / tween->timing.time);
        apply(*tween, eased);
        if (!done) return;
        tween = find(id);  // an update callback may have cancelled it: then there is no completion
        if (!tween) return;
        const auto onComplete = tween->timing.onComplete;
        // Erased before the completion callback runs, so the callback already sees this tween as
        // inactive; the function was copied because erasing destroys the tween.
        erase(id);
        if (onComplete) onComplete();
    }

    static void apply(Tween& tween, double eased) {
        if (tween.hasObject) {
            const auto object = tween.object.lock();
            // From 20 to 100 with eased at 0.25 this writes 40; an overshooting 1.1 writes 108.
            // The caller has just checked that the object is still there.
            for (const Channel& c : tween.channels) setProperty(*object, c.property, c.start + (c.target - c.start) * eased);
            return;
        }
        // The map began as a copy of the from values, so a name given only there is passed to each
        // update unchanged.
        for (const Channel& c : tween.channels) tween.values[c.name] = c.start + (c.target - c.start) * eased;
        if (tween.onUpdate) {
            const auto onUpdate = tween.onUpdate;
            // The values are copied for the same reason as the function: a cancel inside the
            // callback destroys the tween that holds them.
            const Values values = tween.values;
            onUpdate(values);
        }
    }

    // Insertions and removals in a std::map leave pointers to other entries valid, which the
    // pointers handed out by find depend on.
    std::map<TweenId, Tween> tweens_;
    // Starts at 1 because to returns 0 when it makes no tween.
    TweenId nextId_ = 1;
    ListenerId listener_ = 0;
};

}  // namespace

double getProperty(const display::DisplayObject& object, Property property) {
    switch (property) {
        case Property::x: return object.x;
        case Property::y: return object.y;
        case Property::xScale: return object.xScale;
        case Property::yScale: return object.yScale;
        case Property::rotation: return object.rotation;
        case Property::alpha: return object.alpha;
        case Property::width: return object.width();
        case Property::height: return object.height();
    }
    return 0;
}

void setProperty(display::DisplayObject& object, Property property, double value) {
    switch (property) {
        case Property::x: object.x = value; break;
        case Property::y: object.y = value; break;
        case Property::xScale: object.xScale = value; break;
        case Property::yScale: object.yScale = value; break;
        case Property::rotation: object.rotation = value; break;
        // Overshooting curves pass the ends of the range, so alpha is held between 0 and 1.
        case Property::alpha: object.alpha = std::clamp(value, 0.0, 1.0); break;
        // The size is set as a pair, so the other side is read back and kept; a tween of both
        // sides sets them one after the other.
        case Property::width: object.setSize(value, object.height()); break;
        case Property::height: object.setSize(object.width(), value); break;
    }
}

TweenId to(const display::ObjectPtr& object, Params params) {
    if (!object || object->_quorvel_object_removed()) return 0;
    Tween tween;
    tween.object = object;
    tween.hasObject = true;
    // The start of 0 is a filler until the first step reads the property.
    for (const auto& [property, target] : params.to) tween.channels.push_back({"", property, target, 0});
    tween.timing = std::move(params);
    return Tweens::get().add(std::move(tween));
}

TweenId tweenValues(ValueParams params) {
    Tween tween;
    for (const auto& [name, target] : params.to) {
        const auto from = params.from.find(name);
        // A name without a from value starts at its target and so stays there for the whole tween.
        const double start = from == params.from.end() ? target : from->second;
        tween.channels.push_back({name, Property::x, target, start});
    }
    tween.values = params.from;
    tween.onUpdate = std::move(params.onUpdate);
    // A weak pointer that was never set orders equal to an empty one.
    const std::weak_ptr<const void> unset;
    // expired() is also true for a pointer that was never set; without this test a tween without
    // an owner would end at its first step.
    tween.hasOwner = params.owner.owner_before(unset) || unset.owner_before(params.owner);
    tween.owner = std::move(params.owner);
    tween.timing = std::move(params);
    return Tweens::get().add(std::move(tween));
}

// Ends the tween where it stands, without its completion callback; false when the id is not in the
// list.
bool cancel(TweenId id) { return Tweens::get().erase(id); }

bool pause(TweenId id) {
    Tween* tween = Tweens::get().find(id);
    if (!tween || tween->pausedAt) return false;
    tween->pausedAt = Runtime::getInstance().getTimer();
    return true;
}

bool resume(TweenId id) {
    Tween* tween = Tweens::get().find(id);
    if (!tween || !tween->pausedAt) return false;
    // A tween started at 100 and paused at 300 has run 200 ms; resumed at 1000, its start becomes
    // 800 and it goes on from 200. A pause during the delay keeps the rest of the delay in the
    // same way.
    tween->startTime += Runtime::getInstance().getTimer() - *tween->pausedAt;
    tween->pausedAt.reset();
    return true;
}

// Paused and still delayed tweens count as active too.
bool isActive(TweenId id) { return Tweens::get().find(id) != nullptr; }
std::size_t activeCount() { return Tweens::get().size(); }
void resetForTests() { Tweens::get().reset(); }

}  // namespace platform::transition
