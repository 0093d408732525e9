#include "platform/native/webpopup.h"

#include "platform/engine_slot.h"

#include <memory>

#include "platform/log.h"
#include "platform/network/network.h"

namespace platform::native {

namespace {
std::unique_ptr<WebPopup>& instanceSlot() {
    return platform::engineSlot<WebPopup>();
}
}  // namespace

WebPopup& WebPopup::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) slot.reset(new WebPopup());
    return *slot;
}

void WebPopup::resetForTests() { instanceSlot().reset(); }

void WebPopup::show(std::string url, nlohmann::json options) {
    log(LogLevel::info, "web popup (not shown on the desktop): " + network::urlForLog(url));
    requests_.push_back({std::move(url), std::move(options)});
    open_ = true;
}

}  // namespace platform::native
