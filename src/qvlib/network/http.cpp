/*
 * Sends queued requests one at a time. post and get both end in enqueue, which runs a dispatch
 * step straight away; the step takes the next request if none counts as running, and send passes
 * it to the request core. Completion goes through finish, which frees the queue and schedules the
 * next step. A serial number ties each completion to its request, so a late one cannot free the
 * queue for another.
 */
#include "qvlib/network/http.h"

#include <iostream>
#include "platform/files/files.h"
#include "platform/runtime/runtime.h"
#include "platform/singleton.h"
#include "qvlib/logging/debuglogger.h"
#include "qvlib/logging/logger.h"

namespace qvlib::network {

namespace net = platform::network;
using platform::runtime::Runtime;

namespace {

using HttpSlot = platform::Singleton<Http>;

}  // namespace

Http& Http::getInstance() {
    return HttpSlot::get([] { return new Http(); });
}

void Http::resetForTests() { HttpSlot::reset(); }

void Http::post(const std::string& url, std::optional<double> priority, const Value& params, HttpCallback callback,
                const std::string& file) {
    enqueue({priority, "POST", url, params, file, {}, std::move(callback)});
}

void Http::get(const std::string& url, std::optional<double> priority, const Value& params, HttpCallback callback,
               const std::string& file, Headers headers) {
    enqueue({priority, "GET", url, params, file, std::move(headers), std::move(callback)});
}

void Http::enqueue(QueuedRequest request) {
    core_.queue().push(std::make_shared<QueuedRequest>(std::move(request)));
    dispatchStep();
}

void Http::dispatchStep() {
    auto& runtime = Runtime::getInstance();
    const std::int64_t now = runtime.wallClockSeconds();
    // Whole seconds are compared strictly: a request started at 100 still counts as running at 105
    // and is given up at 106. Giving up only clears busy_; the transfer goes on and may still call
    // its callback.
    if (startTime_ + giveUpAfterSeconds < now) {
        logging::DebugLogger::getInstance().msg({"cancelling current http request"});
        busy_ = false;
    }
    if (watchdog_) {
        core_.cancelStep(watchdog_);
        watchdog_ = 0;
    }
    if (core_.queue().isEmpty() || busy_) return;

    const auto request = core_.queue().pop();
    busy_ = true;
    startTime_ = now;
    watchdog_ = core_.scheduleStep(watchdogDelayMs);
    send(request);
}

void Http::finish(std::uint64_t serial) {
    // If request 7 was given up and 8 is running, the end of 7 leaves busy_ set.
    if (serial == currentSerial_) busy_ = false;
    core_.scheduleStep(nextStepDelayMs);
}

void Http::send(const QueuedRequestPtr& request) {
    const std::uint64_t serial = ++currentSerial_;
    net::Request wire = RequestCore::wireOf(*request);
    wire.timeoutSeconds = timeoutSeconds_;
    if (request->method == "GET") wire.headers.emplace_back("Content-Type", "application/json");

    if (!request->file.empty()) logging::getLogger("HTTP").debug("Download", request->file);
    switch (RequestCore::prepareDownload(*request, wire)) {
        case DownloadTarget::exists:
            finish(serial);
            // A null event means that the file was already there and nothing was sent, so
            // callbacks of downloads must handle null.
            if (request->callback) request->callback(nullptr);
            return;
        case DownloadTarget::refused: {
            net::Event refused;
            refused.isError = true;
            refused.url = request->url;
            refused.errorText = "file name not allowed";
            finish(serial);
            if (request->callback) request->callback(&refused);
            return;
        }
        case DownloadTarget::none:
        case DownloadTarget::ready: break;
    }
    core_.send(request, std::move(wire), [this, serial](const QueuedRequestPtr& done, const net::Event& event) {
        // This comes before the callback, so a request queued from inside the callback can start
        // at once if this one was still the current one.
        finish(serial);
        if (done->callback) done->callback(&event);
    });
}

}  // namespace qvlib::network
