/*
 * Stamps an event record with the current time, sends it to the backend and logs the same record.
 */
#include "util/tracking_util.h"

#include "platform/runtime/runtime.h"
#include "qvlib/logging/logger.h"
#include "server/server.h"

namespace util::tracking_util {

void trackEvent(const std::string& name, Value& data) {
    // Data of any other kind is replaced by an empty object, so the timestamp has a record to go
    // into.
    if (!data.is_object()) data = Value::object();
    data["timestamp"] = platform::runtime::Runtime::getInstance().wallClockSeconds();
    server::ServerInterface::getInstance().sendTrackingEvent(name, data);
    qvlib::logging::log().msg("EVENT: " + name, data);
}

void trackEvent(const std::string& name) {
    Value data = Value::object();
    trackEvent(name, data);
}

}  // namespace util::tracking_util
