// The quest map's log channel.
#pragma once

#include "qvlib/logging/logger.h"

namespace ui::screens::map2 {

inline qvlib::logging::Logger& questMapLogger() { return qvlib::logging::getLogger("QUEST_MAP"); }

}  // namespace ui::screens::map2
