// The splash-page package: its debug-log aspect, and the rule for the addresses a page opens.
// The game enables neither the package nor its pages.
#pragma once

#include <string>

#include "qvlib/logging/debuglogger.h"

namespace qvlib::splashpage {

inline constexpr const char* splashpageAspect = "ASPECT_SPLASHPAGE";

// Registers the debug logger's aspect "ASPECT_SPLASHPAGE".
void init();

inline void splashLog(logging::LogParts parts) {
    auto& logger = logging::DebugLogger::getInstance();
    logger.logmsg(4, logger.aspect(splashpageAspect), 4, parts);
}

// Whether a page may open the address: http(s) and the app stores' addresses only.
bool isOpenableLink(const std::string& address);
// Opens an openable address with the platform; false (with a log line for a refused one) when
// it did not open.
bool openLink(const std::string& address);

}  // namespace qvlib::splashpage
