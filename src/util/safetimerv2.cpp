#include "util/safetimerv2.h"

namespace util {

Id SafeTimerV2::performWithDelay(double delayMs, std::function<void()> fn, std::optional<int> iterations) {
    const Id id = IdGenerator::getInstance().getId();
    const int firings = iterations.value_or(1);
    timers_[id].remaining = firings;
    timers_[id].handle = lifetime_.repeatWithDelay(delayMs, firings, *this, &SafeTimerV2::fire, id, std::move(fn));
    return id;
}

void SafeTimerV2::fire(Id id, const std::function<void()>& fn) {
    // Copied first: the firing may forget the timer, and `fn` may cancel this object's timers.
    const auto callback = fn;
    if (const auto it = timers_.find(id); it != timers_.end() && --it->second.remaining == 0) {
        timers_.erase(it);
    }
    if (callback) callback();
}

void SafeTimerV2::cancel(Id id) {
    if (const auto it = timers_.find(id); it != timers_.end()) {
        lifetime_.cancel(it->second.handle);
    }
}

void SafeTimerV2::cancelAll() {
    timers_.clear();
    lifetime_.cancelAll();
}

}  // namespace util

