/*
 * Adds the ASPECT_AUDIO aspect to the shared debug logger.
 */
#include "qvlib/audio/init.h"

#include "qvlib/logging/debuglogger.h"

namespace qvlib::audio {

void init() { logging::DebugLogger::getInstance().addAspect("ASPECT_AUDIO"); }

}  // namespace qvlib::audio
