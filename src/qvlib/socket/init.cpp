/*
 * Adds the socket package's aspect to the debug logger that the process shares.
 */
#include "qvlib/socket/init.h"

#include "qvlib/logging/debuglogger.h"

namespace qvlib::socket {

void init() { logging::DebugLogger::getInstance().addAspect(socketsAspect); }

}  // namespace qvlib::socket
