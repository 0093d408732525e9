/*
 * Hosts the Google control in the screen's view, which enters after the HUD is shown and unlocked.
 */
#include "ui/screens/google/google_screen.h"

#include "game/hudmanager.h"
#include "ui/common/screenregistry.h"

namespace ui::screens::google {

std::shared_ptr<GoogleScreen> GoogleScreen::create() {
    auto screen = std::make_shared<GoogleScreen>();
    screen->controller_ = controls::CtrlGoogle::create({.layout = "default.center", .parent = screen->getView()});
    return screen;
}

void GoogleScreen::enter() {
    auto& hud = game::HudManager::getInstance();
    hud.showHud();
    hud.unlockHud({"statusBar"});
    // The control is held weakly, so it may be gone by now; the HUD is set up either way.
    if (const auto control = controller()) control->enter();
}

void GoogleScreen::exit() {
    if (const auto control = controller()) control->exit();
}

void registerScreen() {
    common::ScreenRegistry::getInstance().add(
        screenPath, [](const Value&, const common::ScreenCallbacks&) { return GoogleScreen::create(); });
}

}  // namespace ui::screens::google
