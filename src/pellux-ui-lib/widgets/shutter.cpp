/*
 * Drives a display group between two positions with a per-frame spring, drags and short tweens.
 * `init` ties a frame listener and a touch listener to `lifetime_`, and `exit` cancels them
 * together. The target side is held in `goDown`: `show`, `hide` and a release set it, and `update`
 * moves the group toward it unless a drag or a tween is in charge. Blocking state is shared by all
 * drawers, while position and speed belong to each one.
 */
#include "pellux-ui-lib/widgets/shutter.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "platform/display/stage.h"
#include "platform/runtime/runtime.h"
#include "platform/singleton.h"
#include "qvlib/audio/audioengine.h"

namespace pellux::widgets {

namespace {

using platform::transition::Property;

// The drawers that block the screen and the listeners of that state, for the whole program.
struct Blocking {
    // The pointers serve as identities only: they are inserted, erased and counted, never
    // dereferenced.
    std::set<const Shutter*> drawers;
    std::vector<Shutter::Listener> listeners;
};

Blocking& blocking() { return platform::Singleton<Blocking>::get(); }

void play(const std::string& sound) {
    if (!sound.empty()) qvlib::audio::AudioEngine::getInstance().playEffect(sound);
}

}  // namespace

void Shutter::addListener(Listener listener) {
    auto& listeners = blocking().listeners;
    // Listeners are compared by shared pointer. The same handle added twice is kept once, but two
    // `makeListener` results count as two listeners even when they wrap the same function.
    if (listener && std::find(listeners.begin(), listeners.end(), listener) == listeners.end())
        listeners.push_back(std::move(listener));
}

bool Shutter::isScreenBlocked() { return !blocking().drawers.empty(); }

ShutterPtr CreateShutter() { return std::make_shared<Shutter>(); }

Shutter::~Shutter() {
    // A drawer that is gone blocks nothing.
    if (platform::Singleton<Blocking>::find()) setScreenBlocked(false);
}

// Points straight into the group, so use the result at once and do not store it. It is null when
// the group has expired or was removed, which callers must check.
double* Shutter::coordinate() const {
    const auto group = actionGrp.lock();
    if (!group || group->_quorvel_object_removed()) return nullptr;
    return property == "x" ? &group->x : &group->y;
}

void Shutter::init(const platform::display::GroupPtr& group, Options options) {
    // Drops the listeners of an earlier `init`; otherwise the group would be stepped twice in each
    // frame.
    exit();
    actionGrp = group;
    property = std::string(options.orientation == "horizontal" ? "x" : "y");
    upSound = std::move(options.upSound);
    downSound = std::move(options.downSound);
    if (double* position = coordinate()) *position = options.wayPoint1;
    // From here `wayPoint1` is the larger position, whatever order the options had. Options 0 and
    // 300 give `isTurned` true, `wayPoint1` 300, `wayPoint2` 0, a `goDown` of false (target 0, the
    // start) and a border of 150.
    isTurned = options.wayPoint1 < options.wayPoint2;
    wayPoint1 = std::max(options.wayPoint1, options.wayPoint2);
    wayPoint2 = std::min(options.wayPoint1, options.wayPoint2);
    startGoDown = !isTurned;
    goDown = startGoDown;
    goBackBorder = (options.wayPoint1 + options.wayPoint2) / 2;
    vel = lastVel = 0;
    isDragged = false;
    locked = true;
    initialised_ = true;

    auto& runtime = platform::runtime::Runtime::getInstance();
    const auto listener = runtime.addFrameListener(lifetime_.guard([this] { update(); }));
    lifetime_.hold([listener] { platform::runtime::Runtime::getInstance().removeFrameListener(listener); });
    if (!group) return;
    // The group keeps this listener, so a weak pointer is captured to avoid keeping the drawer
    // alive. The drawer must be owned by a `shared_ptr`, as `CreateShutter` arranges, or the lock
    // fails and touches are not handled.
    const auto touch = group->addTouchListener([weak = weak_from_this()](const platform::display::TouchEvent& event) {
        const auto shutter = weak.lock();
        return shutter && shutter->touchListener(event);
    });
    std::weak_ptr<platform::display::Group> weakGroup = group;
    lifetime_.hold([weakGroup, touch] {
        if (const auto held = weakGroup.lock()) held->removeTouchListener(touch);
    });
    lifetime_.bindTo(*group);
}

void Shutter::exit() {
    if (!initialised_) return;
    lifetime_.cancelAll();
    tween_.reset();
    initialised_ = false;
}

// Without a group nothing starts and `done` never runs, so `show` then never reaches the blocking
// step.
void Shutter::tweenTo(double position, platform::transition::easing::Easing easing, std::function<void()> done) {
    const auto group = actionGrp.lock();
    if (!group) return;
    platform::transition::Params params;
    params.time = overshootMs;
    params.easing = easing;
    params.to = {{property == "x" ? Property::x : Property::y, position}};
    params.onComplete = std::move(done);
    tween_ = lifetime_.to(group, std::move(params));
}

void Shutter::show() {
    goDown = !startGoDown;
    // Overwrites the speed left by the last drag. `update` reads `lastVel` in each spring step, so
    // a leftover -10 would turn `goDown` back to false; 20 lies beyond the `flick` limit of 4 and
    // agrees with the new target.
    lastVel = goDown ? showVel : -showVel;
    if (tween_) lifetime_.cancel(*tween_);
    tweenTo(wayPoint1 + overshoot, platform::transition::easing::outQuad, [this] { overshootEnded(); });
}

void Shutter::overshootEnded() {
    setScreenBlocked(true);
    tweenTo(wayPoint1, platform::transition::easing::inQuad, nullptr);
}

// Starts no tween of its own: with the tween cancelled, the spring in `update` carries the group
// back.
void Shutter::hide() {
    goDown = startGoDown;
    lastVel = goDown ? showVel : -showVel;
    // A `show` still overshooting would mark the screen blocked once it ends.
    if (tween_) lifetime_.cancel(*tween_);
    tween_.reset();
    setScreenBlocked(false);
}

void Shutter::switchOver() {
    if (locked) return;
    if (goDown == startGoDown) {
        show();
        play(upSound);
    } else {
        hide();
        play(downSound);
    }
}

void Shutter::setScreenBlocked(bool flag) {
    if (!screenBlocking) return;
    // Listeners hear changes of the whole set only. With two drawers blocking, releasing the first
    // leaves the screen blocked and calls nobody.
    const bool before = isScreenBlocked();
    if (flag) blocking().drawers.insert(this);
    else blocking().drawers.erase(this);
    const bool after = isScreenBlocked();
    if (before == after) return;
    // Iterates over a copy, so a listener may call `addListener` without invalidating the loop;
    // the added one is first called at the next change.
    const auto listeners = blocking().listeners;
    for (const auto& listener : listeners) (*listener)(after);
}

double Shutter::getSize() const {
    const double* position = coordinate();
    return position ? std::abs(*position - startPosition()) : 0;
}

// Adds the speed, then covers a quarter of the remaining way. At position 100 with `vel` 10 and
// target 300, the group goes to 110, then by 47.5 to 157.5, and `vel` drops to 8.
void Shutter::update() {
    if (!initialised_) return;
    // While `show` tweens the group, the tween alone places it.
    const bool tweening = tween_ && lifetime_.holds(*tween_);
    if (!isDragged && !tweening) {
        double* position = coordinate();
        if (!position) return;
        *position += vel;
        // `lastVel` does not decay, so after a flick these tests override the nearer side picked
        // at release. A speed of exactly 4 is no flick.
        if (lastVel > flick) goDown = true;
        if (lastVel < -flick) goDown = false;
        *position -= (*position - (goDown ? wayPoint1 : wayPoint2)) * springShare;
    }
    vel *= velDecay;
}

bool Shutter::touchListener(const platform::display::TouchEvent& event) {
    // A locked drawer reports the touch as handled but does not move.
    if (locked) return true;
    double* position = coordinate();
    if (!position) return false;
    const double value = property == "x" ? event.x : event.y;
    auto& stage = platform::display::Stage::getInstance();
    switch (event.phase) {
        case platform::display::TouchPhase::began:
            stage.setFocus(event.target, event.id);
            // A second touch that begins during a drag falls through and is treated as a move.
            if (!isDragged) {
                isDragged = true;
                lastVal = value;
                lastVel = 0;
                return true;
            }
            [[fallthrough]];
        case platform::display::TouchPhase::moved: {
            if (!isDragged) return true;
            const double d = value - lastVal;
            *position += d;
            // Only movement further outward is damped. A step of 10 beyond `wayPoint1` is added
            // and 10 / 1.025 = 9.76 is taken back, leaving about 0.24; a step back toward the
            // range counts in full.
            if ((d > 0 && *position > wayPoint1) || (d < 0 && *position < wayPoint2)) *position -= d / beyondDamping;
            lastVel = vel = d;
            lastVal = value;
            return true;
        }
        case platform::display::TouchPhase::ended:
            stage.setFocus(nullptr, event.id);
            isDragged = false;
            goDown = *position >= goBackBorder;
            return true;
        case platform::display::TouchPhase::cancelled:
            return true;
    }
    return true;
}

}  // namespace pellux::widgets
