/*
 * Makes the package's aspect known to the debug logger behind savegameLog.
 */
#include "qvlib/savegame/init.h"

namespace qvlib::savegame {

void init() { logging::DebugLogger::getInstance().addAspect(savegameAspect); }

}  // namespace qvlib::savegame
