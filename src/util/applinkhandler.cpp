/*
 * Passes both addresses through one replaceable opener, whose answer for the app address decides
 * whether the fallback runs now or is scheduled on lifetime_.
 */
#include "util/applinkhandler.h"

#include "platform/runtime/runtime.h"
#include "qvlib/logging/logger.h"

namespace util {

namespace {

// The match is case-sensitive, so an address with an upper-case scheme is refused by the default
// opener like an app address.
bool isWebAddress(const std::string& address) {
    return address.starts_with("http://") || address.starts_with("https://");
}

}  // namespace

AppLinkHandler::AppLinkHandler()
    : opener_([](const std::string& address) {
          if (!isWebAddress(address)) return false;
          platform::runtime::Runtime::getInstance().openURL(address);
          return true;
      }) {}

void AppLinkHandler::openLink(const std::string& appAddress, const std::string& fallbackAddress) {
    if (opener_(appAddress)) {
        lifetime_.performWithDelay(fallbackDelayMs, *this, &AppLinkHandler::openFallback, fallbackAddress);
        return;
    }
    qvlib::logging::getLogger("UTIL").info("The app address could not be opened; opening the fallback", appAddress);
    openFallback(fallbackAddress);
}

void AppLinkHandler::openFallback(const std::string& address) {
    // The last step of the chain: a failure here is logged and not retried.
    if (!opener_(address)) qvlib::logging::getLogger("UTIL").warn("The fallback address could not be opened", address);
}

}  // namespace util
