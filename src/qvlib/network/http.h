// A prioritised queue that sends HTTP requests with JSON bodies one at a time over the engine's
// network layer: lowest priority number first, first in first out within a priority.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "qvlib/network/requestcore.h"

namespace qvlib::network {

class Http {
public:
    static constexpr double defaultPriority = 5;
    static constexpr double nextStepDelayMs = 20;
    static constexpr double watchdogDelayMs = 5500;
    static constexpr std::int64_t giveUpAfterSeconds = 5;

    static Http& getInstance();
    static void resetForTests();

    // Queues a POST of params as JSON and runs a dispatch step. file names a download target
    // in the documents directory.
    void post(const std::string& url, std::optional<double> priority, const Value& params, HttpCallback callback,
              const std::string& file = {});
    // Queues a GET (params are not sent) and runs a dispatch step.
    void get(const std::string& url, std::optional<double> priority, const Value& params, HttpCallback callback,
             const std::string& file = {}, Headers headers = {});
    // The time-out in seconds of requests sent from now on.
    void setRequestTimeout(double seconds) { timeoutSeconds_ = seconds; }

    bool isBusy() const { return busy_; }

private:
    Http() = default;
    void enqueue(QueuedRequest request);
    void dispatchStep();
    void send(const QueuedRequestPtr& request);
    void finish(std::uint64_t serial);

    bool busy_ = false;
    std::int64_t startTime_ = 0;
    double timeoutSeconds_ = 30;
    platform::runtime::Lifetime::Id watchdog_ = 0;
    // The request that counts as running; a late completion of one given up does not free it.
    std::uint64_t currentSerial_ = 0;
    RequestCore core_{[this] { dispatchStep(); }};
};

}  // namespace qvlib::network
