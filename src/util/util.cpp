/*
 * Gathers the game's general helpers: hooks and deferred calls, list and record merging, random
 * and path strings, plane geometry, counting labels and short text effects. Counting labels run on
 * a lifetime passed in by the caller. The text effects instead share one process-wide
 * `EffectState`, whose tweens are chained through completion hooks: each hook starts the next
 * step, so a label that is removed early ends its own chain. Closures that outlast a call hold
 * display objects weakly.
 */
#include "util/util.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <numbers>

#include "pellux-ui-lib/common/styles.h"
#include "pellux-ui-lib/widgets/widget.h"
#include "platform/crypto/crypto.h"
#include "platform/display/text.h"
#include "platform/log.h"
#include "platform/native/services.h"
#include "platform/singleton.h"
#include "platform/transition/transition.h"
#include "qvlib/utils/util.h"
#include "qvlib/utils/valuetext.h"
#include "util/referencetracker.h"
#include "util/safetransition.h"

namespace util {

namespace {

using platform::display::DisplayObject;
using platform::display::Group;
using platform::transition::Property;
using Targets = std::vector<std::pair<Property, double>>;

// The shadowed text of the flying and popping effects: the text over a black copy one point
// right and down, centred on the group's origin.
class EffectLabel : public Group {
public:
    std::optional<Id> objectTrackerId;
};

struct EffectState {
    ReferenceTracker<EffectLabel> labels;
    SafeTransition tweens;
    std::map<std::string, std::vector<unsigned char>> characterCache;
};

EffectState& state() { return platform::Singleton<EffectState>::get(); }

// Expands a character class into the list of bytes to draw from and caches it by the class string.
// The returned reference stays valid while later classes are added, because std::map does not move
// its elements.
const std::vector<unsigned char>& candidatesOf(const std::string& characterClass) {
    auto& cache = state().characterCache;
    if (const auto it = cache.find(characterClass); it != cache.end()) return it->second;
    // Marking bytes in a table removes duplicates, so "aab" yields a and b once each and neither
    // is drawn more often.
    std::array<bool, 256> admitted{};
    for (unsigned char c : characterClass) admitted[c] = true;
    if (characterClass == anyCharacter) admitted.fill(true);
    std::vector<unsigned char> candidates;
    for (int byte = 0; byte < 256; ++byte) {
        if (admitted[byte]) candidates.push_back(static_cast<unsigned char>(byte));
    }
    return cache[characterClass] = std::move(candidates);
}

std::optional<double> numberOf(const Value& value) {
    if (value.is_number()) return value.get<double>();
    if (!value.is_string()) return std::nullopt;
    const std::string& text = value.get_ref<const std::string&>();
    char* end = nullptr;
    const double number = std::strtod(text.c_str(), &end);
    // The whole string has to be a number: "12" is accepted, "12px" is not. The empty string needs
    // its own test, since for it the end pointer equals the end of the text as well.
    if (text.empty() || end != text.c_str() + text.size()) return std::nullopt;
    return number;
}

// Counts from oldValue to newValue on a timer of the owner's lifetime; setText writes one value to
// the label.
template <typename Label, typename SetText>
void count(platform::runtime::Lifetime& lifetime, const std::shared_ptr<Label>& label, const Value& newValue, const Value& oldValue,
           std::optional<ReferencePoint> referencePoint, SetText setText) {
    if (newValue == oldValue) return;
    const auto from = numberOf(oldValue);
    const auto target = numberOf(newValue);
    if (!from || !target) return;
    const bool up = *from < *target;
    // A step is at least 1, so a short distance arrives early: with `countSteps` of 3 or more, 0
    // to 3 shows 1, 2, 3 and then repeats 3 for the ticks left.
    const double step = std::max(1.0, std::fabs(*target - *from) / countSteps);
    struct Progress {
        double current;
        int ticks = 0;
    };
    auto progress = std::make_shared<Progress>(Progress{*from});
    const std::weak_ptr<Label> weakLabel = label;
    lifetime.performWithDelay(
        countStepMs,
        [=, target = *target] {
            auto& p = *progress;
            ++p.ticks;
            // Rounding down makes an upward count lag and a downward one run ahead: a step of 1.5
            // gives 1, 2, 3 from 0, but 8, 6, 4 from 10.
            p.current = std::floor(up ? p.current + step : p.current - step);
            // Stops an overshoot, and lets a fractional target be shown exactly: 0 to 2.5 in steps
            // of 1 ends on 2.5, not 3.
            if (up ? p.current > target : p.current < target) p.current = target;
            // Makes up for the upward lag, so the last tick shows the target whatever the rounding
            // lost.
            if (p.ticks >= countSteps) p.current = target;
            const auto shown = weakLabel.lock();
            if (!shown || shown->_quorvel_object_removed()) return;
            // Taken before the text changes and written back after the reference point is set, so
            // the label keeps its x from tick to tick.
            const double x = shown->x;
            setText(*shown, qvlib::utils::numberText(p.current));
            if (referencePoint) {
                shown->setReferencePoint(*referencePoint);
                shown->x = x;
            }
            shown->toFront();
        },
        countSteps);
}

bool canShowEffect(const GroupPtr& parent, const ObjectPtr& anchor) {
    return parent && anchor && !parent->_quorvel_object_removed() && !anchor->_quorvel_object_removed();
}

// The anchor's origin in the parent's coordinates.
platform::display::Point startOf(const Group& parent, const DisplayObject& anchor) {
    return parent.contentToLocal(anchor.localToContent({0, 0}));
}

platform::display::Color colorOf(const Value& rgba) {
    const auto channel = [&](const char* name, double fallback) {
        // Channels go from 0..255 to 0..1. A missing channel counts as 255, so {"r": 51} becomes
        // (0.2, 1, 1, 1), and a value that is no object gives opaque white.
        return static_cast<float>(rgba.is_object() ? rgba.value(name, fallback) / 255.0 : fallback / 255.0);
    };
    return {channel("r", 255), channel("g", 255), channel("b", 255), channel("a", 255)};
}

std::shared_ptr<EffectLabel> makeLabel(const GroupPtr& parent, const std::string& text, const std::string& style) {
    Value options{{"style", style}};
    // The record goes in with just the style name; font, size and text colour are read from it
    // afterwards, with fallbacks for absent ones.
    pellux::common::Styles::getInstance().updateOptions(options);
    platform::display::TextOptions textOptions;
    textOptions.text = text;
    textOptions.font = options.value("font", "");
    textOptions.fontSize = options.value("fontSize", 12.0);

    auto label = std::make_shared<EffectLabel>();
    const auto addText = [&](double offset, platform::display::Color color) {
        auto line = platform::display::newText(label.get(), textOptions);
        line->x = offset;
        line->y = offset;
        line->fill = color;
    };
    // The black copy has to be added first, so that the coloured text is drawn over it.
    addText(1, {0, 0, 0, 1});
    addText(0, colorOf(options.value("txtColor", Value())));
    parent->insert(label);

    state().labels.add(label);
    const std::weak_ptr<EffectLabel> weakLabel = label;
    // Keeps the count behind `runningTextEffects` in step with removals, whoever removes the
    // label. The hook is stored in the label itself, so a strong pointer here would form a cycle.
    label->addRemovalHook([weakLabel] {
        if (auto removed = weakLabel.lock()) state().labels.remove(removed);
    });
    return label;
}

// Starts one tween of the shared transition object; a gone or removed target starts nothing,
// and nothing after it runs.
void tween(const std::weak_ptr<DisplayObject>& target, double time, Targets to, Hook then = {}) {
    const auto object = target.lock();
    if (!object) return;
    platform::transition::Params params;
    params.time = time;
    params.to = std::move(to);
    params.onComplete = std::move(then);
    // No force is passed, so an object that is still referenced but already removed is turned down
    // by the alive check in `SafeTransition::start`.
    state().tweens.to(object, std::move(params));
}

Targets scaled(double scale) { return {{Property::xScale, scale}, {Property::yScale, scale}}; }

// The pop of the bam effects: grow to full size, then the callback and a shrink to 0.7 (then
// `shrunk`); beside it, hold for 633 ms and fade out in 117 ms (then `faded`).
void pop(const ObjectPtr& object, platform::display::Point start, Hook onPopped, Hook shrunk, Hook faded) {
    constexpr double above = 60;
    object->x = start.x;
    object->y = start.y - above;
    object->alpha = 1;
    object->xScale = object->yScale = 0.5;
    const std::weak_ptr<DisplayObject> target = object;
    // Counted from the call, the object is full size at 166 ms, when onPopped runs, and the shrink
    // ends at about 666 ms. The fade beside it ends at about 750 ms, so `faded` is the later of
    // the two hooks.
    tween(target, 166, scaled(1), [=] {
        safeCall(onPopped);
        tween(target, 500, scaled(0.7), shrunk);
    });
    // Alpha is 1 already, so this first tween changes nothing visible and serves as the delay
    // before the fade.
    tween(target, 633, {{Property::alpha, 1}}, [=] { tween(target, 117, {{Property::alpha, 0}}, faded); });
}

}  // namespace

// --- object lifecycle and calls ---

void inherit(Hook& hook, Hook fn) {
    // The capture takes over the old hook before the assignment replaces it. The earlier hook runs
    // first, and repeated calls build a chain in the order of adding.
    hook = [previous = std::move(hook), fn = std::move(fn)] {
        safeCall(previous);
        safeCall(fn);
    };
}

void safeRemoveObject(const ObjectPtr& object) {
    if (object) object->removeSelf();
}

void onNextTick(platform::runtime::Lifetime& lifetime, Hook fn) {
    lifetime.performWithDelay(1, [fn = std::move(fn)] { safeCall(fn); });
}

namespace {

// What `keepUntilNextTick` holds. A kept object has outlived the owner that let it go, so no
// owner's lifetime can hold it: the holder is process-wide and its lifetime ends with it.
struct NextTickKeeper {
    static NextTickKeeper& getInstance() { return platform::Singleton<NextTickKeeper>::get(); }
    platform::runtime::Lifetime lifetime;
};

}  // namespace

void keepUntilNextTick(std::shared_ptr<const void> object) {
    // The empty function does nothing; its capture is what keeps the object alive until the timer
    // lets go of the closure. A shared_ptr to const void still destroys the object as its real
    // type.
    NextTickKeeper::getInstance().lifetime.performWithDelay(1, [keep = std::move(object)] {});
}

void requestExit() { platform::native::requestQuit(); }

// The returned hook calls fn on the n-th call and on each one after it: with n = 3, calls 1 and 2
// are silent, 3 and 4 are not. The counter is shared, so copies of the hook count together.
Hook generateCollectorCallback(int n, Hook fn) {
    return [n, fn = std::move(fn), calls = std::make_shared<int>(0)] {
        if (++*calls >= n) safeCall(fn);
    };
}

void logContext(std::source_location where) {
    platform::writeLine(platform::LogLevel::debug, std::string(where.file_name()) + ": " + where.function_name() + " :" +
                                                       std::to_string(where.line()));
}

// --- lists and maps ---

bool contains(const Value& map, const Value& value) { return qvlib::utils::Util::contains(map, value); }

Value& concat(Value& list, const Value& more) { return qvlib::utils::Util::appendArray(list, more); }

std::optional<std::size_t> findIdx(const Value& list, const Value& value) {
    return qvlib::utils::Util::findFirst(list, value);
}

// Overwrites keys that exist on both sides and replaces nested objects whole;
// `mergeToExistingTable` is the variant that keeps what is there.
Value& copyToExistingTable(const Value& source, Value& destination) {
    if (!source.is_object()) return destination;
    for (const auto& [key, value] : source.items()) destination[key] = value;
    return destination;
}

// Fills gaps only: existing values win unless they are null or false, and nested objects are
// merged by the same rule. Merging {"a": 2, "b": 3, "c": {"x": 5, "y": 6}} into {"a": 1, "b":
// false, "c": {"x": 1}} gives {"a": 1, "b": 3, "c": {"x": 1, "y": 6}}.
Value& mergeToExistingTable(const Value& source, Value& destination) {
    if (!source.is_object()) return destination;
    for (const auto& [key, value] : source.items()) {
        const auto it = destination.find(key);
        if (it == destination.end() || it->is_null() || *it == false) {
            destination[key] = value;
        } else if (it->is_object() && value.is_object()) {
            mergeToExistingTable(value, *it);
        }
    }
    return destination;
}

// --- texts ---

std::optional<std::string> randomString(std::size_t length, const std::string& characterClass) {
    // An empty class gives an empty text whatever the length; there would be no candidates to draw
    // from.
    if (characterClass.empty()) return std::string();
    const auto& candidates = candidatesOf(characterClass);
    std::string text;
    text.reserve(length);
    for (std::size_t i = 0; i < length; ++i) {
        const auto drawn = platform::crypto::secureRandomBelow(static_cast<std::uint32_t>(candidates.size()));
        // One failed draw discards the text built so far, so the caller gets either the full
        // length or nothing.
        if (!drawn) return std::nullopt;
        text += static_cast<char>(candidates[*drawn]);
    }
    return text;
}

std::vector<std::string> split(const std::string& text, char separator) {
    return qvlib::utils::Util::split(text, std::string(1, separator));
}

std::vector<std::string> seperate(const std::string& text, std::size_t width) {
    return qvlib::utils::Util::seperate(text, width);
}

// A name needs at least one character other than a blank: "  " fails, while a lone tab passes.
bool isValidName(const std::optional<std::string>& text) {
    return text && text->find_first_not_of(' ') != std::string::npos;
}

std::optional<std::string> getAnimationSrc(const std::optional<std::string>& path, bool kestruneSkin) {
    static constexpr std::string_view shared = "assets/animations/";
    static constexpr std::string_view skinned = "assets_kestrune/animations/";
    if (!path || !kestruneSkin) return path;
    std::string result = *path;
    // Replaces each occurrence and resumes behind the inserted prefix, so
    // "assets/animations/a.png" becomes "assets_kestrune/animations/a.png". Paths without the
    // shared prefix come back unchanged.
    for (auto at = result.find(shared); at != std::string::npos; at = result.find(shared, at + skinned.size())) {
        result.replace(at, shared.size(), skinned);
    }
    return result;
}

std::optional<std::string> getDevicePushTokenName() {
    using qvlib::utils::Util;
    if (Util::isAndroid()) return "android";
    if (Util::isIPhone()) return "apple";
    if (Util::isWindows()) return "microsoftwp8";
    return std::nullopt;
}

// --- numbers and plane geometry ---

double cap(double value, double min, double max) { return std::min(max, std::max(min, value)); }

// Here t is the weight of a, not of b: t = 1 gives a, t = 0 gives b, and lerp(0.25, 10, 20) is
// 17.5.
double lerp(double t, double a, double b) { return t * a + (1 - t) * b; }

// Zero counts as positive and gives 1.
int sign(double x) { return x == std::fabs(x) ? 1 : -1; }

std::optional<double> match(double value, const std::vector<double>& list) {
    std::optional<double> best;
    for (double element : list) {
        // The strict comparison lets the earlier element win a tie: 5 matched against {4, 6} gives
        // 4. An empty list gives nothing.
        if (!best || std::fabs(element - value) < std::fabs(*best - value)) best = element;
    }
    return best;
}

double getDistance(Point p1, Point p2) { return std::hypot(p2.x - p1.x, p2.y - p1.y); }

// Gives degrees from the positive x axis towards growing y. acos covers only 0 to 180, so a
// negative dy is mirrored: from (0, 0), the point (0, 1) is at 90 and (0, -1) at 270. The two
// points must differ, as their distance is the divisor.
double getAngle(Point p1, Point p2) {
    const double dx = p2.x - p1.x;
    const double dy = p2.y - p1.y;
    const double angle = std::acos(dx / getDistance(p1, p2)) * 180 / std::numbers::pi;
    return dy < 0 ? 360 - angle : angle;
}

// --- animated labels ---

void countLabel(platform::runtime::Lifetime& lifetime, const std::shared_ptr<pellux::widgets::Widget>& label, const Value& newValue,
                const Value& oldValue, std::optional<ReferencePoint> referencePoint) {
    count(lifetime, label, newValue, oldValue, referencePoint, [](pellux::widgets::Widget& widget, const std::string& text) {
        pellux::widgets::WidgetOptions call;
        call.data = Value{{"txt", text}};
        widget.update(call);
    });
}

void countLabel(platform::runtime::Lifetime& lifetime, const std::shared_ptr<platform::display::Text>& label, const Value& newValue,
                const Value& oldValue, std::optional<ReferencePoint> referencePoint) {
    count(lifetime, label, newValue, oldValue, referencePoint,
          [](platform::display::Text& text, const std::string& value) { text.setText(value); });
}

void flyingText(const GroupPtr& parent, const ObjectPtr& anchor, const std::string& text, const std::string& style,
                Hook onFading) {
    if (!canShowEffect(parent, anchor)) return;
    const auto start = startOf(*parent, *anchor);
    const auto label = makeLabel(parent, text, style);
    label->x = start.x;
    label->y = start.y;
    label->alpha = 0;
    const std::weak_ptr<DisplayObject> target = label;
    // Offsets count from the starting point and do not add up: the label is 10, then 40, then 70
    // points above it.
    const auto rise = [start](double by, double alpha) {
        return Targets{{Property::y, start.y - by}, {Property::alpha, alpha}};
    };
    // The steps end at about 200, 700 and 1200 ms: fade in, drift at half alpha, fade out and
    // remove. onFading runs at the second mark, and not at all if the label is removed before.
    tween(target, 200, rise(10, 1), [=] {
        tween(target, 500, rise(40, 0.5), [=] {
            safeCall(onFading);
            tween(target, 500, rise(70, 0), [target] { safeRemoveObject(target.lock()); });
        });
    });
}

void bamText(const GroupPtr& parent, const ObjectPtr& anchor, const std::string& text, const std::string& style,
             Hook onPopped) {
    if (!canShowEffect(parent, anchor)) return;
    const auto start = startOf(*parent, *anchor);
    const auto label = makeLabel(parent, text, style);
    const std::weak_ptr<DisplayObject> target = label;
    // The label belongs to the effect and is removed after the fade, the later end of `pop`; that
    // also takes it out of the running count.
    pop(label, start, std::move(onPopped), {}, [target] { safeRemoveObject(target.lock()); });
}

// Pops an object that the caller owns, so it is made visible at the start and hidden again after
// the shrink instead of being removed. It never passes through `makeLabel`, so
// `runningTextEffects` does not count it.
void bamTextPreloadedText(const GroupPtr& parent, const ObjectPtr& anchor, const ObjectPtr& object, Hook onPopped) {
    if (!object || !canShowEffect(parent, anchor)) return;
    object->isVisible = true;
    const std::weak_ptr<DisplayObject> target = object;
    pop(object, startOf(*parent, *anchor), std::move(onPopped),
        [target] {
            if (auto shown = target.lock()) shown->isVisible = false;
        },
        {});
}

std::size_t runningTextEffects() { return state().labels.size(); }

}  // namespace util
