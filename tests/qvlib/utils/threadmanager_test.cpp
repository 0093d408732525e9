/*
 * Tests the cooperative scheduler ThreadManager, then PriorityQueue with explicit priorities, then
 * the step chain succ. Coroutines append to a trace on their turns, and the tests advance the
 * clock and compare the trace with the turns that should have happened by then. Most cases run on
 * a clock moved by advance(); the frame budget case uses a fake wall clock that the coroutines
 * themselves push forward. Nothing runs until a manager is started, so coroutines and completion
 * callbacks can be set up first.
 */
#include "qvlib/utils/threadmanager.h"

#include <gtest/gtest.h>

#include "platform/runtime/runtime.h"
#include "qvlib/utils/priorityqueue.h"
#include "qvlib/utils/successive.h"
#include "support/fixture.h"
#include "support/log_recorder.h"

namespace {

using namespace qvlib::utils;
using platform::runtime::Runtime;

class ThreadManagerTest : public support::GameTest {
protected:
    void advance(double ms) { Runtime::getInstance().advance(ms); }
};

// Appends its name to `trace` on every turn, `turns` times, then ends (or throws).
Coroutine job(std::string name, int turns, std::vector<std::string>& trace, bool fail = false) {
    for (int i = 0; i < turns; ++i) {
        trace.push_back(name);
        // The yield ends the turn. A job of n turns therefore needs n + 1 resumes: the last one
        // runs past the loop and ends or throws. The trace is held by reference and must outlive
        // the coroutine, while the name is a copy in its frame.
        co_yield {};
    }
    if (fail) throw std::runtime_error("broken " + name);
}

TEST_F(ThreadManagerTest, NothingRunsBeforeStart) {
    std::vector<std::string> trace;
    auto manager = ThreadManager::create();
    auto co = std::make_shared<Coroutine>(job("a", 3, trace));
    manager->addCoroutine(co);
    advance(100);
    EXPECT_TRUE(trace.empty());
    // An added coroutine that has not had a turn already reports "suspended", the same status as
    // one paused at a yield.
    EXPECT_EQ(manager->statusOf(co), "suspended");
    manager->start();
    advance(1);
    EXPECT_EQ(trace, std::vector<std::string>{"a"});
}

TEST_F(ThreadManagerTest, TicksComeAfterTheIntervalAndGiveEachATurn) {
    std::vector<std::string> trace;
    // Times in this case: the first tick comes at 1 ms, nothing more happens up to 10 ms, and the
    // second tick comes at 11 ms, ten after the first.
    auto manager = ThreadManager::create({.maxRunTime = std::nullopt, .interval = 10});
    manager->addCoroutine(std::make_shared<Coroutine>(job("a", 5, trace)));
    manager->addCoroutine(std::make_shared<Coroutine>(job("b", 5, trace)));
    manager->start();
    advance(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"a", "b"}));
    advance(9);
    EXPECT_EQ(trace.size(), 2u);
    advance(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"a", "b", "a", "b"}));
}

TEST_F(ThreadManagerTest, FailingCoroutineIsLoggedAndDropped) {
    std::vector<std::string> trace;
    auto manager = ThreadManager::create();
    // One turn, then the throw on the second resume, while b and c still have turns left.
    auto bad = std::make_shared<Coroutine>(job("bad", 1, trace, true));
    auto b = std::make_shared<Coroutine>(job("b", 3, trace));
    auto c = std::make_shared<Coroutine>(job("c", 3, trace));
    bool badDone = false, bDone = false;
    for (const auto& co : {bad, b, c}) manager->addCoroutine(co);
    manager->waitTillFinished(bad, [&] { badDone = true; });
    manager->waitTillFinished(b, [&] { bDone = true; });
    manager->start();
    // Must exist before the clock advances, as the failure is logged during a tick.
    support::LogRecorder recorder;
    advance(200);
    EXPECT_TRUE(recorder.has("[ERROR] [UNKNOWN] coroutine failed with error broken bad"));
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "b"), 3);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "c"), 3);
    // A coroutine that throws counts as finished for its waiters and ends up "dead", like one that
    // returns. Waiters cannot tell the two apart by the callback or the status.
    EXPECT_TRUE(badDone);
    EXPECT_TRUE(bDone);
    EXPECT_EQ(manager->statusOf(bad), "dead");
    EXPECT_EQ(manager->statusOf(c), "dead");
}

// A job's frame holds what it was handed: once the job is done or aborted, the manager keeps
// only its status, and the owner's last reference frees it.
TEST_F(ThreadManagerTest, FinishedAndAbortedJobsGoWithTheirOwner) {
    std::vector<std::string> trace;
    auto manager = ThreadManager::create();
    auto held = std::make_shared<int>(0);
    // Watches the integer without keeping it alive, so it expires once the last coroutine frame
    // holding it is destroyed.
    const std::weak_ptr<int> watch = held;
    // The value comes in as a parameter, not a capture: parameters are copied into the coroutine's
    // frame, whereas captures stay in the lambda object.
    const auto holding = [](std::shared_ptr<int> value) -> Coroutine {
        ++*value;
        co_yield {};
    };
    auto finished = std::make_shared<Coroutine>(holding(held));
    auto aborted = std::make_shared<Coroutine>(holding(held));
    // Drops the test's own reference, leaving the two frames as the owners of the integer.
    held.reset();
    manager->addCoroutine(finished);
    manager->addCoroutine(aborted);
    manager->start();
    // Both jobs reach their yield in this tick, so the abort below hits a job that has started but
    // not ended.
    advance(1);
    manager->abortCoroutine(aborted);
    advance(100);
    EXPECT_EQ(manager->statusOf(finished), "dead");
    EXPECT_EQ(manager->statusOf(aborted), "aborted");
    finished.reset();
    // The aborted job's frame still holds the integer. The manager is alive at both checks, so a
    // reference kept by it would make the last one fail.
    EXPECT_FALSE(watch.expired());
    aborted.reset();
    EXPECT_TRUE(watch.expired());
}

TEST_F(ThreadManagerTest, CompletionCallbackRunsOneMillisecondAfterTheEnd) {
    std::vector<std::string> trace;
    auto manager = ThreadManager::create();
    // With zero turns the job ends on its first resume.
    auto co = std::make_shared<Coroutine>(job("a", 0, trace));
    manager->addCoroutine(co);
    bool done = false;
    manager->waitTillFinished(co, [&] { done = true; });
    manager->start();
    advance(1);
    EXPECT_EQ(manager->statusOf(co), "dead");
    // The status changes in the tick itself, but the callback is put off by a millisecond, so it
    // does not run inside the tick that ended the job.
    EXPECT_FALSE(done);
    advance(1);
    EXPECT_TRUE(done);
    bool again = false;
    // Waiting for a coroutine that is already dead calls back at once, within this call. Callers
    // must be ready for both the immediate and the delayed order.
    manager->waitTillFinished(co, [&] { again = true; });
    EXPECT_TRUE(again);
}

TEST_F(ThreadManagerTest, AbortedCoroutineNeverCallsBack) {
    std::vector<std::string> trace;
    auto manager = ThreadManager::create();
    auto co = std::make_shared<Coroutine>(job("a", 5, trace));
    manager->addCoroutine(co);
    bool done = false;
    manager->waitTillFinished(co, [&] { done = true; });
    manager->start();
    advance(1);
    // One of five turns is done. Unlike a failure, an abort drops the waiter, so nothing that has
    // to happen may depend on its callback alone.
    manager->abortCoroutine(co);
    advance(100);
    EXPECT_EQ(manager->statusOf(co), "aborted");
    EXPECT_EQ(trace.size(), 1u);
    EXPECT_FALSE(done);
}

TEST_F(ThreadManagerTest, ExitStopsTicksAndCancelsCompletions) {
    std::vector<std::string> trace;
    auto manager = ThreadManager::create();
    auto co = std::make_shared<Coroutine>(job("a", 0, trace));
    manager->addCoroutine(co);
    bool done = false;
    manager->waitTillFinished(co, [&] { done = true; });
    manager->start();
    // The job ends at 1 ms and its callback is due at 2 ms; exit() falls between the two and must
    // cancel it.
    advance(1);
    {
        const support::LogRecorder quiet;
        manager->exit();
    }
    advance(10);
    EXPECT_FALSE(done);
    // Adding after exit() is accepted, but the job rests until start() is called again. The trace
    // is still empty because job "a" had no turns to record.
    manager->addCoroutine(std::make_shared<Coroutine>(job("b", 2, trace)));
    advance(100);
    EXPECT_TRUE(trace.empty());
    manager->start();
    advance(100);
    EXPECT_EQ(trace.size(), 2u);
}

TEST_F(ThreadManagerTest, ZeroBudgetStillResumesOnce) {
    std::vector<std::string> trace;
    // A budget of zero is used up as soon as a tick begins. Resuming one coroutine regardless
    // keeps the manager from standing still.
    auto manager = ThreadManager::create({.maxRunTime = 0, .interval = std::nullopt});
    manager->addCoroutine(std::make_shared<Coroutine>(job("a", 5, trace)));
    manager->addCoroutine(std::make_shared<Coroutine>(job("b", 5, trace)));
    manager->start();
    advance(1);
    EXPECT_EQ(trace, std::vector<std::string>{"a"});
    // These 5 ms hold exactly one more tick at the default interval. It goes on with b rather than
    // going back to a, so a small budget starves no one.
    advance(5);
    EXPECT_EQ(trace, (std::vector<std::string>{"a", "b"}));
}

TEST_F(ThreadManagerTest, LogTimings) {
    Runtime::getInstance().system().platformName = "Android";  // plain lines
    auto manager = ThreadManager::create();
    support::LogRecorder recorder;
    // With no samples the statistics come out as zeros instead of failing on an empty set.
    manager->logTimings();
    EXPECT_EQ(recorder.take(), "[INFO] [UNKNOWN] timings over 0 samples : min: 0 max: 0 avg: 0 med: 0 p1: 0 p9: 0\n");
}

struct Item {
    std::string name;
    std::optional<double> priority;
};
std::shared_ptr<Item> item(std::string name, std::optional<double> priority = std::nullopt) {
    return std::make_shared<Item>(Item{std::move(name), priority});
}

// Empties the queue, ending at the null that pop() returns, so the same queue can serve the next
// group of checks.
std::vector<std::string> drain(PriorityQueue<Item>& queue) {
    std::vector<std::string> names;
    while (auto next = queue.pop()) names.push_back(next->name);
    return names;
}

using PriorityQueueTest = support::GameTest;

TEST_F(PriorityQueueTest, Order) {
    PriorityQueue<Item> queue;
    auto plain = item("plain");
    queue.push(item("three", 3));
    queue.push(item("one", 1));
    queue.push(plain);
    // Pushing an item without a priority writes the queue's default, 5, into the item itself.
    // Lower numbers leave first, giving 1, 3, 5.
    EXPECT_EQ(*plain->priority, 5);
    EXPECT_EQ(queue.getCount(), 3u);
    EXPECT_EQ(queue.peek()->name, "one");
    EXPECT_EQ(drain(queue), (std::vector<std::string>{"one", "three", "plain"}));
    EXPECT_TRUE(queue.isEmpty());
    EXPECT_EQ(queue.pop(), nullptr);

    queue.setDefaultPriority(1);
    // Items without a priority now get 1. Placing first among equals puts A at the front, B behind
    // it and C ahead of A, hence C, A, B.
    queue.pushFirst(item("A"));
    queue.push(item("B"));
    queue.pushFirst(item("C"));
    EXPECT_EQ(drain(queue), (std::vector<std::string>{"C", "A", "B"}));

    queue.push(item("low", 1));
    // pushFirst moves an item ahead of its equals, not ahead of lower numbers: 10 still leaves
    // after 1. Negative and fractional priorities are ordered as well.
    queue.pushFirst(item("ten", 10));
    queue.push(item("neg", -0.5));
    EXPECT_EQ(drain(queue), (std::vector<std::string>{"neg", "low", "ten"}));
}

// The real clock on a fake wall clock: every step of `costly` takes 3 ms of it.
class ThreadManagerWallClockTest : public support::GameTest {
protected:
    void SetUp() override {
        support::GameTest::SetUp();
        // The clock is a function that reads wall_, so time stands still until a test or a
        // coroutine changes that field.
        Runtime::resetForTestsOnWallClock([this] { return wall_; });
    }
    // Never ends by itself. The frame refers to the fixture and to the caller's counter, so both
    // must outlive it.
    Coroutine costly(int& steps) {
        for (;;) {
            // Time is spent before the yield, so the manager sees 3 ms gone when control returns
            // to it.
            wall_ += 3;
            ++steps;
            co_yield {};
        }
    }
    void runTimersAt(double ms) {
        wall_ = ms;
        Runtime::getInstance().runDueTimers(ms);
    }
    double wall_ = 0;
};

TEST_F(ThreadManagerWallClockTest, SchedulersShareTheFrameBudget) {
    int stepsA = 0, stepsB = 0;
    auto a = ThreadManager::create();
    auto b = ThreadManager::create();
    a->addCoroutine(std::make_shared<Coroutine>(costly(stepsA)));
    b->addCoroutine(std::make_shared<Coroutine>(costly(stepsB)));
    a->start();
    b->start();
    // Both ticks fall due in one pass: together they stop once 8 ms are spent (three steps),
    // not at 25 ms each, and their next ticks wait for the interval on the wall clock.
    runTimersAt(10);
    // From 10 ms the steps end at 13, 16 and 19. After two of them 6 ms are used, still under 8;
    // the third makes 9 and stops both managers.
    EXPECT_EQ(stepsA + stepsB, 3);
    runTimersAt(40);
    EXPECT_EQ(stepsA + stepsB, 3) << "the frame's budget is spent";
    wall_ = 50;
    // pump() starts a new frame. No step is added in this call itself, but the timers run at 60
    // find a fresh budget.
    Runtime::getInstance().pump(50);
    EXPECT_EQ(stepsA + stepsB, 3);
    runTimersAt(60);
    EXPECT_EQ(stepsA + stepsB, 6) << "a new frame brings a new budget";
}

using SuccTest = support::GameTest;

TEST_F(SuccTest, RunsStepsInOrderAndCancels) {
    std::vector<std::string> trace;
    Next later;
    bool done = false;
    // The second step stores a copy of next instead of calling it, which pauses the chain until
    // someone calls the copy.
    const auto cancel = succ({[&](const Next& next) { trace.push_back("1"); next(); },
                              [&](const Next& next) { trace.push_back("2"); later = next; },
                              [&](const Next& next) { trace.push_back("3"); next(); }},
                             [&] { done = true; });
    EXPECT_EQ(trace, (std::vector<std::string>{"1", "2"}));
    cancel();
    // The stored copy may still be called after cancel(): it runs neither the third step nor the
    // final callback.
    later();
    EXPECT_EQ(trace.size(), 2u);
    EXPECT_FALSE(done);

    bool emptyDone = false;
    succ({}, [&] { emptyDone = true; });
    EXPECT_TRUE(emptyDone);

    bool brokenDone = false;
    // An empty step stops the chain quietly: no exception, and the final callback is not reached.
    succ({[&](const Next& next) { next(); }, Step{}}, [&] { brokenDone = true; });
    EXPECT_FALSE(brokenDone);
}

}  // namespace
