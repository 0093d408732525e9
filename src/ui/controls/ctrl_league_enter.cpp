/*
 * Fills the league enter popup and gives its button and the back key one shared routine, differing
 * only in whether the standings open afterwards.
 */
#include "ui/controls/ctrl_league_enter.h"

#include "game/usermanager.h"
#include "qvlib/valuefields.h"
#include "ui/common/backbuttonmanager.h"
#include "ui/screens/league/league_screen.h"

namespace ui::controls {

void CtrlLeagueEnter::update(const Value& data) {
    const auto shown = popup();
    if (!shown) return;
    shown->update(Value::object(), lifetime_.guard([this] { enterLeague(true); }));
    shown->update(qvlib::member(data, "text"));
}

void CtrlLeagueEnter::enter() {
    if (!enterPopup()) return;
    common::BackButtonManager::getInstance().pushCustomFn(lifetime_.guard([this] { enterLeague(false); }));
}

void CtrlLeagueEnter::exit() {
    // Pops only if the popup was really left, so a repeated exit cannot remove another owner's
    // back handler.
    if (exitPopup()) common::BackButtonManager::getInstance().popFn();
}

void CtrlLeagueEnter::enterLeague(bool openLeague) {
    // A further press during closing stops here.
    if (closeRequested()) return;
    auto& user = game::UserManager::getInstance();
    if (!user.leagueUnlocked()) user.unlockLeague();
    closeOverlay();
    if (openLeague) common::NavControllerV3::getInstance().pushScreen(screens::league::screenPath);
}

}  // namespace ui::controls
