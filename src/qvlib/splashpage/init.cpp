/*
 * Registers the package's log aspect and filters the addresses that pages hand to the platform.
 * `openLink` passes an address on only after `isOpenableLink` has matched its scheme.
 */
#include "qvlib/splashpage/init.h"

#include <array>
#include <string_view>

#include "platform/runtime/runtime.h"
#include "qvlib/logging/logger.h"

namespace qvlib::splashpage {

void init() { logging::DebugLogger::getInstance().addAspect(splashpageAspect); }

bool isOpenableLink(const std::string& address) {
    static constexpr std::array<std::string_view, 5> schemes{"http://", "https://", "market://", "itms-apps://", "itms://"};
    for (const auto scheme : schemes) {
        if (address.size() > scheme.size() && address.starts_with(scheme)) return true;
    }
    return false;
}

bool openLink(const std::string& address) {
    if (address.empty()) return false;
    if (!isOpenableLink(address)) {
        logging::getLogger("SPLASHPAGE").warn("A page link that is no web or store address was refused:", address);
        return false;
    }
    // The result says that the address was handed over, not that something opened it.
    platform::runtime::Runtime::getInstance().openURL(address);
    return true;
}

}  // namespace qvlib::splashpage
