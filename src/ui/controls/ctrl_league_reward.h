// The popup of a finished league's rewards, filled by `update` with the league manager's
// "leagueRewardsReceived" data. Its button plays every reward at once (amount 1 when absent),
// grants each at the end of its animation only when its league request (`leagueRequestSequenceNumber`)
// came after the last full synchronisation, and closes the top overlay 2000 ms after the press, at
// once when there are no rewards. It pushes no back handler.
#pragma once

#include <memory>

#include "ui/controls/league_popup.h"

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
    void exit();
    void destroy() { exit(); }

    pellux::widgets::WidgetPtr getViewObject() const;
    std::shared_ptr<LeaguePopup> popup() const { return popup_.lock(); }

private:
    void collect();
    void closeOverlay();

    std::weak_ptr<LeaguePopup> popup_;
    Value data_ = Value::object();
    bool collected_ = false;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace ui::controls
