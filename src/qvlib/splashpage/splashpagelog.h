// The splash page package's log channel.
#pragma once

#include "qvlib/logging/logger.h"

namespace qvlib::splashpage {

inline const qvlib::logging::Logger& splashpageLogger() { return qvlib::logging::getLogger("SPLASHPAGE"); }

}  // namespace qvlib::splashpage
