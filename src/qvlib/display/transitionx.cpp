#include "qvlib/display/transitionx.h"

#include <algorithm>
#include <string>

#include "qvlib/logging/debuglogger.h"

namespace qvlib::display::transitionx {

namespace {

namespace transition = platform::transition;
using platform::display::DisplayObject;
using transition::Property;
using transition::Values;

double read(const DisplayObject& object, Property property) { return transition::getProperty(object, property); }
void write(DisplayObject& object, Property property, double value) { transition::setProperty(object, property, value); }
bool isRemoved(const DisplayObject& object) { return object._quorvel_object_removed(); }

double read(const Values& record, const std::string& name) {
    const auto it = record.find(name);
    return it == record.end() ? 0 : it->second;
}
void write(Values& record, const std::string& name, double value) { record[name] = value; }
bool isRemoved(const Values&) { return false; }

// One tween: the platform tween steps the elapsed time, this applies the easing to the object
// and reports each step.
template <class Target, class Key>
struct Run {
    struct Channel {
        Key key;
        double start;
        double change;
    };

    std::weak_ptr<Target> target;
    std::vector<std::pair<Key, double>> given;
    bool reverse = false;  // `from`: the given values are the start
    double time = 0;
    transition::easing::Easing easing = transition::easing::linear;
    OnUpdate<Target> onUpdate;
    std::vector<Channel> channels;
    // The platform tween ends silently once this is gone; stopping never erases the tween from
    // inside its own step.
    std::shared_ptr<const int> alive = std::make_shared<const int>(0);
    bool stopped = false;
    TweenId id = 0;

    void stop() {
        stopped = true;
        alive.reset();
    }

    std::shared_ptr<Target> liveTarget() {
        auto object = target.lock();
        if (!object || isRemoved(*object)) {
            stop();
            return nullptr;
        }
        return object;
    }

    // Takes the start values when the delay has passed.
    bool begin() {
        const auto object = liveTarget();
        if (!object) return false;
        for (const auto& [key, value] : given) {
            const double current = read(*object, key);
            channels.push_back(reverse ? Channel{key, value, current - value} : Channel{key, current, value - current});
        }
        return true;
    }

    void step(double elapsed) {
        if (stopped) return;
        const auto object = liveTarget();
        if (!object) return;
        const double fraction = time <= 0 ? 1 : std::clamp(elapsed / time, 0.0, 1.0);
        const double eased = fraction >= 1 ? 1 : easing(fraction);
        for (const Channel& c : channels) write(*object, c.key, c.start + c.change * eased);
        if (!onUpdate) return;
        const auto callback = onUpdate;
        for (const Channel& c : std::vector<Channel>(channels)) {
            callback(*object, elapsed, time, c.start, c.change);
            if (stopped || isRemoved(*object)) return;
        }
    }
};

template <class Target, class Key>
std::shared_ptr<Run<Target, Key>> start(const std::shared_ptr<Target>& object, std::vector<std::pair<Key, double>> given,
                                        const transition::Timing& timing, OnUpdate<Target> onUpdate, bool reverse) {
    if (!object || isRemoved(*object)) return nullptr;
    auto run = std::make_shared<Run<Target, Key>>();
    run->target = object;
    run->given = std::move(given);
    run->reverse = reverse;
    run->time = std::max(0.0, timing.time);
    if (timing.easing) run->easing = timing.easing;
    run->onUpdate = std::move(onUpdate);

    transition::ValueParams steps;
    steps.time = timing.time;
    steps.delay = timing.delay;
    steps.from = {{"elapsed", 0}};
    steps.to = {{"elapsed", run->time}};
    steps.owner = run->alive;
    steps.onStart = [run, onStart = timing.onStart] {
        if (run->begin() && onStart) onStart();
    };
    steps.onUpdate = [run](const Values& values) { run->step(values.at("elapsed")); };
    steps.onComplete = [run, onComplete = timing.onComplete] {
        if (!run->stopped && onComplete) onComplete();
    };
    run->id = transition::tweenValues(std::move(steps));
    return run;
}

std::vector<std::pair<std::string, double>> entries(const Values& values) { return {values.begin(), values.end()}; }

template <class Run>
TweenId idOf(const std::shared_ptr<Run>& run) {
    return run ? run->id : 0;
}

void reportConflict(const char* setting) {
    logging::DebugLogger::getInstance().assertThat(
        false, {"transitionx.toAndFro: given both for the leg and in common:", setting});
}

template <class T>
T pick(const std::optional<T>& leg, const std::optional<T>& common, T fallback, const char* setting) {
    if (leg && common) reportConflict(setting);
    return common ? *common : leg ? *leg : fallback;
}

// The leg's settings with the common ones; common wins where both give a setting.
Params merge(const LegParams& leg, const LegParams& common) {
    Params params;
    params.to = leg.to;
    for (const auto& [property, value] : common.to) {
        const auto same = std::find_if(params.to.begin(), params.to.end(),
                                       [property = property](const auto& entry) { return entry.first == property; });
        if (same == params.to.end()) {
            params.to.emplace_back(property, value);
            continue;
        }
        reportConflict("to");
        same->second = value;
    }
    const transition::Timing defaults;
    params.time = pick(leg.time, common.time, defaults.time, "time");
    params.delay = pick(leg.delay, common.delay, defaults.delay, "delay");
    const auto optionalEasing = [](transition::easing::Easing e) {
        return e ? std::optional<transition::easing::Easing>(e) : std::nullopt;
    };
    params.easing = pick(optionalEasing(leg.easing), optionalEasing(common.easing), defaults.easing, "easing");
    if (leg.onUpdate && common.onUpdate) reportConflict("onUpdate");
    params.onUpdate = common.onUpdate ? common.onUpdate : leg.onUpdate;
    return params;
}

}  // namespace

TweenId to(const platform::display::ObjectPtr& object, Params params) {
    return idOf(start(object, params.to, params, params.onUpdate, false));
}

TweenId from(const platform::display::ObjectPtr& object, Params params) {
    return idOf(start(object, params.to, params, params.onUpdate, true));
}

TweenId to(const Record& record, RecordParams params) {
    return idOf(start(record, entries(params.to), params, params.onUpdate, false));
}

TweenId from(const Record& record, RecordParams params) {
    return idOf(start(record, entries(params.to), params, params.onUpdate, true));
}

struct ToAndFro::Loop {
    std::weak_ptr<DisplayObject> object;
    Params there;
    Params back;
    std::weak_ptr<Run<DisplayObject, Property>> running;
    bool cancelled = false;
};

void ToAndFro::cancel() {
    loop_->cancelled = true;
    if (const auto run = loop_->running.lock()) run->stop();
}

bool ToAndFro::isRunning() const {
    const auto run = loop_->running.lock();
    return !loop_->cancelled && run && !run->stopped;
}

std::shared_ptr<ToAndFro> toAndFro(const platform::display::ObjectPtr& object, const LegParams& there,
                                   const LegParams& back, const LegParams& common) {
    auto result = std::make_shared<ToAndFro>();
    result->loop_ = std::make_shared<ToAndFro::Loop>();
    result->loop_->object = object;
    result->loop_->back = merge(back, common);
    result->loop_->there = merge(there, common);
    ToAndFro::startLeg(result->loop_, true);
    return result;
}

void ToAndFro::startLeg(const std::shared_ptr<Loop>& loop, bool there) {
    if (loop->cancelled) return;
    Params params = there ? loop->there : loop->back;
    params.onComplete = [loop, there] { startLeg(loop, !there); };
    loop->running = start(loop->object.lock(), params.to, params, params.onUpdate, false);
}

}  // namespace qvlib::display::transitionx
