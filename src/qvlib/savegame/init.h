// The save-game package: its debug-log aspect. The game keeps its progress on the backend and
// enables neither this package nor its stores.
#pragma once

#include "qvlib/logging/debuglogger.h"

namespace qvlib::savegame {

inline constexpr const char* savegameAspect = "ASPECT_SAVEGAME";

// Registers the debug logger's aspect "ASPECT_SAVEGAME".
void init();

// A debug line of the package, printed while the aspect is enabled in a debug build.
inline void savegameLog(logging::LogParts parts) {
    auto& logger = logging::DebugLogger::getInstance();
    logger.logmsg(4, logger.aspect(savegameAspect), 4, parts);
}

}  // namespace qvlib::savegame
