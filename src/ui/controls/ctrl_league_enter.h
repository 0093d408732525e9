// The popup that welcomes the player to a league, filled by `update` with {`text` {`title`,
// `headline`, `description1`, `description2`, `nextleague`, `leaguetitle`, `okbutton`}}. While
// entered it holds its own back handler. The back key and the button unlock the leagues for the
// player when they are locked and close the top overlay; the button then opens the league screen.
#pragma once

#include <memory>

#include "ui/controls/league_popup.h"

namespace ui::controls {

class CtrlLeagueEnter {
public:
    struct Params {
        Value layout = "default.center";
        std::weak_ptr<platform::display::Group> parent;
    };
    static std::shared_ptr<CtrlLeagueEnter> create(const Params& params);

    void update(const Value& data);
    void enter();
    void exit();
    void destroy() { exit(); }

    pellux::widgets::WidgetPtr getViewObject() const;
    std::shared_ptr<LeaguePopup> popup() const { return popup_.lock(); }

private:
    void leave();
    void openLeague();

    std::weak_ptr<LeaguePopup> popup_;
    bool entered_ = false;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace ui::controls
