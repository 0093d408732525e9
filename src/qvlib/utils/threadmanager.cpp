/*
 * Runs coroutines in turn from timer ticks. A tick calls step() until the time budget is gone,
 * then schedules the next tick while coroutines remain; with an empty list the loop stops and
 * addCoroutine sets it going again. The list holds what is still to run, while the records keep
 * the last status and one waiting callback. Timers go through the manager's own lifetime, so
 * exit() cancels them together.
 */
#include "qvlib/utils/threadmanager.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "build_flags.h"
#include "platform/runtime/runtime.h"
#include "qvlib/logging/logger.h"

namespace qvlib::utils {

namespace {
using platform::runtime::Runtime;
}  // namespace

// The constructor is private, which rules out make_unique here.
std::unique_ptr<ThreadManager> ThreadManager::create(const Options& options) {
    return std::unique_ptr<ThreadManager>(new ThreadManager(options));
}

ThreadManager::ThreadManager(const Options& options)
    : maxRunTime_(options.maxRunTime.value_or(25)),
      interval_(options.interval.value_or(5)),
      timing_(!build_flags::release) {}

// The runtime's clock stands still within one callback, so the budget is measured on the wall
// clock (on the virtual clock that is the runtime's own time).
double ThreadManager::clockMs() const {
    return Runtime::getInstance().wallMs();
}

void ThreadManager::abortCoroutine(const CoroutinePtr& co) {
    if (!co) return;
    const auto it = std::find(coroutines_.begin(), coroutines_.end(), co);
    if (it == coroutines_.end()) return;
    const auto position = static_cast<std::size_t>(it - coroutines_.begin());
    coroutines_.erase(it);
    // Keeps the same coroutine next in line: with A, B, C, D and the cursor at 2, removing A moves
    // C to index 1.
    if (position < cursor_) --cursor_;
    Record& record = records_[co];
    if (record.status != "dead") record.status = "aborted";
    record.callback = nullptr;
}

// Add a coroutine once: a second add would list it twice and reset its record, dropping a waiting
// callback.
void ThreadManager::addCoroutine(const CoroutinePtr& co) {
    if (!co) return;
    coroutines_.push_back(co);
    records_[co] = Record{co->status(), nullptr};
    if (started_ && !tickTimer_) scheduleTick(1);
}

// Holds one callback per coroutine, a later one replacing the earlier. For a dead coroutine it
// runs at once, inside this call.
void ThreadManager::waitTillFinished(const CoroutinePtr& co, std::function<void()> callback) {
    if (!callback) return;
    const auto it = records_.find(co);
    if (it == records_.end()) return;
    if (it->second.status == "dead") callback();
    else it->second.callback = std::move(callback);
}

void ThreadManager::start() {
    if (started_) return;
    started_ = true;
    if (!tickTimer_) scheduleTick(1);
}

void ThreadManager::exit() {
    // This also cancels callbacks of finished coroutines that are still waiting for their delay.
    // The list and cursor stay, so start() carries on from there.
    lifetime_.cancelAll();
    tickTimer_ = 0;
    started_ = false;
    if (!build_flags::release) logTimings();
}

std::string ThreadManager::statusOf(const CoroutinePtr& co) const {
    const auto it = records_.find(co);
    return it == records_.end() ? "" : it->second.status;
}

void ThreadManager::scheduleTick(double delay) {
    tickTimer_ = lifetime_.performWithDelay(delay, *this, &ThreadManager::onTickTimer);
}

void ThreadManager::onTickTimer() {
    tickTimer_ = 0;
    tick();
}

void ThreadManager::tick() {
    // A coroutine may call exit() during a tick, which then still schedules a successor; that one
    // ends here.
    if (!started_) return;
    Runtime& runtime = Runtime::getInstance();
    // Every scheduler shares the frame's budget: a tick ends at whichever comes first, and waits
    // for the next frame once the frame's budget is spent.
    const double frameLeft = runtime.frameWorkLeft();
    // With 25 ms allowed and 10 ms left in the frame, the budget is 10. A running step is not
    // interrupted, so the last one may overrun it.
    const double budget = std::min(maxRunTime_, frameLeft);
    if (!coroutines_.empty() && frameLeft > 0) {
        const bool virtualClock = runtime.isVirtualClock();
        const std::size_t turns = coroutines_.size();
        const double begin = clockMs();
        std::size_t steps = 0;
        do {
            step();
            ++steps;
        } while (!coroutines_.empty() && clockMs() - begin < budget && !(virtualClock && steps >= turns));
        const double spent = clockMs() - begin;
        runtime.spendFrameWork(spent);
        if (timing_) samples_.push_back(spent);
    }
    if (!coroutines_.empty()) scheduleTick(interval_);
}

void ThreadManager::step() {
    if (cursor_ >= coroutines_.size()) cursor_ = 0;
    const CoroutinePtr co = coroutines_[cursor_];
    if (!co->isDead() && !co->resume()) {
        logging::log().err("coroutine failed with error " + co->error());
    }
    Record& record = records_[co];
    record.status = co->status();
    if (record.status == "dead") {
        // Taken out of the record, so it runs once, and from a timer of its own instead of inside
        // the tick.
        if (auto callback = std::exchange(record.callback, nullptr)) lifetime_.performWithDelay(1, std::move(callback));
        coroutines_.erase(coroutines_.begin() + static_cast<std::ptrdiff_t>(cursor_));
    }
    ++cursor_;
}

void ThreadManager::logTimings() {
    std::vector<double> sorted = samples_;
    std::sort(sorted.begin(), sorted.end());
    const std::size_t n = sorted.size();
    double minimum = 0, maximum = 0, mean = 0, median = 0, p1 = 0, p9 = 0;
    if (n > 0) {
        // Positions count from 1 and are clamped, so a single sample serves each statistic.
        auto at = [&](std::size_t position) { return sorted[std::clamp<std::size_t>(position, 1, n) - 1]; };
        minimum = sorted.front();
        maximum = sorted.back();
        mean = std::accumulate(sorted.begin(), sorted.end(), 0.0) / static_cast<double>(n);
        median = n % 2 ? at((n + 1) / 2) : (at(n / 2) + at(n / 2 + 1)) / 2;
        // Nearest rank: of 25 samples, p1 is the 3rd smallest (2.5 rounded up) and p9 the 23rd.
        p1 = at(static_cast<std::size_t>(std::ceil(static_cast<double>(n) * 0.1)));
        p9 = at(static_cast<std::size_t>(std::ceil(static_cast<double>(n) * 0.9)));
    }
    auto text = [](double v) { return logging::textForm(Value(v)); };
    logging::log().msg("timings over " + std::to_string(n) + " samples : min: " + text(minimum) + " max: " +
                       text(maximum) + " avg: " + text(mean) + " med: " + text(median) + " p1: " + text(p1) +
                       " p9: " + text(p9));
    samples_.clear();
}

}  // namespace qvlib::utils
