// The log channel of the fight's presentation.
#pragma once

#include "qvlib/logging/logger.h"

namespace ui::components {

inline const qvlib::logging::Logger& fightLogger() { return qvlib::logging::getLogger("FIGHT"); }

}  // namespace ui::components
