/*
 * Records web popup requests and an open flag in place of showing a page. Closing clears the flag
 * but keeps the recorded requests.
 */
#include "platform/native/webpopup.h"

#include "platform/singleton.h"

#include <memory>

#include "platform/log.h"
#include "platform/network/network.h"

namespace platform::native {

namespace {
using WebPopupSlot = platform::Singleton<WebPopup, platform::SingletonTier::engine>;
}  // namespace

WebPopup& WebPopup::getInstance() {
    return WebPopupSlot::get([] { return new WebPopup(); });
}

void WebPopup::resetForTests() { WebPopupSlot::reset(); }

void WebPopup::show(std::string url, nlohmann::json options) {
    // Logged before the next line moves url away; urlForLog supplies the form that is written out.
    log(LogLevel::info, "web popup (not shown on the desktop): " + network::urlForLog(url));
    requests_.push_back({std::move(url), std::move(options)});
    open_ = true;
}

}  // namespace platform::native
