/*
 * Files the objects under a fresh number for the length of one overlay push and reads that number
 * back from the params.
 */
#include "ui/screens/overlays/overlay_handoff.h"

#include "platform/singleton.h"
#include "qvlib/valuefields.h"
#include "ui/common/nav_controllerv3.h"

namespace ui::screens::overlays {

OverlayHandoff& OverlayHandoff::getInstance() { return platform::Singleton<OverlayHandoff>::get(); }

void OverlayHandoff::pushWith(const std::string& path, std::any objects) {
    const long long token = ++lastToken_;
    held_[token] = std::move(objects);
    common::NavControllerV3::getInstance().pushOverlay(path, {{tokenKey, token}});
    held_.erase(token);
}

long long OverlayHandoff::tokenOf(const Value& params) {
    const Value& token = qvlib::member(params, tokenKey);
    // The first token is 1, so 0 matches no held entry and take finds nothing.
    return token.is_number_integer() ? token.get<long long>() : 0;
}

}  // namespace ui::screens::overlays
