/*
 * Adds one aspect to the shared debug logger when init() is called.
 */
#include "qvlib/gameservices/init.h"

#include "qvlib/logging/debuglogger.h"

namespace qvlib::gameservices {

void init() { logging::DebugLogger::getInstance().addAspect("ASPECT_GAMENETWORK"); }

}  // namespace qvlib::gameservices
