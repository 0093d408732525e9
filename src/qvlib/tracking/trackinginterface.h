// What the tracker hands its events to: the remote sender, or the offline substitute.
#pragma once

#include <string>

#include "qvlib/value.h"

namespace qvlib::tracking {

class TrackingInterface {
public:
    virtual ~TrackingInterface() = default;
    virtual void setSessionId(const std::string& id) = 0;
    // Restarts the session-length clock.
    virtual void resetTimestamp() = 0;
    // Records one event; `payload` gets its `sessionlength` added.
    virtual void track(const std::string& action, const Value& attributes, Value payload, bool sendNow,
                       const std::string& appVersion) = 0;
    virtual void flush() = 0;
};

// The event record {sid, action, attr, payload (with sessionlength), appversion}. An absent or
// empty-list attribute or payload record is an empty record.
Value eventRecord(const std::string& sid, const std::string& action, const Value& attributes, Value payload,
                  double sessionLengthMs);

}  // namespace qvlib::tracking
