// The tutorial's log channel.
#pragma once

#include "qvlib/logging/logger.h"

namespace game::tutorial {

inline qvlib::logging::Logger& tutorialLogger() { return qvlib::logging::getLogger("TUTORIAL"); }

}  // namespace game::tutorial
