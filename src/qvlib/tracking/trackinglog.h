// The tracking package's debug lines: the debug logger's aspect "ASPECT_TRACKING", silent unless
// that aspect is enabled. No line carries a session id, a token or a device id.
#pragma once

#include "qvlib/logging/debuglogger.h"

namespace qvlib::tracking {

inline constexpr const char* trackingAspect = "ASPECT_TRACKING";

inline void trackingLog(logging::LogParts parts) {
    auto& logger = logging::DebugLogger::getInstance();
    logger.logmsg(4, logger.aspect(trackingAspect), 4, parts);
}

}  // namespace qvlib::tracking
