// A prioritised queue that sends HTTP requests with JSON bodies one at a time over the engine's
// network layer: lowest priority number first, first in first out within a priority.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/network/network.h"
#include "platform/runtime/runtime.h"
#include "qvlib/utils/priorityqueue.h"
#include "qvlib/value.h"

namespace qvlib::network {

using Headers = std::vector<std::pair<std::string, std::string>>;
// Receives the completion, or nullptr when a download was not needed (the file exists).
using HttpCallback = std::function<void(const platform::network::Event*)>;

class Http {
public:
    static constexpr double defaultPriority = 5;
    static constexpr double nextStepDelayMs = 20;
    static constexpr double watchdogDelayMs = 5500;
    static constexpr std::int64_t giveUpAfterSeconds = 5;

    static Http& getInstance();
    static void resetForTests();
    ~Http();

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
    struct Waiting {
        std::optional<double> priority;
        std::string url;
        Value params;
        std::string file;
        HttpCallback callback;
        std::string method;
        Headers headers;
    };

    Http() = default;
    void enqueue(Waiting request);
    void dispatchStep();
    void send(const Waiting& request);
    void finish(std::uint64_t serial);
    void scheduleStep(double delayMs);

    utils::PriorityQueue<Waiting> queue_;
    bool busy_ = false;
    std::int64_t startTime_ = 0;
    double timeoutSeconds_ = 30;
    platform::runtime::TimerId watchdog_ = 0;
    std::vector<platform::runtime::TimerId> steps_;
    // The request that counts as running; a late completion of one given up does not free it.
    std::uint64_t currentSerial_ = 0;
    std::shared_ptr<Http*> self_ = std::make_shared<Http*>(this);
};

}  // namespace qvlib::network
