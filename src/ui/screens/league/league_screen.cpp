/*
 * Wraps the league controller in a screen: create() hangs it from the screen's view, and enter()
 * and exit() pass on to it. The screen keeps just a weak reference, so both ask controller() anew
 * and skip the call once the controller is gone.
 */
#include "ui/screens/league/league_screen.h"

#include "game/hudmanager.h"
#include "ui/common/backbuttonmanager.h"
#include "ui/common/nav_controllerv3.h"
#include "ui/common/screenregistry.h"

namespace ui::screens::league {

std::shared_ptr<LeagueScreen> LeagueScreen::create() {
    auto screen = std::make_shared<LeagueScreen>();
    screen->lifetime_.bindTo(*screen);
    screen->controller_ = controls::CtrlLeague::create({.parent = screen->getView(), .layout = "default.center"});
    return screen;
}

void LeagueScreen::enter() {
    auto& backKey = common::BackButtonManager::getInstance();
    // Functions left by earlier screens are dropped, so the back key runs the one pushed next.
    backKey.clear();
    backKey.pushCustomFn(lifetime_.guard([] { common::NavControllerV3::getInstance().popScreen(); }));
    auto& hud = game::HudManager::getInstance();
    hud.showHud();
    hud.unlockHud();
    hud.setHighlightButton({"league"});
    hud.updateBackBtn();
    if (const auto shown = controller()) shown->enter();
    common::NavControllerV3::getInstance().allowOverlays();
}

// Sets the highlight again without entering the controller a second time.
void LeagueScreen::refresh() { game::HudManager::getInstance().setHighlightButton({"league"}); }

void LeagueScreen::exit() {
    // Takes back the function pushed in enter(), so the two calls must stay paired.
    common::BackButtonManager::getInstance().popFn();
    if (const auto shown = controller()) shown->exit();
}

void registerScreen() {
    common::ScreenRegistry::getInstance().add(
        screenPath, [](const Value&, const common::ScreenCallbacks&) { return LeagueScreen::create(); });
}

}  // namespace ui::screens::league
