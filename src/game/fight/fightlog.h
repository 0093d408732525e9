// The fight rules' two kinds of log line: the debug log of a fight, and reports of bad data.
#pragma once

#include <string>

#include "qvlib/logging/debuglogger.h"
#include "qvlib/value.h"

namespace game::fight {

// A line of the fight's debug log (debug builds only); the parts are joined by blanks.
template <typename... Parts>
void debugLine(const Parts&... parts) {
    auto& logger = qvlib::logging::DebugLogger::getInstance();
    if (logger.isDebugBuild()) logger.msg({Value(parts)...});
}

// Data the rules have no answer for: the debug logger's `err` ends the running operation in
// debug builds; elsewhere the line is logged and the caller goes on without the effect.
void reportBadData(const std::string& what, const std::string& detail);

}  // namespace game::fight
