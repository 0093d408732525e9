/*
 * Wraps the league info controller in a screen that shares its ownership, so the controller lives
 * at least as long as the screen holds it. enter() sets up the back key, starts the controller and
 * then shows the HUD; exit() undoes the first two.
 */
#include "ui/screens/league_info/league_info_screen.h"

#include "game/hudmanager.h"
#include "ui/common/backbuttonmanager.h"
#include "ui/common/nav_controllerv3.h"
#include "ui/common/screenregistry.h"

namespace ui::screens::league_info {

std::shared_ptr<LeagueInfoScreen> LeagueInfoScreen::create() {
    auto screen = std::make_shared<LeagueInfoScreen>();
    screen->lifetime_.bindTo(*screen);
    screen->controller_ = controls::CtrlLeagueInfo::create({.parent = screen->getView(), .layout = "default.center"});
    return screen;
}

void LeagueInfoScreen::enter() {
    auto& backKey = common::BackButtonManager::getInstance();
    backKey.clear();
    backKey.pushCustomFn(lifetime_.guard([] { common::NavControllerV3::getInstance().popScreen(); }));
    // The check covers a create() that returned no controller; the screen then still opens with
    // HUD and back key.
    if (controller_) controller_->enter();
    common::NavControllerV3::getInstance().allowOverlays();
    auto& hud = game::HudManager::getInstance();
    hud.showHud();
    hud.unlockHud();
    hud.updateBackBtn();
}

void LeagueInfoScreen::exit() {
    // Matches the push in enter(); an unpaired call would touch another function on the stack.
    common::BackButtonManager::getInstance().popFn();
    if (controller_) controller_->exit();
}

void registerScreen() {
    common::ScreenRegistry::getInstance().add(
        screenPath, [](const Value&, const common::ScreenCallbacks&) { return LeagueInfoScreen::create(); });
}

}  // namespace ui::screens::league_info
