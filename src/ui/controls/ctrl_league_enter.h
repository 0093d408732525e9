// The league enter popup's control, filled by `update` with {`text` {`title`, `headline`,
// `description1`, `description2`, `nextleague`, `leaguetitle`, `okbutton`}}, each optional.
// While entered it holds its own back handler. The button and the back key enter the league:
// the leagues are unlocked for the player when they are locked and the top overlay closes; the
// button then opens the league standings. Owned by its container.
#pragma once

#include <memory>

#include "ui/components/popups/comp_league_enter_popup.h"
#include "ui/controls/league_popup_control.h"

namespace ui::controls {

class CtrlLeagueEnter : public LeaguePopupControl<CtrlLeagueEnter, components::popups::CompLeagueEnterPopup> {
public:
    void update(const Value& data);
    // Once until `exit`: enters the popup and pushes the back handler.
    void enter();
    void exit();
    void destroy() { exit(); }

private:
    // Unlocks the leagues when needed and closes the overlay; with `openLeague` the league
    // standings follow.
    void enterLeague(bool openLeague);
};

}  // namespace ui::controls
