// The rewards of a finished league on the league finish popup, filled by `update` with the
// league manager's "leagueRewardsReceived" data. "Enter League" plays every reward at once
// (amount 1 when absent), grants each at the end of its animation only when its league request
// (`leagueRequestSequenceNumber`) came after the last full synchronisation, and closes the top
// overlay 2000 ms after the press, at once when there are no rewards; a second press does
// nothing. It pushes no back handler. Owned by its container.
#pragma once

#include <memory>

#include "ui/components/popups/comp_league_finish_popup.h"
#include "ui/controls/league_popup_control.h"

namespace ui::controls {

class CtrlLeagueReward : public LeaguePopupControl<CtrlLeagueReward, components::popups::CompLeagueFinishPopup> {
public:
    static constexpr double closeDelayMs = 2000;

    void update(const Value& data);
    void enter() { enterPopup(); }
    // Also drops a pending close.
    void exit();
    void destroy() { exit(); }

private:
    void collect(const Value& data);
};

}  // namespace ui::controls
