// The game's own analytics events: stamped with the wall-clock time and sent to the backend as
// the command "user/me/trackevent/<name>".
#pragma once

#include <string>

#include "qvlib/value.h"

namespace util::tracking_util {

// Sets data's `timestamp` (the caller's record changes) and sends the event.
void trackEvent(const std::string& name, Value& data);
// The same with an empty record.
void trackEvent(const std::string& name);

}  // namespace util::tracking_util
