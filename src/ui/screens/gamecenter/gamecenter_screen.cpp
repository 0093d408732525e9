/*
 * Hosts the Game Center control in the screen's view and takes over the back key between enter and
 * exit.
 */
#include "ui/screens/gamecenter/gamecenter_screen.h"

#include "game/hudmanager.h"
#include "ui/common/backbuttonmanager.h"
#include "ui/common/nav_controllerv3.h"
#include "ui/common/screenregistry.h"

namespace ui::screens::gamecenter {

std::shared_ptr<GameCenterScreen> GameCenterScreen::create() {
    auto screen = std::make_shared<GameCenterScreen>();
    // Comes before enter(), which makes the guarded back-key handler from this lifetime.
    screen->lifetime_.bindTo(*screen);
    screen->controller_ = controls::CtrlGameCenter::create({.layout = "default.center", .parent = screen->getView()});
    return screen;
}

void GameCenterScreen::enter() {
    auto& backKey = common::BackButtonManager::getInstance();
    // Handlers of earlier screens are dropped here, and exit() does not bring them back.
    backKey.clear();
    backKey.pushCustomFn(lifetime_.guard([] { common::NavControllerV3::getInstance().popScreen(); }));
    auto& hud = game::HudManager::getInstance();
    hud.showHud();
    hud.unlockHud({"statusBar"});
    if (const auto control = controller()) control->enter();
}

void GameCenterScreen::exit() {
    if (const auto control = controller()) control->exit();
    // Pairs with the push in enter(); without it the handler would stay on the stack.
    common::BackButtonManager::getInstance().popFn();
}

void registerScreen() {
    common::ScreenRegistry::getInstance().add(
        screenPath, [](const Value&, const common::ScreenCallbacks&) { return GameCenterScreen::create(); });
}

}  // namespace ui::screens::gamecenter
