// The particle systems' log channel.
#pragma once

#include "qvlib/logging/logger.h"

namespace pellux::common::particle {

inline const qvlib::logging::Logger& particlesLogger() { return qvlib::logging::getLogger("PARTICLES"); }

}  // namespace pellux::common::particle
