#include "qvlib/utils/init.h"

#include "qvlib/logging/debuglogger.h"

namespace qvlib::utils {

void init() { logging::DebugLogger::getInstance().addAspect("ASPECT_UTILS"); }

}  // namespace qvlib::utils
