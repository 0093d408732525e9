/*
 * Adds one aspect to the shared debug logger when init() is called.
 */
#include "qvlib/loca/init.h"

#include "qvlib/logging/debuglogger.h"

namespace qvlib::loca {

void init() { logging::DebugLogger::getInstance().addAspect("ASPECT_LOCA"); }

}  // namespace qvlib::loca
