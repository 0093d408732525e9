/*
 * Runs jobs away from the main thread and brings their completions back to it through a polling
 * timer. post records each job in posted_, which only the main thread uses, and hands the work to
 * runOnThread through queued_; results return through finished_, both guarded by mutex_. poll then
 * matches results to posted_ by id and runs the completions. Without the thread, posted_ keeps the
 * job itself and poll runs it. share builds on post to split a loop between both threads.
 */
#include "qvlib/utils/workerthread.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <memory>
#include <utility>

#include "platform/runtime/runtime.h"
#include "platform/singleton.h"
#include "qvlib/logging/logger.h"

namespace qvlib::utils {

namespace {

using platform::runtime::Runtime;
using WorkerThreadSlot = platform::Singleton<WorkerThread>;

// How often the main thread looks for finished jobs while any runs on the thread.
constexpr double threadPollMs = 1;

}  // namespace

WorkerThread& WorkerThread::getInstance() {
    return WorkerThreadSlot::get([] { return new WorkerThread(); });
}

void WorkerThread::resetForTests() { WorkerThreadSlot::reset(); }

WorkerThread::WorkerThread() : threaded_(!Runtime::getInstance().isVirtualClock()) {}

WorkerThread::~WorkerThread() { stopThread(); }

void WorkerThread::setThreaded(bool threaded) { threaded_ = threaded; }

void WorkerThread::post(std::function<void()> job, std::function<void()> done) {
    const std::uint64_t id = ++nextId_;
    if (!threaded_) {
        posted_.push_back({id, std::move(job), std::move(done)});
    } else {
        // The empty job tells poll to wait for a result from the thread instead of running
        // something itself.
        posted_.push_back({id, {}, std::move(done)});
        {
            std::lock_guard lock(mutex_);
            queued_.push_back({id, std::move(job), {}});
        }
        if (!thread_.joinable()) thread_ = std::thread(&WorkerThread::runOnThread, this);
        wake_.notify_one();
    }
    startPolling();
}

namespace {

// The slices of one `share`, taken in turn by whichever thread comes first.
struct SharedLoop {
    // The slice count rounds up: 10 indices in slices of 4 give 3 slices, 0-3, 4-7 and 8-9. A
    // slice of 0 counts as 1.
    SharedLoop(std::size_t count, std::size_t slice, const std::function<void(std::size_t)>& body)
        : count(count), slice(std::max<std::size_t>(slice, 1)), slices((count + this->slice - 1) / this->slice), body(body) {}

    // Runs slices until none is left to take.
    void work() {
        // The atomic increment hands each slice to exactly one thread; next may run past slices,
        // which just ends the loop.
        for (std::size_t taken = next.fetch_add(1); taken < slices; taken = next.fetch_add(1)) {
            std::exception_ptr failure;
            try {
                for (std::size_t i = taken * slice; i < std::min(count, (taken + 1) * slice); ++i) body(i);
            } catch (...) {
                failure = std::current_exception();
            }
            // A failed slice skips its remaining indices but still counts as done, otherwise the
            // wait in share would never end.
            std::lock_guard lock(mutex);
            if (failure && !error) error = failure;
            if (++done == slices) allDone.notify_all();
        }
    }

    const std::size_t count, slice, slices;
    // Called only for slices taken while the caller of `share` waits for them.
    const std::function<void(std::size_t)>& body;
    std::atomic<std::size_t> next{0};
    std::mutex mutex;
    std::condition_variable allDone;
    std::size_t done = 0;
    std::exception_ptr error;
};

}  // namespace

void WorkerThread::share(std::size_t count, std::size_t slice, const std::function<void(std::size_t)>& body) {
    if (count == 0) return;
    auto loop = std::make_shared<SharedLoop>(count, slice, body);
    // The job holds the loop by shared pointer because it may start after share has returned; it
    // then finds no slice left and never touches body.
    if (threaded_ && loop->slices > 1) post([loop] { loop->work(); }, nullptr);
    loop->work();
    std::unique_lock lock(loop->mutex);
    loop->allDone.wait(lock, [&loop] { return loop->done == loop->slices; });
    if (loop->error) std::rethrow_exception(loop->error);
}

void WorkerThread::startPolling() {
    if (pollTimer_ && lifetime_.holds(pollTimer_)) return;
    pollTimer_ = lifetime_.performWithDelay(threaded_ ? threadPollMs : 0, *this, &WorkerThread::poll);
}

void WorkerThread::poll() {
    // The timer has fired, so it is forgotten first; a completion that posts can then start a new
    // one.
    pollTimer_ = 0;
    std::deque<Finished> finished;
    {
        std::lock_guard lock(mutex_);
        finished.swap(finished_);
    }
    // Only the jobs posted before this step run in it; one posted by a completion waits its turn.
    for (std::size_t due = posted_.size(); due > 0 && !posted_.empty(); --due) {
        // A job run here may post another: appending to a deque leaves this reference valid.
        Posted& front = posted_.front();
        std::string error;
        if (front.job) {
            error = runCaught(front.job);
        } else if (!finished.empty() && finished.front().id == front.id) {
            error = std::move(finished.front().error);
            finished.pop_front();
        } else {
            break;
        }
        // Moved out and popped before the call, so the completion sees a queue without its own
        // entry.
        auto done = std::move(front.done);
        posted_.pop_front();
        if (!error.empty()) logging::getLogger("WORKER").error("A job off the frame failed:", error);
        if (done) done();
    }
    if (!posted_.empty()) startPolling();
}

std::string WorkerThread::runCaught(const std::function<void()>& job) {
    try {
        job();
        return {};
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "an unknown exception";
    }
}

void WorkerThread::runOnThread() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queued_.empty(); });
        if (stopping_) return;
        Posted next = std::move(queued_.front());
        queued_.pop_front();
        // The job runs unlocked so that the main thread can post and poll meanwhile.
        lock.unlock();
        std::string error = runCaught(next.job);
        // Frees what the job captured before its result is published, and outside the lock.
        next.job = nullptr;
        lock.lock();
        finished_.push_back({next.id, std::move(error)});
    }
}

void WorkerThread::stopThread() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        queued_.clear();
    }
    wake_.notify_one();
    if (thread_.joinable()) thread_.join();
}

}  // namespace qvlib::utils
