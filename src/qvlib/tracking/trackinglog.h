// The tracking package's debug lines: the debug logger's aspect "ASPECT_TRACKING", silent unless
// that aspect is enabled; and its errors, on the log channel "TRACKING". No line carries a session
// id, a token or a device id.
#pragma once

#include "qvlib/logging/debuglogger.h"
#include "qvlib/logging/logger.h"

namespace qvlib::tracking {

inline constexpr const char* trackingAspect = "ASPECT_TRACKING";

inline void trackingLog(logging::LogParts parts) {
    auto& logger = logging::DebugLogger::getInstance();
    logger.logmsg(4, logger.aspect(trackingAspect), 4, parts);
}

inline const logging::Logger& trackingLogger() { return logging::getLogger("TRACKING"); }

}  // namespace qvlib::tracking
