#include "qvlib/utils/workerthread.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/runtime/runtime.h"
#include "support/fixture.h"
#include "support/log_recorder.h"

namespace {

using platform::runtime::Runtime;
using qvlib::utils::WorkerThread;

class WorkerThreadTest : public support::GameTest {
protected:
    WorkerThread& worker() { return WorkerThread::getInstance(); }

    // Posts a job that records where it ran and a completion that records its turn.
    void post(const std::string& name, bool fail = false) {
        worker().post(
            [this, name, fail] {
                ranOn.push_back(std::this_thread::get_id());
                if (fail) throw std::runtime_error("broken " + name);
            },
            [this, name] { completed.push_back(name); });
    }

    // Advances the virtual clock until every completion has run; the thread's jobs take real time,
    // so the wait has a generous real budget.
    bool advanceUntilDone() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (worker().pendingCount() > 0 && std::chrono::steady_clock::now() < deadline) {
            Runtime::getInstance().advance(1);
            std::this_thread::yield();
        }
        return worker().pendingCount() == 0;
    }

    std::vector<std::thread::id> ranOn;  // written by one job at a time
    std::vector<std::string> completed;
};

TEST_F(WorkerThreadTest, OnTheVirtualClockJobsRunOnTheMainThreadAtTheNextStepInOrder) {
    ASSERT_FALSE(worker().threaded());
    post("a");
    post("b");
    EXPECT_TRUE(ranOn.empty());
    EXPECT_EQ(worker().pendingCount(), 2u);

    // A job that a completion posts runs after the jobs posted before it.
    worker().post([] {}, [this] { post("from a completion"); });
    post("c");
    Runtime::getInstance().advance(0);
    EXPECT_EQ(completed, (std::vector<std::string>{"a", "b", "c", "from a completion"}));
    EXPECT_EQ(worker().pendingCount(), 0u);
    for (const auto id : ranOn) EXPECT_EQ(id, std::this_thread::get_id());
}

TEST_F(WorkerThreadTest, OnTheThreadJobsRunBesideTheMainThreadAndCompleteOnItInOrder) {
    worker().setThreaded(true);
    for (const char* name : {"a", "b", "c"}) post(name);
    ASSERT_TRUE(advanceUntilDone()) << completed.size() << " of 3 completions ran";
    EXPECT_EQ(completed, (std::vector<std::string>{"a", "b", "c"}));
    ASSERT_EQ(ranOn.size(), 3u);
    for (const auto id : ranOn) EXPECT_NE(id, std::this_thread::get_id());
}

TEST_F(WorkerThreadTest, AFailedJobIsLoggedAndItsCompletionStillRuns) {
    for (const bool threaded : {false, true}) {
        support::resetProcessState();
        completed.clear();
        support::LogRecorder log;
        worker().setThreaded(threaded);
        post("a", true);
        post("b");
        ASSERT_TRUE(advanceUntilDone()) << "threaded " << threaded;
        EXPECT_EQ(completed, (std::vector<std::string>{"a", "b"})) << "threaded " << threaded;
        EXPECT_TRUE(log.has("A job off the frame failed: broken a")) << log.take();
    }
}

TEST_F(WorkerThreadTest, AResetWaitsForTheRunningJobAndDropsTheCompletions) {
    worker().setThreaded(true);
    for (int i = 0; i < 10; ++i) post("queued");
    WorkerThread::resetForTests();
    Runtime::getInstance().advance(100);
    EXPECT_TRUE(completed.empty());
    EXPECT_EQ(WorkerThread::getInstance().pendingCount(), 0u);
}

TEST_F(WorkerThreadTest, ASharedLoopRunsEveryIndexOnceAndReturnsWhenAllHaveRun) {
    constexpr std::size_t count = 1000;
    for (const bool threaded : {false, true}) {
        SCOPED_TRACE(threaded ? "threaded" : "virtual clock");
        worker().setThreaded(threaded);
        std::vector<int> runs(count, 0);
        std::vector<std::thread::id> where(count);
        worker().share(count, 8, [&](std::size_t i) {
            ++runs[i];
            where[i] = std::this_thread::get_id();
            // Slow enough that the thread, once started, takes slices too.
            std::this_thread::sleep_for(std::chrono::microseconds(20));
        });
        EXPECT_EQ(std::count(runs.begin(), runs.end(), 1), static_cast<long>(count));
        if (!threaded) {
            EXPECT_EQ(std::count(where.begin(), where.end(), std::this_thread::get_id()), static_cast<long>(count));
            EXPECT_EQ(worker().pendingCount(), 0u) << "nothing is posted on the virtual clock";
        }
        ASSERT_TRUE(advanceUntilDone());
    }
}

TEST_F(WorkerThreadTest, ASharedLoopDoesNotWaitForABusyThreadAndPassesOnAFailure) {
    worker().setThreaded(true);
    std::mutex gate;
    std::unique_lock held(gate);
    worker().post([&gate] { std::lock_guard wait(gate); }, nullptr);
    std::vector<std::thread::id> where(100);
    worker().share(where.size(), 1, [&where](std::size_t i) { where[i] = std::this_thread::get_id(); });
    EXPECT_EQ(std::count(where.begin(), where.end(), std::this_thread::get_id()), 100) << "the thread was busy";

    EXPECT_THROW(worker().share(10, 1, [](std::size_t i) { if (i == 7) throw std::runtime_error("broken"); }),
                 std::runtime_error);
    held.unlock();
    EXPECT_TRUE(advanceUntilDone());
}

}  // namespace
