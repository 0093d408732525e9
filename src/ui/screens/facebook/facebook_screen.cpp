/*
 * Hosts the social controller in the screen's view and passes enter, refresh and exit on to it.
 * The screen holds it weakly, so each use first asks controller() and does nothing for it once it
 * is gone.
 */
#include "ui/screens/facebook/facebook_screen.h"

#include "game/hudmanager.h"
#include "ui/common/screenregistry.h"

namespace ui::screens::facebook {

std::shared_ptr<FacebookScreen> FacebookScreen::create() {
    auto screen = std::make_shared<FacebookScreen>();
    screen->controller_ =
        components::facebook::CtrlFacebook::create({.layout = "default.center", .parent = screen->getView()});
    return screen;
}

void FacebookScreen::enter() {
    if (const auto control = controller()) control->enter();
    // The HUD calls follow the controller's enter, so they decide the bars' final state.
    auto& hud = game::HudManager::getInstance();
    hud.unlockHud({"statusBar"});
    hud.showHud();
    hud.setHighlightButton();
}

void FacebookScreen::refresh() {
    // Updates the controller's content before unlocking it.
    if (const auto control = controller()) {
        control->update();
        control->unlock();
    }
}

void FacebookScreen::exit() {
    if (const auto control = controller()) control->exit();
}

void registerScreen() {
    common::ScreenRegistry::getInstance().add(
        screenPath, [](const Value&, const common::ScreenCallbacks&) { return FacebookScreen::create(); });
}

}  // namespace ui::screens::facebook
