#include "qvlib/tracking/localtrackinginterface.h"

#include <cmath>

#include "platform/runtime/runtime.h"
#include "qvlib/tracking/trackinglog.h"

namespace qvlib::tracking {

namespace {
using platform::runtime::Runtime;
}  // namespace

LocalTrackingInterface::LocalTrackingInterface() : clockStart_(Runtime::getInstance().getTimer()) {}

void LocalTrackingInterface::resetTimestamp() { clockStart_ = Runtime::getInstance().getTimer(); }

void LocalTrackingInterface::track(const std::string& action, const Value& attributes, Value payload, bool,
                                   const std::string&) {
    const double seconds = std::floor((Runtime::getInstance().getTimer() - clockStart_) / 1000);
    Value record = eventRecord("", action, attributes, std::move(payload), seconds);
    record.erase("sid");  // the line shows the request without the session id
    const Value request = {{"headers", {{"Content-Type", "application/json"}}}, {"body", Value::array({record}).dump()}};
    trackingLog({"LocalTrackingInterface:track", request});
}

}  // namespace qvlib::tracking
