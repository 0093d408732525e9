// The log channel of the backend connection and its command journal.
#pragma once

#include "qvlib/logging/logger.h"

namespace server {

inline const qvlib::logging::Logger& serverLogger() { return qvlib::logging::getLogger("SERVER"); }

}  // namespace server
