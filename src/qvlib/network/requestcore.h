// The core of the client's request queues (server::Http and qvlib::network::Http): the waiting
// requests by priority, the wire form of a request and its download target in the documents
// directory, and the dispatch steps and transfers a queue starts. Steps and transfers end with
// the core: a step never runs and a completion never arrives once it is destroyed.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/network/network.h"
#include "platform/runtime/lifetime.h"
#include "qvlib/utils/priorityqueue.h"
#include "qvlib/value.h"

namespace qvlib::network {

using Headers = std::vector<std::pair<std::string, std::string>>;
// Receives the completion, or nullptr when a download was not needed (the file exists).
using HttpCallback = std::function<void(const platform::network::Event*)>;

// One request as it waits in a queue and runs.
struct QueuedRequest {
    std::optional<double> priority;
    std::string method = "GET";
    std::string url;
    Value params;      // a POST's JSON body
    std::string file;  // a download's file in the documents directory; empty for a plain request
    Headers headers;
    HttpCallback callback;
    platform::network::RequestId transfer = 0;  // 0 until sent
    bool dropped = false;                       // its completion is ignored
    int failures = 0;                           // failed attempts so far
};
using QueuedRequestPtr = std::shared_ptr<QueuedRequest>;

enum class DownloadTarget {
    none,     // not a download
    ready,    // the wire request writes into the file
    exists,   // the file is there already: nothing to fetch
    refused,  // the name could leave the documents directory (logged by the file layer)
};

class RequestCore {
public:
    // The time-out of a download (a picture), shorter than a command's.
    static constexpr double downloadTimeoutSeconds = 10;

    // `step` is the owner's dispatch step, run by `scheduleStep`.
    explicit RequestCore(std::function<void()> step);
    ~RequestCore();
    RequestCore(const RequestCore&) = delete;
    RequestCore& operator=(const RequestCore&) = delete;

    utils::PriorityQueue<QueuedRequest>& queue() { return queue_; }
    const utils::PriorityQueue<QueuedRequest>& queue() const { return queue_; }

    // Runs the step after delayMs unless cancelled or the core is gone first.
    platform::runtime::Lifetime::Id scheduleStep(double delayMs);
    // The time the queue has spent waiting on dispatch steps so far, in ms: steps that wait at
    // once count once, so this is what the steps cost a caller in time.
    double stepWaitMs() const { return stepWaitMs_; }
    void cancelStep(platform::runtime::Lifetime::Id id);

    // The request as the network layer takes it: method, address and headers; a POST carries
    // its params as a JSON body.
    static platform::network::Request wireOf(const QueuedRequest& request);
    // Where a download goes; when ready, the wire request's file is set.
    static DownloadTarget prepareDownload(const QueuedRequest& request, platform::network::Request& wire);

    // Sends the wire request for `request` and records its transfer; `done` hears the
    // completion while the core lives.
    void send(const QueuedRequestPtr& request, platform::network::Request wire,
              std::function<void(const QueuedRequestPtr&, const platform::network::Event&)> done);

private:
    std::function<void()> step_;
    std::set<platform::network::RequestId> transfers_;
    utils::PriorityQueue<QueuedRequest> queue_;
    double stepWaitMs_ = 0;
    double stepsWaitUntilMs_ = 0;  // when the last of the steps scheduled so far falls due
    platform::runtime::Lifetime lifetime_;  // the steps and the completions
};

}  // namespace qvlib::network
