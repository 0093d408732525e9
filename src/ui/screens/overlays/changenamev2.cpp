/*
 * Hosts the rename popup and pairs one back handler with each stay on screen. The popup's close
 * callback, the back key and the fallback for a missing popup all end in close(), which pops the
 * overlay.
 */
#include "ui/screens/overlays/changenamev2.h"

#include "game/usermanager.h"
#include "qvlib/logging/logger.h"
#include "ui/common/backbuttonmanager.h"
#include "ui/common/nav_controllerv3.h"
#include "ui/common/screenregistry.h"

namespace ui::screens::overlays::changenamev2 {

ChangeNameV2Overlay::ChangeNameV2Overlay() {
    // The popup renames from the player's record; without one there is nothing to rename.
    if (!game::UserManager::getInstance().getUserName().is_string()) return;
    popup_ = components::CompNamePopup::create(
        {.layout = "pvpLanding.changeName",
         .parent = getView(),
         .closeOverlayCallback = lifetime_.guard([this] { close(); })});
}

void ChangeNameV2Overlay::enter() {
    // The flag keeps a repeated enter() from pushing a second handler, and lets exit() pop only
    // what was pushed here.
    if (!backHandled_) common::BackButtonManager::getInstance().pushCustomFn(lifetime_.guard([this] { close(); }));
    backHandled_ = true;
    if (const auto shown = popup()) {
        shown->enter();
        return;
    }
    qvlib::logging::getLogger("UI").warn("The rename overlay has no player name to change; closing");
    // The zero delay lets enter() return before the overlay is popped, instead of closing it in
    // the middle of its own entry.
    lifetime_.performWithDelay(0, *this, &ChangeNameV2Overlay::close);
}

void ChangeNameV2Overlay::exit() {
    if (const auto shown = popup()) shown->exit();
    if (backHandled_) common::BackButtonManager::getInstance().popFn();
    backHandled_ = false;
}

void ChangeNameV2Overlay::close() { common::NavControllerV3::getInstance().popOverlay(); }

void registerOverlay() {
    common::ScreenRegistry::getInstance().add(overlayPath, [](const Value&, const common::ScreenCallbacks&) {
        return std::make_shared<ChangeNameV2Overlay>();
    });
}

}  // namespace ui::screens::overlays::changenamev2
