// The game's small general operations: chaining clean-up onto removal hooks, calling and removing
// things that may be absent, leaving the app, list and map helpers, texts, numbers and plane
// geometry, and the animated label effects.
//
// Every tween of these effects runs through one shared SafeTransition, so no step starts on a
// display object that is already gone.
#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <optional>
#include <source_location>
#include <string>
#include <type_traits>
#include <vector>

#include "kestrune.h"
#include "platform/display/display_object.h"
#include "platform/runtime/lifetime.h"
#include "qvlib/value.h"

namespace pellux::widgets {
class Widget;
}
namespace platform::display {
class Text;
}

namespace util {

using Hook = std::function<void()>;
using platform::display::GroupPtr;
using platform::display::ObjectPtr;
using platform::display::ReferencePoint;

// --- object lifecycle and calls ---

// Calls fn with the arguments when it is present (a non-empty function); never returns a value.
template <typename F, typename... A>
    requires std::invocable<F&, A...>
void safeCall(F&& fn, A&&... args) {
    if constexpr (std::is_constructible_v<bool, F&>) {
        if (!static_cast<bool>(fn)) return;
    }
    std::invoke(fn, std::forward<A>(args)...);
}

// The method form: calls the operation `member` of the object that `target` points at (an
// operation, or a function field that is called only when set), without passing the object.
// An absent target does nothing.
template <typename P, typename M, typename... A>
    requires std::is_member_pointer_v<M>
void safeCall(const P& target, M member, A&&... args) {
    if (!target) return;
    auto& object = *target;
    if constexpr (std::is_member_function_pointer_v<M>) {
        (object.*member)(std::forward<A>(args)...);
    } else {
        safeCall(object.*member, std::forward<A>(args)...);
    }
}

// Calls the object's `lock()` when its type has one.
template <typename P>
void lockIfExists(const P& target) {
    if constexpr (requires { target->lock(); }) {
        if (target) target->lock();
    }
}

// Replaces the hook by one that first runs the previous hook (when set), then fn (when set).
// Removal work goes to `DisplayObject::addRemovalHook`, never chained onto `_quorvel_remove`.
void inherit(Hook& hook, Hook fn);
// The field form: chains fn onto the hook the object keeps under `key`.
template <typename T, typename C>
    requires std::derived_from<T, C>
void inherit(T& object, Hook C::*key, Hook fn) {
    inherit(object.*key, std::move(fn));
}

// Removes the display object through the display layer's safe removal; an absent object or one
// removed already is left alone.
void safeRemoveObject(const ObjectPtr& object);

// The component lifecycle's removal rule: removing `view` (or an ancestor) runs the component's
// `destroy()`, while the component lives.
template <typename Component>
void destroyOnRemoval(platform::display::DisplayObject& view, const std::shared_ptr<Component>& component) {
    view.addRemovalHook([weak = std::weak_ptr<Component>(component)] {
        if (const auto self = weak.lock()) self->destroy();
    });
}

// Calls fn once, 1 ms from now, on a timer of the owner's lifetime: the owner's end cancels it.
void onNextTick(platform::runtime::Lifetime& lifetime, Hook fn);

// Keeps the object until the next tick, so that an object whose own call lets it go (an overlay
// closing itself from its button's handler) ends after that call.
void keepUntilNextTick(std::shared_ptr<const void> object);

// Asks the main loop to end the app; it sends the exit event first, so the settings are saved.
void requestExit();

// A function that counts its calls and calls fn on the n-th and every later call.
Hook generateCollectorCallback(int n, Hook fn);

// Prints the caller's file, function and line on the console (a debug aid).
void logContext(std::source_location where = std::source_location::current());

// --- lists and maps (positions are 0-based) ---

// Whether some value of the map (or element of the list) equals the value.
bool contains(const Value& map, const Value& value);
// Appends the elements of `more` to `list` and returns `list`.
Value& concat(Value& list, const Value& more);
std::optional<std::size_t> findIdx(const Value& list, const Value& value);
// Writes every entry of source into destination, overwriting; returns destination.
Value& copyToExistingTable(const Value& source, Value& destination);
// Source supplies defaults: a key the destination lacks, or holds null or false there, takes the
// source's value; maps on both sides merge recursively; otherwise the destination wins.
Value& mergeToExistingTable(const Value& source, Value& destination);

// --- texts ---

// The class "." (all 256 byte values) is the default.
inline constexpr const char* anyCharacter = ".";
// `length` characters drawn independently and uniformly from the characters the class lists,
// with the system's secure random source; nothing when that source fails, so a secret is never
// drawn from a weaker one. The empty class gives the empty text.
std::optional<std::string> randomString(std::size_t length, const std::string& characterClass = anyCharacter);
// The pieces between occurrences of the separator, empty pieces included.
std::vector<std::string> split(const std::string& text, char separator);
// Word wrap to lines of at most `width` bytes; a longer word stands alone (the name is spelled so).
std::vector<std::string> seperate(const std::string& text, std::size_t width);
// False for an absent text and for one of nothing but spaces.
bool isValidName(const std::optional<std::string>& text);
// In the Kestrune skin, every "assets/animations/" of the path becomes "assets_kestrune/animations/".
std::optional<std::string> getAnimationSrc(const std::optional<std::string>& path,
                                           bool kestruneSkin = kestrune::enabled());
// The backend's push token type of this platform ("android", "apple", "microsoftwp8"), if any.
std::optional<std::string> getDevicePushTokenName();

// --- numbers and plane geometry ---

struct Point {
    double x = 0;
    double y = 0;
};

// The smaller of max and (the larger of min and value).
double cap(double value, double min, double max);
// t weights a: t = 1 gives a, t = 0 gives b.
double lerp(double t, double a, double b);
// 1 for zero and positive numbers, else -1.
int sign(double x);
// The element nearest to the value, the earliest on a tie; nothing for an empty list.
std::optional<double> match(double value, const std::vector<double>& list);
double getDistance(Point p1, Point p2);
// Degrees in [0, 360) from p1 towards p2: 0 along +x, 90 along +y (down the screen).
double getAngle(Point p1, Point p2);

// --- animated labels ---

inline constexpr int countSteps = 17;
inline constexpr double countStepMs = 10;

// Counts the label's text from oldValue to newValue (numbers or numeric texts) in 17 steps 10 ms
// apart, on a timer of the owner's lifetime. With a reference point the label stays anchored at
// that point while its width changes. A removed label is left alone.
void countLabel(platform::runtime::Lifetime& lifetime, const std::shared_ptr<pellux::widgets::Widget>& label,
                const Value& newValue, const Value& oldValue, std::optional<ReferencePoint> referencePoint = std::nullopt);
void countLabel(platform::runtime::Lifetime& lifetime, const std::shared_ptr<platform::display::Text>& label,
                const Value& newValue, const Value& oldValue, std::optional<ReferencePoint> referencePoint = std::nullopt);

// A shadowed text that rises and fades at the anchor; onFading runs as the last fade starts.
void flyingText(const GroupPtr& parent, const ObjectPtr& anchor, const std::string& text, const std::string& style,
                Hook onFading);
// A shadowed text that pops 60 points above the anchor and is removed; onPopped runs once it has
// grown to full size.
void bamText(const GroupPtr& parent, const ObjectPtr& anchor, const std::string& text, const std::string& style,
             Hook onPopped);
// The same pop on an object the caller keeps; it is hidden at the end.
void bamTextPreloadedText(const GroupPtr& parent, const ObjectPtr& anchor, const ObjectPtr& object, Hook onPopped);
// How many flying and popping texts are on screen.
std::size_t runningTextEffects();

}  // namespace util
