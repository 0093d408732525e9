/*
 * Puts a layout component built from the backend's message on screen and ties the back key to one
 * of its elements. The constructor creates the component under the screen's view, and enter and
 * exit reach it through a weak pointer, so each checks first that it still exists. Both paths
 * through enter push one back-key function and exit pops one, so the two calls must stay paired.
 */
#include "ui/screens/overlays/loa_popup_overlay.h"

#include "qvlib/logging/logger.h"
#include "qvlib/valuefields.h"
#include "ui/common/backbuttonmanager.h"
#include "ui/common/nav_controllerv3.h"
#include "ui/common/screenregistry.h"

namespace ui::screens::overlays::loa_popup_overlay {

LoaPopupOverlay::LoaPopupOverlay(const Value& params) {
    const Value& entry = qvlib::member(params, "loaEntry");
    if (!entry.is_object()) return;
    backButtonActionId_ = qvlib::member(params, "backButtonActionId");
    layoutId_ = qvlib::member(entry, "id");
    layout_ = components::LoaDefaultComp::create({.layout = "default.center", .parent = getView(), .params = entry});
}

void LoaPopupOverlay::enter() {
    auto& backKey = common::BackButtonManager::getInstance();
    const auto layout = this->layout();
    if (!layout) {
        qvlib::logging::getLogger("UI:LOA").warn("The server layout overlay was opened without a layout; closing");
        backKey.pushNopFn();
        // The pop goes through a zero-delay timer instead of a direct call, so it is not nested
        // inside enter.
        lifetime_.performWithDelay(0, *this, &LoaPopupOverlay::close);
        return;
    }
    std::function<void()> back;
    if (backButtonActionId_.is_string() && !layoutId_.is_null()) {
        back = layout->getCallbackForUiObjectId(backButtonActionId_.get<std::string>(), layoutId_);
    }
    if (back) {
        backKey.pushCustomFn(back);
    } else {
        backKey.pushNopFn();
    }
    layout->enter();
}

void LoaPopupOverlay::exit() {
    if (const auto layout = this->layout()) layout->exit();
    common::BackButtonManager::getInstance().popFn();
}

void LoaPopupOverlay::close() { common::NavControllerV3::getInstance().popOverlay(); }

void registerOverlay() {
    common::ScreenRegistry::getInstance().add(overlayPath, [](const Value& params, const common::ScreenCallbacks&) {
        return std::make_shared<LoaPopupOverlay>(params);
    });
}

}  // namespace ui::screens::overlays::loa_popup_overlay
