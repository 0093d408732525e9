// A cooperative scheduler: each tick resumes the added coroutines in turn until the tick's time
// budget (`maxRunTime`, 25 ms) is spent, then waits `interval` (5 ms) for the next tick. All
// schedulers together take at most the runtime's work budget a frame (`frameWorkBudgetMs`, on the
// wall clock), so a long job never holds a frame. A
// coroutine that fails is logged and treated as finished. Screens call `enter` and `exit` with
// their own lifecycle.
//
// On the virtual clock time does not pass inside a tick, so there a tick ends once every
// coroutine has had its turn.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/lifetime.h"
#include "qvlib/utils/coroutine.h"

namespace qvlib::utils {

class ThreadManager {
public:
    struct Options {
        std::optional<double> maxRunTime;
        std::optional<double> interval;
    };
    using CoroutinePtr = std::shared_ptr<Coroutine>;

    static std::unique_ptr<ThreadManager> create(const Options& options = {});

    void abortCoroutine(const CoroutinePtr& co);
    void addCoroutine(const CoroutinePtr& co);
    void logTimings();
    void enableTiming(bool flag) { timing_ = flag; }
    void waitTillFinished(const CoroutinePtr& co, std::function<void()> callback);
    void start();
    void enter() { start(); }
    void exit();
    void destroy() { exit(); }

    // The recorded status: "suspended", "running", "dead" or "aborted"; empty for a coroutine
    // never added.
    std::string statusOf(const CoroutinePtr& co) const;

private:
    explicit ThreadManager(const Options& options);
    struct Record {
        std::string status;
        std::function<void()> callback;
    };

    void scheduleTick(double delay);
    void onTickTimer();
    void tick();
    void step();
    double clockMs() const;

    double maxRunTime_;
    double interval_;
    std::vector<CoroutinePtr> coroutines_;
    std::size_t cursor_ = 0;
    // Held weakly: a finished or aborted job's frame (and what it holds) goes with its owner.
    std::map<std::weak_ptr<Coroutine>, Record, std::owner_less<>> records_;
    bool started_ = false;
    platform::runtime::Lifetime::Id tickTimer_ = 0;
    std::vector<double> samples_;
    bool timing_;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace qvlib::utils
