// The thread beside the main one: work that would hold up a frame (decoding a large backend
// answer, writing out and indexing the game-data model) runs there, and its completion runs back
// on the main thread, from the runtime's timers, in the order the jobs were posted.
//
// A job touches only what it was handed: no singleton, no display object, no log. Its completion
// does the rest on the main thread and is guarded by its owner's lifetime. A job that throws is
// logged on the main thread and its completion still runs, so its owner is never left waiting.
//
// On the virtual clock the jobs run on the main thread instead, each from the first timer step
// after it was posted, so tests see the completion at a known step and can post a second job
// while the first is still due; `setThreaded` sets either way explicitly (a benchmark that
// measures the frames runs the thread on the virtual clock).
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "platform/runtime/lifetime.h"

namespace qvlib::utils {

class WorkerThread {
public:
    static WorkerThread& getInstance();
    static void resetForTests();

    // Waits for the job that is running; the jobs not yet started and every completion are dropped.
    ~WorkerThread();
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    // Runs `job` off the main thread, then `done` on the main thread.
    void post(std::function<void()> job, std::function<void()> done);

    // Runs `body(i)` for every i below `count` and returns once all have run: on the calling
    // (main) thread, with the thread taking a share in slices of `slice` once it is free (a busy
    // thread never holds the caller up beyond the slice it has begun). `body` may only touch
    // what belongs to its index and what nothing changes meanwhile; its first exception is
    // thrown here. On the virtual clock every index runs on the calling thread, in order.
    void share(std::size_t count, std::size_t slice, const std::function<void(std::size_t)>& body);

    void setThreaded(bool threaded);
    bool threaded() const { return threaded_; }
    // Jobs posted whose completion has not run yet.
    std::size_t pendingCount() const { return posted_.size(); }

private:
    WorkerThread();

    struct Posted {
        std::uint64_t id = 0;
        std::function<void()> job;  // kept here until it runs, when the jobs run on the main thread
        std::function<void()> done;
    };
    struct Finished {
        std::uint64_t id = 0;
        std::string error;
    };

    // Runs the completions whose jobs have ended, in order (and, on the main thread, the jobs due).
    void poll();
    void startPolling();
    void runOnThread();
    void stopThread();
    static std::string runCaught(const std::function<void()>& job);

    bool threaded_;
    std::uint64_t nextId_ = 0;
    std::deque<Posted> posted_;
    platform::runtime::Lifetime::Id pollTimer_ = 0;

    // Shared with the thread.
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Posted> queued_;
    std::deque<Finished> finished_;
    bool stopping_ = false;
    std::thread thread_;

    platform::runtime::Lifetime lifetime_;
};

}  // namespace qvlib::utils
