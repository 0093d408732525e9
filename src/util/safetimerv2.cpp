/*
 * Runs timers on the given facility, or on its own lifetime when it has none, and lists them under
 * ids of its own. Firings pass through `fire`, which counts them down and forgets a timer at its
 * last one.
 */
#include "util/safetimerv2.h"

#include <utility>

namespace util {

Id SafeTimerV2::performWithDelay(double delayMs, std::function<void()> fn, std::optional<int> iterations) {
    const Id id = IdGenerator::getInstance().getId();
    const int firings = iterations.value_or(1);
    timers_[id].remaining = firings;
    timers_[id].handle = start(delayMs, std::bind_front(&SafeTimerV2::fire, this, id, std::move(fn)), firings);
    return id;
}

TimerFacility::Handle SafeTimerV2::start(double delayMs, std::function<void()> fn, int iterations) {
    if (!facility_) return lifetime_.performWithDelay(delayMs, std::move(fn), iterations);
    // The guard ties the callback to this object's lifetime, as the facility's timer may outlast
    // it.
    return facility_->performWithDelay(delayMs, lifetime_.guard(std::move(fn)), iterations);
}

void SafeTimerV2::stop(TimerFacility::Handle handle) {
    if (facility_)
        facility_->cancel(handle);
    else
        lifetime_.cancel(handle);
}

void SafeTimerV2::fire(Id id, const std::function<void()>& fn) {
    // Copied first: the firing may forget the timer, and `fn` may cancel this object's timers.
    const auto callback = fn;
    // Two firings count 2, 1, 0 and the entry goes; a count of 0 starts at -1, so that timer stays
    // listed.
    if (const auto it = timers_.find(id); it != timers_.end() && --it->second.remaining == 0) {
        timers_.erase(it);
    }
    if (callback) callback();
}

void SafeTimerV2::cancel(Id id) {
    if (const auto it = timers_.find(id); it != timers_.end()) stop(it->second.handle);
}

void SafeTimerV2::cancelAll() {
    // The map is emptied before the first stop, so the loop walks a list nobody else can change.
    for (const auto& [id, timer] : std::exchange(timers_, {})) stop(timer.handle);
    lifetime_.cancelAll();
}

}  // namespace util

