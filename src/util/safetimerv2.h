// A per-owner set of platform timers, a face over the engine's lifetime handle with the game's
// ids. The owner starts its timers through one of these and cancels them all at once when it
// leaves; destroying the object cancels them too, so a timer never calls back into an owner that
// is gone. The platform timers come from a timer facility: by default the object's own lifetime
// handle; a test hands in its own (the object does not own it, and cancels through it).
#pragma once

#include <functional>
#include <map>
#include <optional>

#include "platform/runtime/lifetime.h"
#include "util/idgenerator.h"

namespace util {

// Starts and cancels platform timers: `iterations` firings of `fn` (0: until cancelled).
class TimerFacility {
public:
    using Handle = platform::runtime::Lifetime::Id;
    virtual ~TimerFacility() = default;
    virtual Handle performWithDelay(double delayMs, std::function<void()> fn, int iterations) = 0;
    virtual void cancel(Handle handle) = 0;
};

class SafeTimerV2 {
public:
    SafeTimerV2() = default;
    explicit SafeTimerV2(TimerFacility& facility) : facility_(&facility) {}
    SafeTimerV2(const SafeTimerV2&) = delete;
    SafeTimerV2& operator=(const SafeTimerV2&) = delete;

    // Starts a timer of `iterations` firings (absent: one; 0: until cancelled) and returns its id.
    // The id is forgotten just before the last firing calls `fn`.
    Id performWithDelay(double delayMs, std::function<void()> fn, std::optional<int> iterations = std::nullopt);
    // Cancels the timer of a known id; the id stays known until `cancelAll`.
    void cancel(Id id);
    // Cancels every known timer and forgets them; the object stays usable.
    void cancelAll();

    bool isKnown(Id id) const { return timers_.count(id) != 0; }
    std::size_t size() const { return timers_.size(); }

private:
    struct Timer {
        platform::runtime::Lifetime::Id handle = 0;
        int remaining = 1;
    };
    void fire(Id id, const std::function<void()>& fn);
    TimerFacility::Handle start(double delayMs, std::function<void()> fn, int iterations);
    void stop(TimerFacility::Handle handle);

    TimerFacility* facility_ = nullptr;
    std::map<Id, Timer> timers_;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace util
