#include "server/http.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "game/lifecyclemanager.h"
#include "platform/files/files.h"
#include "platform/singleton.h"
#include "qvlib/logging/logger.h"
#include "qvlib/utils/random.h"
#include "ui/components/comp_no_connection.h"

namespace server {

namespace {

using platform::network::Event;
using platform::runtime::Runtime;

using Slot = platform::Singleton<Http>;

const qvlib::logging::Logger& logger() { return qvlib::logging::getLogger("HTTP"); }

double nowSeconds() { return std::floor(Runtime::getInstance().getTimer() / 1000.0); }

bool isFinalDownloadFailure(const Event& result) {
    return !result.isError && result.status >= 400 && result.status < 500;
}

bool isFailure(const Event& result) { return result.isError || result.status != 200; }

}  // namespace

double RetryPacing::delayAfter(int failures) const {
    const double doubled = firstDelayMs * std::pow(2.0, std::clamp(failures, 1, 30) - 1);
    const double delay = std::min(maxDelayMs, doubled);
    std::uniform_real_distribution<double> upperHalf(delay / 2, delay);
    return upperHalf(qvlib::utils::randomEngine());
}

Http& Http::getInstance() {
    return Slot::get([] { return new Http(); });
}

void Http::resetForTests() { Slot::reset(); }

Http::Http() {
    // The banner exists from the queue's first use, hidden until a lasting outage.
    ui::components::CompNoConnection::getInstance();
}

Http::~Http() {
    auto& runtime = Runtime::getInstance();
    for (auto id : timers_) runtime.cancel(id);
    for (const auto& request : running_) platform::network::Network::getInstance().cancel(request->networkId);
}

void Http::post(const std::string& url, std::optional<double> priority, const Value& params,
                HttpCallback callback, const std::string& file) {
    enqueue(Method::post, url, priority, params, std::move(callback), file);
}

void Http::get(const std::string& url, std::optional<double> priority, const Value& params, HttpCallback callback,
               const std::string& file) {
    enqueue(Method::get, url, priority, params, std::move(callback), file);
}

void Http::enqueue(Method method, const std::string& url, std::optional<double> priority, const Value& params,
                   HttpCallback callback, const std::string& file) {
    auto request = std::make_shared<Request>();
    request->url = url;
    request->params = params;
    request->priority = priority;
    request->file = file;
    request->callback = std::move(callback);
    request->method = method;
    pending_.push(request);
    dispatchStep();
}

void Http::reset() {
    // Commands are dropped silently, but whoever waits for a download is told that it ended
    // without its file, so that a later request for the same address downloads it anew.
    std::vector<HttpCallback> droppedDownloads;
    while (auto request = pending_.pop()) {
        if (!request->file.empty() && request->callback) droppedDownloads.push_back(std::move(request->callback));
    }
    for (const auto& request : running_) {
        request->isInvalid = true;
        if (!request->file.empty() && request->callback) droppedDownloads.push_back(std::move(request->callback));
        request->callback = nullptr;
    }
    platform::network::Event dropped;
    dropped.isError = true;
    dropped.errorText = "dropped by a reset of the request queue";
    for (const auto& callback : droppedDownloads) callback(&dropped);
}

void Http::setMaxDownloads(double priority, int count) { limits_[priority] = count; }

void Http::setErrorAtAppStart() { offline_ = true; }

int Http::limitOf(double priority) const {
    const auto it = limits_.find(priority);
    return it == limits_.end() ? 1 : it->second;
}

void Http::scheduleStep(double delayMs) {
    auto id = std::make_shared<platform::runtime::TimerId>(0);
    *id = Runtime::getInstance().performWithDelay(delayMs, [this, id] {
        timers_.erase(*id);
        dispatchStep();
    });
    timers_.insert(*id);
}

void Http::dispatchStep() {
    if (pending_.isEmpty()) return;
    const double now = Runtime::getInstance().getTimer();
    if (now < retryAtMs_) return;  // the step at the end of the back-off goes on
    const RequestPtr head = pending_.peek();
    const double priority = *head->priority;
    if (runningCounts_[priority] >= limitOf(priority)) return;
    pending_.pop();
    ++runningCounts_[priority];
    running_.push_back(head);
    send(head);
    scheduleStep(stepDelayMs);
}

void Http::send(const RequestPtr& request) {
    auto& files = platform::files::Files::getInstance();
    platform::network::Request wire;
    wire.url = request->url;
    if (request->method == Method::post) {
        wire.method = "POST";
        wire.headers = {{"Content-Type", "application/json"}};
        wire.body = request->params.dump();
    }
    if (!request->file.empty()) {
        const auto path = files.pathFor(platform::files::BaseDir::documents, request->file);
        if (!path) {
            // A name that could leave the documents directory is never fetched.
            finishRunning(request);
            logger().error("Refusing download into", request->file);
            scheduleStep(stepDelayMs);
            return;
        }
        if (files.exists(platform::files::BaseDir::documents, request->file)) {
            finishRunning(request);
            if (request->callback) request->callback(nullptr);
            scheduleStep(stepDelayMs);
            return;
        }
        wire.file = *path;
    }
    std::weak_ptr<Request> weak = request;
    request->networkId = platform::network::Network::getInstance().request(
        std::move(wire), [this, weak](const Event& result) {
            if (auto running = weak.lock()) complete(running, result);
        });
}

void Http::finishRunning(const RequestPtr& request) {
    running_.erase(std::remove(running_.begin(), running_.end(), request), running_.end());
    --runningCounts_[*request->priority];
}

void Http::logRecentErrors() {
    const double since = nowSeconds() - 30;
    const auto times = failureTimes_.getBuffer();
    const auto recent = std::count_if(times.begin(), times.end(), [since](double t) { return t >= since; });
    if (recent > 0) logger().debug("Error count in last 30 seconds: ", recent);
}

void Http::complete(const RequestPtr& request, const Event& result) {
    logRecentErrors();
    if (result.phase != "ended") return;
    finishRunning(request);
    if (request->isInvalid) {
        scheduleStep(stepDelayMs);
        return;
    }
    if (!request->file.empty() && isFinalDownloadFailure(result)) {
        logger().warn("Download answered", result.status, "- giving up on",
                      platform::network::urlForLog(request->url));
        if (request->callback) request->callback(&result);
        scheduleStep(stepDelayMs);
        return;
    }
    if (isFailure(result)) {
        onFailure(request, result);
    } else {
        onSuccess(request, result);
    }
}

void Http::onFailure(const RequestPtr& request, const Event& result) {
    if (consecutiveFailures_ >= failuresBeforeBanner) {
        auto& banner = ui::components::CompNoConnection::getInstance();
        banner.toFront();
        banner.show();
        offline_ = true;
    }
    ++consecutiveFailures_;
    const std::string address = platform::network::urlForLog(request->url);
    logger().debug("error ", result.isError, "status", result.status, address);
    failureTimes_.add(nowSeconds());
    pending_.pushFirst(request);
    logger().debug("Requeueing ", address);
    const double delay = pacing_.delayAfter(consecutiveFailures_);
    retryAtMs_ = Runtime::getInstance().getTimer() + delay;
    scheduleStep(delay);
}

void Http::onSuccess(const RequestPtr& request, const Event& result) {
    ui::components::CompNoConnection::getInstance().hide();
    consecutiveFailures_ = 0;
    retryAtMs_ = 0;
    if (request->callback) request->callback(&result);
    if (offline_) {
        auto& lifecycle = game::LifecycleManager::getInstance();
        if (lifecycle.getCurrentState() != "SERVER_SYNCED") lifecycle.reset();
        offline_ = false;
    }
    scheduleStep(stepDelayMs);
}

}  // namespace server
