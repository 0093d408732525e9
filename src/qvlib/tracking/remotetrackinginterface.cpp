#include "qvlib/tracking/remotetrackinginterface.h"

#include "platform/json/json.h"
#include "platform/runtime/runtime.h"
#include "qvlib/logging/logger.h"
#include "qvlib/tracking/trackinglog.h"

namespace qvlib::tracking {

namespace {
using platform::runtime::Runtime;
}  // namespace

RemoteTrackingInterface::RemoteTrackingInterface(std::string url, int batchSize, double timerDelaySeconds,
                                                 bool useFlushing)
    : url_(std::move(url)),
      batchSize_(batchSize),
      timerDelaySeconds_(timerDelaySeconds),
      useFlushing_(useFlushing),
      clockStart_(Runtime::getInstance().getTimer()) {}

RemoteTrackingInterface::~RemoteTrackingInterface() {
    if (request_) platform::network::Network::getInstance().cancel(request_);
}

void RemoteTrackingInterface::setSessionId(const std::string& id) {
    sessionId_ = id;
    hasSession_ = true;
    startTimer();
    flush();
}

void RemoteTrackingInterface::resetTimestamp() { clockStart_ = Runtime::getInstance().getTimer(); }

void RemoteTrackingInterface::track(const std::string& action, const Value& attributes, Value payload, bool sendNow,
                                    const std::string& appVersion) {
    Value record = eventRecord(sessionPlaceholder, action, attributes, std::move(payload),
                               Runtime::getInstance().getTimer() - clockStart_);
    record["appversion"] = appVersion;
    queue_.push(record.dump());
    trackingLog({"USE FLUSHING?", useFlushing_});
    if (useFlushing_) return;
    startTimer();
    if (sendNow) processQueue();
}

void RemoteTrackingInterface::flush() {
    if (hasSession_) processQueue();
}

void RemoteTrackingInterface::startTimer() {
    if (timer_) return;
    timer_ = lifetime_.repeatWithDelay(timerDelaySeconds_ * 1000, 0, *this, &RemoteTrackingInterface::processQueue);
}

void RemoteTrackingInterface::stopTimer() {
    if (!timer_) return;
    lifetime_.cancel(timer_);
    timer_ = 0;
}

void RemoteTrackingInterface::followUp() {
    followUp_ = 0;
    processQueue();
}

void RemoteTrackingInterface::processQueue() {
    if (numEventsInProgress_ != 0 || !hasSession_) return;
    const auto events = queue_.head(batchSize_);
    if (events.empty()) {
        stopTimer();
        return;
    }
    numEventsInProgress_ = static_cast<int>(events.size());
    trackingLog({"EVENTS: ", numEventsInProgress_});
    trackingLog({"processQueue", url_});
    platform::network::Request request;
    request.method = "POST";
    request.url = url_;
    request.headers = {{"Content-Type", "application/json"}};
    request.body = batchBody(events);
    request.credentials = true;  // the batch carries the analytics session
    request_ = platform::network::Network::getInstance().request(
        std::move(request), lifetime_.guard([this](const platform::network::Event& answer) { trackCallback(answer); }));
}

std::string RemoteTrackingInterface::batchBody(const std::vector<std::string>& events) const {
    Value batch = Value::array();
    for (const auto& text : events) {
        auto parsed = platform::json::parse(text);
        if (!parsed || !parsed.value->is_object()) {
            logging::getLogger("TRACKING").error("A damaged tracking event is left out:", parsed.error);
            continue;
        }
        (*parsed.value)["sid"] = sessionId_;
        batch.push_back(std::move(*parsed.value));
    }
    return batch.dump();
}

void RemoteTrackingInterface::trackCallback(const platform::network::Event& answer) {
    request_ = 0;
    if (answer.isError) {
        trackingLog({"ERROR", answer.errorText});
        numEventsInProgress_ = 0;
        return;
    }
    queue_.removehead(numEventsInProgress_);
    numEventsInProgress_ = 0;
    lifetime_.cancel(followUp_);
    followUp_ = lifetime_.performWithDelay(followUpMs, *this, &RemoteTrackingInterface::followUp);
}

}  // namespace qvlib::tracking
