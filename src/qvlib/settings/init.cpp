/*
 * Registers the logging aspect under which the settings view writes its debug lines.
 */
#include "qvlib/settings/init.h"

#include "qvlib/logging/debuglogger.h"

namespace qvlib::settings {

void init() { logging::DebugLogger::getInstance().addAspect("ASPECT_SETTINGS"); }

}  // namespace qvlib::settings
