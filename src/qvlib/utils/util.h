// The framework's library of functions over maps, lists, texts, numbers, time zones and
// platforms, with small registries of listeners and timers owned by the caller.
//
// Maps are JSON objects and lists JSON arrays; positions are 0-based indices. Functions that
// take "a map" accept either and visit an array's elements in order. Value holds its contents
// by value, so a copy never shares parts with its source and no value can contain itself:
// the shared and cyclic parts that a deep copy must repeat cannot arise, and maps compare by
// their contents.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/display/display_object.h"
#include "platform/runtime/lifetime.h"
#include "platform/runtime/runtime.h"
#include "qvlib/value.h"

namespace qvlib::utils {

class Util {
public:
    using Predicate = std::function<bool(const Value&)>;
    using Transform = std::function<Value(const Value&)>;
    using KeyFilter = std::function<bool(const Value& map, const std::string& key)>;
    using Folder = std::function<Value(const Value& accumulator, const Value& element)>;

    // A record that may hold operations beside plain values: entries in the order set, each a
    // value, an operation or a nested record. The framework's global namespace is one.
    struct Record {
        using Operation = std::function<Value(const Value& arguments)>;
        using Entry = std::variant<Value, Operation, std::shared_ptr<Record>>;
        std::vector<std::pair<std::string, Entry>> entries;

        // Replaces the entry of the key, or appends it.
        void set(const std::string& key, Entry entry);
        const Entry* get(const std::string& key) const;
    };
    // The process's global namespace, where operations are found by their dotted path.
    static Record& globals();

    // --- copying and comparing ---
    // A deep copy of source; with a target, source is merged into it (nested maps already in
    // the target receive the copied entries, a non-map in their place is replaced).
    static Value deepcopy(const Value& source, Value* target = nullptr, const KeyFilter& keyFilter = {});
    static Value copy(const Value& map) { return map; }
    static Value mergeArray(const Value& a, const Value& b);
    static bool isSubset(const Value& a, const Value& b);
    static bool isArraySubset(const Value& a, const Value& b);
    static bool shallowEqual(const Value& a, const Value& b);

    // --- merging and flattening ---
    static Value& mergeInto(Value& destination, const Value& source, bool keepExisting = false, bool overwrite = false);
    static Value merge(const Value& a, const Value& b);
    static Value flatten(const Value& map, const std::string& prefix = "");
    static Value collect(const Value& map, const Transform& fn);
    static Value& appendArray(Value& destination, const Value& source);

    // --- searching ---
    // Keys are texts for objects and indices for arrays; null when nothing is found.
    static Value find(const Value& map, const Value& value);
    static Value findByField(const Value& map, const std::string& field, const Value& value);
    static Value findSatisfying(const Value& map, const Predicate& predicate);
    static bool containsSatisfying(const Value& map, const Predicate& predicate);
    static bool contains(const Value& map, const Value& value);
    static std::optional<std::size_t> findFirstIndexSatisfying(const Value& list, const Predicate& predicate);
    static std::optional<std::size_t> findFirst(const Value& list, const Value& value);
    struct Best {
        Value value;
        Value key;
        double score = 0;
    };
    static std::optional<Best> findBest(const Value& map, const std::function<double(const Value&)>& score,
                                        const std::function<bool(double, double)>& better);
    static std::optional<Best> findMin(const Value& map, const std::function<double(const Value&)>& score);
    static std::optional<Best> findMax(const Value& map, const std::function<double(const Value&)>& score);

    // The key of the first operation met, depth-first (a nested record is searched completely
    // before the next key); none when the record holds no operation.
    static std::optional<std::string> checkFunc(const Record& record);
    // The operation at the dotted path from the global namespace; without one, the message says
    // where the path broke off.
    struct FoundFunction {
        Record::Operation function;
        std::string message;
    };
    static FoundFunction findfunction(const std::string& path);

    // --- transforming ---
    static Value map(const Value& map, const Transform& fn);
    static Value mapWithKeys(const Value& map, const std::function<Value(const Value& key, const Value& value)>& fn);
    static Value arrayMap(const Value& map, const Transform& fn);
    static Value arrayFilter(const Value& map, const Predicate& predicate);
    static Value filter(const Value& map, const Predicate& predicate);
    static Value arrayDiff(const Value& a, const Value& b);
    static Value arrayIntersection(const Value& a, const Value& b);
    static bool doArraysIntersect(const Value& a, const Value& b);
    static Value reverseArray(const Value& list);
    static Value getUniqueFromSortedArray(const Value& list);
    static Value arrayFold(const Value& list, Value initial, const Folder& fn);
    static Value fold(const Value& map, Value initial, const Folder& fn);
    static double sum(const Value& map, const std::function<double(const Value&)>& fn = {});
    static std::size_t count(const Value& map);
    static std::size_t mapLength(const Value& map);
    static Value makeEnum(const std::vector<std::string>& names);
    // The elements from the last to the first, stopping before the first null or false one,
    // each with its index.
    static std::vector<std::pair<std::size_t, Value>> ripairs(const Value& list);

    // --- functions over functions ---
    static bool alwaysTrue() { return true; }
    static bool alwaysFalse() { return false; }
    static void emptyFunction() {}
    template <typename... A>
    static std::function<bool(A...)> negateFunc(std::function<bool(A...)> fn) {
        return [fn](A... args) { return !fn(args...); };
    }
    template <typename... A>
    static std::function<bool(A...)> andFunc(std::function<bool(A...)> f, std::function<bool(A...)> g) {
        return [f, g](A... args) { return f(args...) && g(args...); };
    }
    template <typename... A>
    static std::function<void(A...)> callAllCallback(std::vector<std::function<void(A...)>> list) {
        return [list](A... args) {
            for (const auto& fn : list) fn(args...);
        };
    }
    template <typename R, typename... A>
    static std::function<R(A...)> makeHookedFunction(std::string name, std::function<R(A...)> fn,
                                                     std::function<void(const std::string&, A...)> before,
                                                     std::function<void(const std::string&, A...)> after) {
        return [name, fn, before, after](A... args) -> R {
            if (before) before(name, args...);
            if constexpr (std::is_void_v<R>) {
                fn(args...);
                if (after) after(name, args...);
            } else {
                R result = fn(args...);
                if (after) after(name, args...);
                return result;
            }
        };
    }
    template <typename R, typename... A>
    static std::map<std::string, std::function<R(A...)>>& addHooksToFunctions(
        std::map<std::string, std::function<R(A...)>>& functions, std::function<void(const std::string&, A...)> before,
        std::function<void(const std::string&, A...)> after) {
        for (auto& [name, fn] : functions) fn = makeHookedFunction(name, fn, before, after);
        return functions;
    }
    template <typename R, typename... A>
    static std::map<std::string, std::function<R(A...)>>& logCallsToFunctions(
        std::map<std::string, std::function<R(A...)>>& functions) {
        return addHooksToFunctions<R, A...>(functions, [](const std::string& name, A...) { logCall("Before", name); },
                                            [](const std::string& name, A...) { logCall("After", name); });
    }

    // --- randomness ---
    static std::string generateUUID();
    static Value shuffleArray(const Value& list);
    static void shuffleArrayReferenceAware(Value& list);
    static Value pickRandom(const Value& list);
    static double randomBetweenRationals(double low, double high, double precision = 10);

    // --- texts ---
    static std::vector<std::string> split(const std::string& text, const std::string& separator);
    // Word wrap at `width` bytes (the name is spelled so); blanks are spaces, tabs, line and
    // page breaks.
    static std::vector<std::string> seperate(const std::string& text, std::size_t width);
    static std::string join(const Value& map, const std::string& separator);
    static std::string strFirstToUpper(std::string text);
    static std::string strReplaceLast(const std::string& text, const std::string& old, const std::string& replacement);
    static std::vector<double> splitCommaSeparatedNumberString(const std::string& text);
    static std::vector<int> getByteArrayFromString(const std::string& text);
    static std::string getStringFromByteArray(const std::vector<int>& bytes);
    // Red, green and blue from "#rrggbb" or "rrggbb"; none for a malformed text.
    static std::optional<std::array<int, 3>> hex2rgb(const std::string& text);
    static std::string formatTime(double milliseconds);

    // --- numbers and geometry ---
    static double squareDistance(const Value& p, const Value& q);
    static double distance(const Value& p, const Value& q);
    static double deg2rad(double degrees);
    static double rad2deg(double radians);
    static bool isNaN(const Value& x);
    static double getBargainPercentage(const Value& price1, const Value& amount1, const Value& price2,
                                       const Value& amount2);

    // --- time and time zone (seconds since the epoch) ---
    static std::int64_t getTimezone();
    static std::string getTimezoneOffsetISO(double seconds);
    static std::int64_t getTimezoneOffsetSeconds(std::int64_t time);
    static std::int64_t getUTCTime(bool adjust = false);
    static std::function<double()> makeDeltaTimer();

    // --- platform ---
    static bool isSimulator();
    static bool isWindows();
    static bool isAndroid();
    static bool isIPhone();
    // The desktop build, whether or not it runs as the development simulator: the platform name
    // is none of the phones'. Its layout is its own (the simulator's Android and iPhone tests
    // are for what the game talks about, not for how it looks), and Escape is its back key.
    static bool isDesktop();
    static bool isIOS7OrHigher();
    static std::string getLocale();

    // --- registries owned by the caller ---
    // Touch and tap listeners of a display object, recorded in the object's `eventListeners`
    // (as "touch" and "tap", the listener's kind names the event) and all removed at once; the
    // record stays.
    static platform::display::HandlerId addEventListenerTo(
        platform::display::DisplayObject& object,
        platform::display::HandlerList<platform::display::TouchEvent>::Handler listener);
    static platform::display::HandlerId addEventListenerTo(
        platform::display::DisplayObject& object,
        platform::display::HandlerList<platform::display::TapEvent>::Handler listener);
    static void removeEventListenersFrom(platform::display::DisplayObject& object);
    // Application-event listeners added to the runtime, all removed at once.
    struct ListenerRegistry {
        std::vector<platform::ListenerId> ids;
    };
    static platform::ListenerId addEventListener(ListenerRegistry& registry,
                                                 std::function<void(platform::runtime::AppEvent)> listener);
    static void removeEventListeners(ListenerRegistry& registry);
    // Runtime timers, all cancelled at once; a timer leaves the registry after its last firing.
    using TimerRegistry = std::shared_ptr<platform::runtime::Lifetime>;
    static TimerRegistry makeTimerRegistry() { return std::make_shared<platform::runtime::Lifetime>(); }
    static platform::runtime::Lifetime::Id addPerformWithDelay(const TimerRegistry& registry, double delayMs,
                                                               std::function<void()> fn, int iterations = 1);
    static void removePerformWithDelays(const TimerRegistry& registry);

    // Which positions enter (true) and leave (false) a visible window; returns the new window.
    static std::pair<int, int> changeViewRect(std::optional<int> oldHigh, std::optional<int> oldLow, int newHigh,
                                              int newLow, const std::function<void(int, bool)>& fn);

private:
    static void logCall(const char* when, const std::string& name);
};

}  // namespace qvlib::utils
