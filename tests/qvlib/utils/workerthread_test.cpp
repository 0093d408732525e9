#include "qvlib/utils/workerthread.h"

#include <gtest/gtest.h>

#include <chrono>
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

}  // namespace
