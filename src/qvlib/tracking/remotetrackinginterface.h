// The sender of tracking events. Every event is stored in the event queue at once; once a
// tracking session exists the oldest events are posted in batches (a JSON array of event
// records, each with `sid` set to the session id) and deleted when an answer arrives, whatever
// its status. A transport failure keeps the batch for the next tick. At most one batch is in
// flight. The session id never appears in a log line.
//
// The desktop reports no reachability changes, so the endpoint always counts as reachable.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/network/network.h"
#include "platform/runtime/lifetime.h"
#include "qvlib/tracking/eventqueue.h"
#include "qvlib/tracking/trackinginterface.h"

namespace qvlib::tracking {

class RemoteTrackingInterface : public TrackingInterface {
public:
    static constexpr const char* sessionPlaceholder = "###SESSIONID###";
    static constexpr int defaultBatchSize = 20;
    static constexpr double defaultTimerDelaySeconds = 10;
    static constexpr double followUpMs = 5000;

    explicit RemoteTrackingInterface(std::string url, int batchSize = defaultBatchSize,
                                     double timerDelaySeconds = defaultTimerDelaySeconds, bool useFlushing = false);
    ~RemoteTrackingInterface() override;

    void setSessionId(const std::string& id) override;
    void resetTimestamp() override;
    void track(const std::string& action, const Value& attributes, Value payload, bool sendNow,
               const std::string& appVersion) override;
    void flush() override;

    bool hasSession() const { return hasSession_; }
    int numEventsInProgress() const { return numEventsInProgress_; }
    bool isTimerRunning() const { return timer_ != 0; }

private:
    void processQueue();
    // The queue's next batch, a while after the last one went through.
    void followUp();
    void trackCallback(const platform::network::Event& answer);
    void startTimer();
    void stopTimer();
    // "[" + the events with `sid` set + "]"; damaged rows are left out.
    std::string batchBody(const std::vector<std::string>& events) const;

    std::string url_;
    int batchSize_;
    double timerDelaySeconds_;
    bool useFlushing_;
    std::string sessionId_ = sessionPlaceholder;
    bool hasSession_ = false;
    int numEventsInProgress_ = 0;
    platform::runtime::Lifetime::Id timer_ = 0;
    platform::runtime::Lifetime::Id followUp_ = 0;
    platform::network::RequestId request_ = 0;
    double clockStart_;
    EventQueue queue_;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace qvlib::tracking
