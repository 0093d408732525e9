#include "ui/screens/standin/standin_screen.h"

#include "game/hudmanager.h"
#include "platform/display/shapes.h"
#include "ui/common/backbuttonmanager.h"
#include "ui/common/nav_controllerv3.h"
#include "ui/common/screenregistry.h"

namespace ui::screens::standin {

void BaseScreen::enter() {
    auto& backKey = common::BackButtonManager::getInstance();
    backKey.clear();
    backKey.pushCustomFn([] { common::NavControllerV3::getInstance().popScreen(); });
    common::NavControllerV3::getInstance().allowOverlays();
    auto& hud = game::HudManager::getInstance();
    hud.showHud();
    hud.unlockHud();
    hud.update();
    hud.updateBackBtn();
}

OverlayScreen::OverlayScreen() {
    // A dark sheet over the screen below that closes the overlay when a touch begins and ends on
    // it (the touch that opened the overlay does not count).
    auto sheet = platform::display::newRect(getView().get(), -1500, -1500, 3000, 3000);
    sheet->setFillColor(0, 0, 0, 0.75f);
    // The sheet belongs to this screen and hears touches no longer than it lives.
    sheet->addTouchListener([this](const platform::display::TouchEvent& event) {
        if (event.phase == platform::display::TouchPhase::began) pressed_ = true;
        if (event.phase == platform::display::TouchPhase::ended && pressed_) {
            pressed_ = false;
            common::NavControllerV3::getInstance().popOverlay();
        }
        return true;
    });
}

void OverlayScreen::enter() {
    common::BackButtonManager::getInstance().pushCustomFn([] { common::NavControllerV3::getInstance().popOverlay(); });
}

void OverlayScreen::exit() { common::BackButtonManager::getInstance().popFn(); }

void registerBaseScreen(const std::string& path) {
    common::ScreenRegistry::getInstance().addStandIn(
        path, [](const Value&, const common::ScreenCallbacks&) { return std::make_shared<BaseScreen>(); });
}

void registerOverlayScreen(const std::string& path) {
    common::ScreenRegistry::getInstance().addStandIn(
        path, [](const Value&, const common::ScreenCallbacks&) { return std::make_shared<OverlayScreen>(); });
}

}  // namespace ui::screens::standin
