// The savegame package's log channel.
#pragma once

#include "qvlib/logging/logger.h"

namespace qvlib::savegame {

inline const qvlib::logging::Logger& savegameLogger() { return qvlib::logging::getLogger("SAVEGAME"); }

}  // namespace qvlib::savegame
