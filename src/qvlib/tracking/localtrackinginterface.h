// An offline substitute of the sender: it writes the request it would send to the debug log
// (without the session id) and stores and sends nothing.
#pragma once

#include "qvlib/tracking/trackinginterface.h"

namespace qvlib::tracking {

class LocalTrackingInterface : public TrackingInterface {
public:
    LocalTrackingInterface();

    void setSessionId(const std::string& id) override { sessionId_ = id; }
    void resetTimestamp() override;
    void track(const std::string& action, const Value& attributes, Value payload, bool sendNow,
               const std::string& appVersion) override;
    void flush() override {}

    const std::string& sessionId() const { return sessionId_; }

private:
    std::string sessionId_;
    double clockStart_;
};

}  // namespace qvlib::tracking
