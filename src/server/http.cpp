/*
 * Sends queued requests one step at a time, with a limit on how many run at once per priority.
 * enqueue and the scheduled steps lead to dispatchStep, which starts at most one request; its end
 * arrives in complete, which hands it to giveUp, onFailure or onSuccess. Each of these schedules a
 * further step, without which the queue could stand still. Failures push retryAtMs_ ahead, and
 * until that time nothing new is sent, whatever its priority.
 */
#include "server/http.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <utility>

#include "platform/files/files.h"
#include "platform/runtime/runtime.h"
#include "platform/singleton.h"
#include "qvlib/logging/logger.h"
#include "qvlib/utils/random.h"

namespace server {

namespace {

using platform::network::Event;
using platform::runtime::Runtime;
using qvlib::network::DownloadTarget;
using qvlib::network::QueuedRequest;
using qvlib::network::RequestCore;

// The count that logRecentErrors reports can therefore not exceed 10.
constexpr std::size_t failureTimesKept = 10;

using HttpSlot = platform::Singleton<Http>;

const qvlib::logging::Logger& httpLogger() { return qvlib::logging::getLogger("HTTP"); }

double nowSeconds() { return std::floor(Runtime::getInstance().getTimer() / 1000.0); }

// An answer such as 404 will not change on a retry, while 503 or a broken connection may.
bool isFinalDownloadFailure(const Event& result) {
    return !result.isError && result.status >= 400 && result.status < 500;
}

// Only 200 is a success; 204, for example, takes the failure path.
bool isFailure(const Event& result) { return result.isError || result.status != 200; }

}  // namespace

double RetryPacing::delayAfter(int failures) const {
    // Failures 1, 2 and 3 give one, two and four times firstDelayMs, up to maxDelayMs. The clamp
    // keeps the power bounded and treats 0 like 1.
    const double doubled = firstDelayMs * std::pow(2.0, std::clamp(failures, 1, 30) - 1);
    const double delay = std::min(maxDelayMs, doubled);
    // A delay of 4000 ms becomes a random one between 2000 and 4000, so clients that failed
    // together do not all return together.
    std::uniform_real_distribution<double> upperHalf(delay / 2, delay);
    return upperHalf(qvlib::utils::randomEngine());
}

Http& Http::getInstance() {
    return HttpSlot::get([] { return new Http(); });
}

void Http::resetForTests() { HttpSlot::reset(); }

void Http::post(const std::string& url, std::optional<double> priority, const Value& params,
                HttpCallback callback, const std::string& file) {
    enqueue("POST", url, priority, params, std::move(callback), file);
}

void Http::get(const std::string& url, std::optional<double> priority, const Value& params, HttpCallback callback,
               const std::string& file) {
    enqueue("GET", url, priority, params, std::move(callback), file);
}

void Http::enqueue(const std::string& method, const std::string& url, std::optional<double> priority,
                   const Value& params, HttpCallback callback, const std::string& file) {
    core_.queue().push(std::make_shared<QueuedRequest>(
        QueuedRequest{priority, method, url, params, file, {}, std::move(callback)}));
    dispatchStep();
}

void Http::reset() {
    // Commands are dropped silently, but whoever waits for a download is told that it ended
    // without its file, so that a later request for the same address downloads it anew.
    std::vector<HttpCallback> droppedDownloads;
    while (auto request = core_.queue().pop()) {
        if (!request->file.empty() && request->callback) droppedDownloads.push_back(std::move(request->callback));
    }
    for (const auto& request : running_) {
        // The request stays in running_: its end must still reach complete, which frees its place
        // in the count and, seeing this mark, calls nobody.
        request->dropped = true;
        if (!request->file.empty() && request->callback) droppedDownloads.push_back(std::move(request->callback));
        request->callback = nullptr;
    }
    platform::network::Event dropped;
    dropped.isError = true;
    dropped.errorText = "dropped by a reset of the request queue";
    // Called after the queue is drained, so a download that a callback asks for again is not
    // dropped by the same reset.
    for (const auto& callback : droppedDownloads) callback(&dropped);
}

void Http::setMaxDownloads(double priority, int count) { limits_[priority] = count; }

void Http::setErrorAtAppStart() {
    offline_ = true;
    emit("connectionLost");
}

int Http::limitOf(double priority) const {
    const auto it = limits_.find(priority);
    // A priority without a limit of its own runs one request at a time.
    return it == limits_.end() ? 1 : it->second;
}

void Http::dispatchStep() {
    auto& pending = core_.queue();
    if (pending.isEmpty()) return;
    const double now = Runtime::getInstance().getTimer();
    if (now < retryAtMs_) return;  // the step at the end of the back-off goes on
    const RequestPtr head = pending.peek();
    // enqueue accepts a request without a priority, but one must be set by the time it is read
    // here.
    const double priority = *head->priority;
    // Only the head is looked at: while its priority is full, requests behind it wait too, even
    // those of another priority.
    if (runningCounts_[priority] >= limitOf(priority)) return;
    pending.pop();
    // Counted before send, which may call finishRunning at once when there is nothing to fetch.
    ++runningCounts_[priority];
    running_.push_back(head);
    send(head);
    core_.scheduleStep(stepDelayMs);
}

void Http::send(const RequestPtr& request) {
    platform::network::Request wire = RequestCore::wireOf(*request);
    switch (RequestCore::prepareDownload(*request, wire)) {
        case DownloadTarget::refused:
            // A name that could leave the documents directory is never fetched.
            finishRunning(request);
            httpLogger().error("Refusing download into", request->file);
            core_.scheduleStep(stepDelayMs);
            return;
        case DownloadTarget::exists:
            finishRunning(request);
            // A null event tells the caller that the file was there already and nothing was
            // transferred.
            if (request->callback) request->callback(nullptr);
            core_.scheduleStep(stepDelayMs);
            return;
        case DownloadTarget::none:
        case DownloadTarget::ready: break;
    }
    core_.send(request, std::move(wire),
               [this](const RequestPtr& running, const Event& result) { complete(running, result); });
}

// To be called once per started request: a second call finds nothing to erase but still lowers the
// count.
void Http::finishRunning(const RequestPtr& request) {
    running_.erase(std::remove(running_.begin(), running_.end(), request), running_.end());
    --runningCounts_[*request->priority];
}

void Http::logRecentErrors() {
    const double since = nowSeconds() - 30;
    const auto recent =
        std::count_if(failureTimes_.begin(), failureTimes_.end(), [since](double t) { return t >= since; });
    if (recent > 0) httpLogger().debug("Error count in last 30 seconds: ", recent);
}

void Http::complete(const RequestPtr& request, const Event& result) {
    logRecentErrors();
    // Events of other phases must not free the request's place.
    if (result.phase != "ended") return;
    finishRunning(request);
    if (request->dropped) {
        core_.scheduleStep(stepDelayMs);
        return;
    }
    // Tested before the failure checks, so that a full disk neither starts a back-off nor counts
    // as a lost connection.
    if (!request->file.empty() && result.writeFailed) {
        if (!std::exchange(reportedUnwritable_, true)) {
            httpLogger().error("The documents folder cannot be written (", result.errorText,
                           "): pictures that are not cached yet stay placeholders");
        } else {
            httpLogger().debug("Not written:", request->file);
        }
        giveUp(request, result);
        return;
    }
    // Must precede isFailure, which would also match and put the download back into the queue.
    if (!request->file.empty() && isFinalDownloadFailure(result)) {
        httpLogger().warn("Download answered", result.status, "- giving up on",
                      platform::network::urlForLog(request->url));
        giveUp(request, result);
        return;
    }
    if (isFailure(result)) {
        onFailure(request, result);
    } else {
        onSuccess(request, result);
    }
}

void Http::onFailure(const RequestPtr& request, const Event& result) {
    const double now = Runtime::getInstance().getTimer();
    if (consecutiveFailures_ == 0) failingSinceMs_ = now;
    // The count is compared before it is raised: with a limit of 3, the fourth failure in a row
    // announces the loss. A timeout does so at once.
    if (result.timedOut || now - failingSinceMs_ >= bannerAfterFailingMs || consecutiveFailures_ >= failuresBeforeBanner) {
        offline_ = true;
        emit("connectionLost");
    }
    ++consecutiveFailures_;
    const std::string address = platform::network::urlForLog(request->url);
    httpLogger().debug("error ", result.isError, "status", result.status, address);
    failureTimes_.push_back(nowSeconds());
    if (failureTimes_.size() > failureTimesKept) failureTimes_.pop_front();
    backOff();
    // Only downloads are counted and given up; a request without a file is queued again however
    // often it fails.
    if (!request->file.empty() && ++request->failures >= downloadAttempts) {
        httpLogger().warn("Download failed", request->failures, "times - giving up on", address);
        if (request->callback) request->callback(&result);
        return;
    }
    // Put back at the front, so that requests queued later do not overtake it.
    core_.queue().pushFirst(request);
    httpLogger().debug("Requeueing ", address);
}

void Http::giveUp(const RequestPtr& request, const Event& result) {
    if (request->callback) request->callback(&result);
    core_.scheduleStep(stepDelayMs);
}

void Http::backOff() {
    const double now = Runtime::getInstance().getTimer();
    // The count falls back only after a quiet spell, not on a success, so a connection that works
    // now and then still gets longer waits.
    if (now - lastTroubleMs_ > troubleQuietMs) troubles_ = 0;
    ++troubles_;
    lastTroubleMs_ = now;
    const double delay = pacing_.delayAfter(troubles_);
    // The later time wins, so a second failure with a short random delay cannot cut the present
    // wait.
    retryAtMs_ = std::max(retryAtMs_, now + delay);
    core_.scheduleStep(delay);
}

// Shares the count and the wait with failed transfers, so both kinds of trouble slow the same
// queue.
void Http::backOffAfterErrorAnswer() { backOff(); }

void Http::onSuccess(const RequestPtr& request, const Event& result) {
    consecutiveFailures_ = 0;
    // The caller has its answer before connectionRestored is emitted.
    if (request->callback) request->callback(&result);
    if (offline_) {
        offline_ = false;
        emit("connectionRestored");
    }
    core_.scheduleStep(stepDelayMs);
}

}  // namespace server
