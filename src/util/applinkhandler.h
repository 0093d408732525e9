// Opens an address in another app with a web address to fall back on: when the app address
// cannot be opened the fallback opens at once, otherwise 500 ms later (in case no app took it).
// The pending fallback belongs to the handler and is dropped with it.
#pragma once

#include <functional>
#include <string>

#include "platform/runtime/lifetime.h"

namespace util {

class AppLinkHandler {
public:
    static constexpr double fallbackDelayMs = 500;
    // Opens an address; false when it could not be opened.
    using Opener = std::function<bool(const std::string& address)>;

    // The desktop opener hands web addresses to the runtime and cannot open app addresses.
    AppLinkHandler();
    explicit AppLinkHandler(Opener opener) : opener_(std::move(opener)) {}

    void openLink(const std::string& appAddress, const std::string& fallbackAddress);

private:
    void openFallback(const std::string& address);

    Opener opener_;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace util
