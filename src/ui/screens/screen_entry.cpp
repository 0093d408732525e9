/*
 * Sets up the back key, the overlays and the HUD when a base screen is entered; enterBaseScreen
 * runs the other two functions, which can also be called alone.
 */
#include "ui/screens/screen_entry.h"

#include "game/hudmanager.h"
#include "ui/common/backbuttonmanager.h"
#include "ui/common/nav_controllerv3.h"

namespace ui::screens {

void popOnBackKey(platform::runtime::Lifetime& lifetime) {
    auto& backKey = common::BackButtonManager::getInstance();
    backKey.clear();
    // The guard ties the handler to the lifetime, so it pops nothing once that has ended.
    backKey.pushCustomFn(lifetime.guard([] { common::NavControllerV3::getInstance().popScreen(); }));
}

void showHudFor(const std::string& highlight) {
    auto& hud = game::HudManager::getInstance();
    hud.showHud();
    hud.unlockHud();
    hud.setHighlightButton({highlight});
}

void enterBaseScreen(platform::runtime::Lifetime& lifetime, const std::string& highlight) {
    popOnBackKey(lifetime);
    common::NavControllerV3::getInstance().allowOverlays();
    showHudFor(highlight);
}

}  // namespace ui::screens
