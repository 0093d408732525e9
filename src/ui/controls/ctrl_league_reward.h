// The rewards of a finished league on the league finish popup, filled by `update` with the
// league manager's "leagueRewardsReceived" data. "Enter League" plays every reward at once
// (amount 1 when absent), grants each at the end of its animation only when its league request
// (`leagueRequestSequenceNumber`) came after the last full synchronisation, and closes the top
// overlay 2000 ms after the press, at once when there are no rewards; a second press does
// nothing. It pushes no back handler. Owned by the popup's view.
#pragma once

#include <memory>

#include "platform/runtime/lifetime.h"
#include "ui/components/popups/comp_league_finish_popup.h"

namespace ui::controls {

class CtrlLeagueReward {
public:
    static constexpr double closeDelayMs = 2000;

    struct Params {
        Value layout = "default.center";
        std::weak_ptr<platform::display::Group> parent;
    };
    static std::shared_ptr<CtrlLeagueReward> create(const Params& params);

    void update(const Value& data);
    void enter();
    // Also drops a pending close.
    void exit();
    void destroy() { exit(); }

    pellux::widgets::WidgetPtr getViewObject() const;
    std::shared_ptr<components::popups::CompLeagueFinishPopup> popup() const { return popup_.lock(); }

private:
    void collect(const Value& data);
    void closeOverlay();

    std::weak_ptr<components::popups::CompLeagueFinishPopup> popup_;
    bool entered_ = false;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace ui::controls
