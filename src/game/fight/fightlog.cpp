/*
 * Sends one bad-data report to the debug logger first and then to the "FIGHT" log.
 */
#include "game/fight/fightlog.h"

#include "qvlib/logging/logger.h"

namespace game::fight {

void reportBadData(const std::string& what, const std::string& detail) {
    qvlib::logging::DebugLogger::getInstance().err({what, detail});
    qvlib::logging::getLogger("FIGHT").warn(what, detail);
}

}  // namespace game::fight
