// The game's general log channel, shared by the state machine, its states and the screens.
#pragma once

#include "qvlib/logging/logger.h"

namespace game {

inline qvlib::logging::Logger& gameLogger() { return qvlib::logging::getLogger("GAME"); }

}  // namespace game
