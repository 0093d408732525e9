/*
 * Drives timers and frames from one clock value, `now_`, which moves forward to the due time of
 * each timer as it runs and then to the end of the pass. `advance` walks virtual time frame by
 * frame, while `pump` takes the host's time and runs one pass and one frame. Both rely on
 * `runTimersUntil`, which picks due timers one at a time, so callbacks may add, cancel or pause
 * timers as they run. Callbacks and frames that count are reported to the callback counter.
 */
#include "platform/runtime/runtime.h"

#include "platform/log.h"
#include "platform/runtime/callback_count.h"
#include "platform/runtime/frame_watchers.h"
#include "platform/singleton.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <stdexcept>

namespace platform::runtime {

namespace {
using RuntimeSlot = platform::Singleton<Runtime, platform::SingletonTier::clock>;
}  // namespace

const char* appEventName(AppEvent event) {
    switch (event) {
        case AppEvent::start: return "applicationStart";
        case AppEvent::suspend: return "applicationSuspend";
        case AppEvent::resume: return "applicationResume";
        case AppEvent::exit: return "applicationExit";
    }
    return "";
}

Runtime::Runtime(bool virtualClock) : virtualClock_(virtualClock) {
    realEpochAtStart_ = std::chrono::duration_cast<std::chrono::seconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count();
}

Runtime& Runtime::getInstance() {
    return RuntimeSlot::get([] { return new Runtime(false); });
}

void Runtime::resetForTests() {
    // The watchers live outside the Runtime object, so replacing the runtime alone would carry
    // them over.
    clearFrameWatchers();
    RuntimeSlot::install(std::unique_ptr<Runtime>(new Runtime(true)));
}

void Runtime::resetForTestsOnWallClock(std::function<double()> wallMs) {
    clearFrameWatchers();
    auto runtime = std::unique_ptr<Runtime>(new Runtime(false));
    runtime->setWallClock(std::move(wallMs));
    RuntimeSlot::install(std::move(runtime));
}

double Runtime::wallMs() const {
    if (virtualClock_ || !wallClock_) return now_;
    const double wall = wallClock_();
    // The larger of the two, so a wall clock that reads behind the runtime's clock cannot give a
    // new timer a due time in the past.
    return wall > now_ ? wall : now_;
}

std::int64_t Runtime::wallClockSeconds() const {
    // Whole seconds only: an epoch of 1000 with the clock at 2500 ms gives 1002.
    if (virtualClock_) return virtualEpoch_ + static_cast<std::int64_t>(now_ / 1000.0);
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

TimerId Runtime::performWithDelay(double delayMs, std::function<void()> callback, int iterations) {
    Timer timer;
    timer.delay = delayMs < 0 ? 0 : delayMs;
    // If a timer due at 100 runs while the wall clock reads 130, a 50 ms timer made in its
    // callback falls due at 180, not 150. On the virtual clock it is 150.
    timer.due = wallMs() + timer.delay;
    timer.remaining = iterations < 0 ? 1 : iterations;
    timer.order = nextOrder_++;
    // Passes are numbered from 1, so a timer made before the first pass carries 0 and may run in
    // it.
    timer.armedInPass = pass_;
    timer.callback = std::move(callback);
    const TimerId id = nextTimerId_++;
    timers_.emplace(id, std::move(timer));
    return id;
}

bool Runtime::cancel(TimerId id) {
    const auto it = timers_.find(id);
    if (it == timers_.end()) return false;
    // The callback goes after the timer has left the list: what it owns may cancel other timers.
    const auto callback = std::move(it->second.callback);
    timers_.erase(it);
    return true;
}

bool Runtime::pause(TimerId id) {
    auto it = timers_.find(id);
    if (it == timers_.end() || it->second.paused) return false;
    it->second.paused = true;
    // Keeps the time left, not the due time: a timer due at 500 and paused at 200 has 300 left,
    // and resumed at 900 it falls due at 1200.
    it->second.pausedLeft = it->second.due - now_;
    return true;
}

bool Runtime::resume(TimerId id) {
    auto it = timers_.find(id);
    if (it == timers_.end() || !it->second.paused) return false;
    it->second.paused = false;
    it->second.due = now_ + it->second.pausedLeft;
    return true;
}

// Searches all timers again after each callback, since no iterator or choice made earlier can be
// relied on once a callback has run. On the virtual clock a timer made within the pass still runs
// in it when it falls due by `time`.
void Runtime::runTimersUntil(double time) {
    ++pass_;
    for (;;) {
        // The earliest due timer; ties go to the one created first.
        auto next = timers_.end();
        for (auto it = timers_.begin(); it != timers_.end(); ++it) {
            const Timer& t = it->second;
            if (t.paused || t.due > time || (!virtualClock_ && t.armedInPass == pass_)) continue;
            if (next == timers_.end() || t.due < next->second.due ||
                (t.due == next->second.due && t.order < next->second.order)) {
                next = it;
            }
        }
        if (next == timers_.end()) return;

        const TimerId id = next->first;
        Timer& timer = next->second;
        if (timer.due > now_) now_ = timer.due;
        // A copy, because the timer may be erased below or cancelled by its own callback, which
        // would destroy the function while it runs.
        auto callback = timer.callback;
        // 1 means this is the last firing, 0 repeats forever, and 3 counts down to 2, then 1, then
        // the timer is erased.
        const bool repeats = timer.remaining != 1;
        if (!repeats) {
            timers_.erase(next);
        } else {
            if (timer.remaining > 1) --timer.remaining;
            // A repeating timer with no delay fires once per pass, never in a busy loop.
            timer.due = timer.delay > 0 ? timer.due + timer.delay : time + Runtime::frameMs;
            timer.order = nextOrder_++;
            timer.armedInPass = pass_;
        }
        countCallback();
        callback();
        // On the real clock a repeating timer that fell behind counts its next delay from the
        // present once its callback is done, so a callback slower than its delay never fires
        // again and again to catch up.
        if (repeats && !virtualClock_) {
            // Looked up afresh, as the callback may have cancelled or paused this timer.
            const auto again = timers_.find(id);
            if (again == timers_.end() || again->second.paused) continue;
            const double wall = wallMs();
            // With a delay of 50 and a firing due at 100, the next is set to 150; if the callback
            // ends at 400, it becomes 450.
            if (again->second.due < wall) again->second.due = wall + again->second.delay;
        }
    }
}

void Runtime::runFrame() {
    ++frames_;
    // Reset before the listeners run, so the work they do is charged to the new frame.
    frameWorkSpent_ = 0;
    if (!frameListeners_.empty()) {
        countCallback();
        frameListeners_.call();
    }
    if (runFrameWatchers()) countCallback();
}

void Runtime::advance(double ms) {
    if (!virtualClock_) throw std::logic_error("Runtime::advance needs the virtual clock");
    const double target = now_ + (ms < 0 ? 0 : ms);
    // Frame k falls at k * 1000 / 60 ms; the small tolerance keeps rounding from dropping one.
    while (nextFrame_ <= target + 1e-6) {
        // Timers due by the frame's time run before its listeners. From 0, `advance(40)` runs
        // frames at about 16.7 and 33.3, then the timers due up to 40.
        runTimersUntil(nextFrame_);
        now_ = nextFrame_ > now_ ? nextFrame_ : now_;
        runFrame();
        // Worked out from the frame number instead of adding `frameMs` each time, so rounding
        // errors do not pile up.
        nextFrame_ = static_cast<double>(frames_ + 1) * 1000.0 / 60.0;
    }
    runTimersUntil(target);
    now_ = target;
}

void Runtime::reportUnhandledError(const UnhandledError& error) {
    errorListeners_.call(error);
    log(LogLevel::error, "unhandled error " + error.name + ": " + error.message);
}

void Runtime::pump(double nowMs) {
    runDueTimers(nowMs);
    runFrame();
}

void Runtime::runDueTimers(double nowMs) {
    // When time has not moved on, no timer runs, though `pump` still runs its frame.
    if (nowMs <= now_) return;
    runTimersUntil(nowMs);
    // Only after the pass, since during it the clock stands at the due time of the timer that
    // runs.
    now_ = nowMs;
}

std::optional<double> Runtime::nextTimerDue() const {
    std::optional<double> earliest;
    for (const auto& [id, timer] : timers_) {
        if (!timer.paused && (!earliest || timer.due < *earliest)) earliest = timer.due;
    }
    return earliest;
}

}  // namespace platform::runtime
