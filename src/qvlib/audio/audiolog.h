// The audio engine's debug lines: level 3 under "ASPECT_AUDIO" (debug builds with the aspect on).
#pragma once

#include "qvlib/logging/debuglogger.h"

namespace qvlib::audio {

inline void audioLog(logging::LogParts parts) {
    auto& logger = logging::DebugLogger::getInstance();
    logger.logmsg(3, logger.aspect("ASPECT_AUDIO"), 3, parts);
}

}  // namespace qvlib::audio
