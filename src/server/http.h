// The request queue: the one place where the client sends HTTP requests to its backend and
// fetches remote images. Requests wait by priority (lowest number first, first in first out
// within a number); a limit per priority caps how many run at once (priority 5: 5, any other: 1),
// so backend commands at priority 1 go out one at a time. Only the head of the queue may start:
// when it has to wait, everything behind it waits too.
//
// A request that fails (transport error, no status, or a status other than 200) is put back at
// the head of its priority and sent again until it succeeds; failures are never reported to the
// caller. Retries are paced by a capped exponential back-off with jitter, during which no request
// starts. Once failures in a row have lasted `bannerAfterFailingMs` (or one waited out its
// time-out, or from the 502nd) each failure emits "connectionLost" (the no-connection banner
// shows); the first success after it emits "connectionRestored" (the banner hides and, unless the
// game is in "SERVER_SYNCED", the lifecycle resets).
//
// The backend client judges the answers it gets: an answer that carries a backend error code
// (`backOffAfterErrorAnswer`) makes the queue wait the same capped back-off before its next
// request. The back-off grows with each failure and error answer of a span of trouble, across the
// successes between them (a login that works in a cycle that keeps failing), and starts small
// again only after `troubleQuietMs` without either; so a backend that keeps failing is asked
// about once a second at most, and a new cycle (the connection alert's button) does not skip it.
//
// A download (a request with a file name) stores the answer in that file of the documents
// directory; an existing file completes at once without a result, and a 4xx answer is final: the
// callback gets the failed result, and it neither counts toward the banner nor is retried. So is
// a file that cannot be written (a full or read-only disk): the first one of the process logs one
// error, later ones a debug line. Any other failure of a download is retried like a command, but
// only `downloadAttempts` times in all: then its callback gets the failed result, and whoever
// waits for the picture keeps its placeholder.
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "qvlib/eventdispatcher.h"
#include "qvlib/network/requestcore.h"

namespace server {

// Called once per request: with the platform's completion record on success (and on a final
// download failure), or without a result (nullptr) for a download whose file already exists.
using HttpCallback = qvlib::network::HttpCallback;

// How long the queue waits before it sends a failed request again.
struct RetryPacing {
    double firstDelayMs = 100;
    double maxDelayMs = 2000;
    // The delay before the retry that follows the n-th failure in a row (n >= 1): the capped
    // doubling, drawn uniformly from its upper half.
    double delayAfter(int failures) const;
};

class Http : public qvlib::EventDispatcher {
public:
    // Failures in a row that pass without the banner; the next one shows it.
    static constexpr int failuresBeforeBanner = 501;
    static constexpr double stepDelayMs = 20;
    static constexpr int downloadAttempts = 4;
    static constexpr double bannerAfterFailingMs = 10000;
    static constexpr double troubleQuietMs = 10000;

    static Http& getInstance();
    static void resetForTests();

    void post(const std::string& url, std::optional<double> priority, const Value& params, HttpCallback callback,
              const std::string& file = {});
    void get(const std::string& url, std::optional<double> priority, const Value& params, HttpCallback callback,
             const std::string& file = {});
    // Drops every pending request; running ones complete without callback and without retry.
    // The callbacks of dropped downloads are called at once with a failed result (isError).
    void reset();
    void setMaxDownloads(double priority, int count);
    // The start-up probe failed: emits "connectionLost", and the next success "connectionRestored".
    void setErrorAtAppStart();
    // Called by the backend client while it handles the answer of the command just completed,
    // before it queues what the error asks for.
    void backOffAfterErrorAnswer();

    // Read-outs of the queue's state.
    std::size_t pendingCount() const { return core_.queue().getCount(); }
    std::size_t runningCount() const { return running_.size(); }
    int consecutiveFailures() const { return consecutiveFailures_; }
    bool isOffline() const { return offline_; }
    int consecutiveErrorAnswers() const { return troubles_; }
    // The time spent waiting on dispatch steps since the queue was made, in ms.
    double dispatchWaitMs() const { return core_.stepWaitMs(); }

private:
    using RequestPtr = qvlib::network::QueuedRequestPtr;

    Http() = default;
    void enqueue(const std::string& method, const std::string& url, std::optional<double> priority,
                 const Value& params, HttpCallback callback, const std::string& file);
    void dispatchStep();
    void send(const RequestPtr& request);
    void finishRunning(const RequestPtr& request);
    void complete(const RequestPtr& request, const platform::network::Event& result);
    void onFailure(const RequestPtr& request, const platform::network::Event& result);
    void onSuccess(const RequestPtr& request, const platform::network::Event& result);
    void giveUp(const RequestPtr& request, const platform::network::Event& result);
    // Counts a failure or an error answer and holds the next start for the back-off.
    void backOff();
    void logRecentErrors();
    int limitOf(double priority) const;

    std::map<double, int> limits_{{5, 5}};
    std::map<double, int> runningCounts_;
    std::vector<RequestPtr> running_;
    int consecutiveFailures_ = 0;
    bool offline_ = false;
    std::deque<double> failureTimes_;  // the last ten failures, in whole seconds of the runtime's clock
    RetryPacing pacing_;
    int troubles_ = 0;  // failures and error answers of the current span of trouble
    double lastTroubleMs_ = 0;
    double failingSinceMs_ = 0;  // when the current row of failures began
    bool reportedUnwritable_ = false;
    double retryAtMs_ = 0;  // no request starts before this time of the runtime's clock
    qvlib::network::RequestCore core_{[this] { dispatchStep(); }};
};

}  // namespace server
