// The variants package: the A/B variants store (`Variants`) and its debug-log aspect. Nothing in
// the game creates the store or subscribes it to the tracker.
#pragma once

#include "qvlib/logging/debuglogger.h"

namespace qvlib::variants {

inline constexpr const char* variantsAspect = "ASPECT_VARIANTS";

// Registers the debug logger's aspect "ASPECT_VARIANTS".
void init();

inline void variantsLog(logging::LogParts parts) {
    auto& logger = logging::DebugLogger::getInstance();
    logger.logmsg(4, logger.aspect(variantsAspect), 4, parts);
}

}  // namespace qvlib::variants
