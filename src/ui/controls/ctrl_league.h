// The league standings' controller: the top bar (title, countdown, info button) and the list of
// the league's players under the backend's banners. Each entry asks the league manager for the
// league ("Loading" after 2000 ms without an answer); a list shows the top bar, rebuilds the rows
// when it has `players`, centres the own row and fades the list in. A fight press opens the
// preparation of a league fight, the info button the rules; league rewards that arrive while
// entered queue the rewards overlay, and the league's end asks again. Owned by its view.
#pragma once

#include <memory>

#include "pellux-ui-lib/widgets/widget.h"
#include "platform/runtime/lifetime.h"
#include "qvlib/eventlistener.h"
#include "qvlib/value.h"
#include "ui/components/league/comp_league_list.h"
#include "ui/components/league/comp_league_top_bar.h"

namespace ui::controls {

class CtrlLeague {
public:
    static constexpr const char* backgroundImg = "assets/gfx/nosheet_backgrounds/fullscreen_background.jpg";
    static constexpr double backgroundScale = 1.25;
    static constexpr double waitingDelayMs = 2000;
    static constexpr double infoWaitingDelayMs = 1;
    static constexpr double fadeInMs = 500;
    static constexpr const char* preparePath = "ui.screens.pvpprepare.pvpprepare_screen";
    static constexpr const char* rulesPath = "ui.screens.league_info.league_info_screen";
    static constexpr const char* rewardsPath = "ui.screens.overlays.league_rewards";
    static constexpr const char* noDeckLog = "ERROR: GOT NO ENEMY DECKK INFORMATION";

    struct Params {
        std::weak_ptr<platform::display::Group> parent;
        Value layout = "default.center";
    };
    static std::shared_ptr<CtrlLeague> create(const Params& params);

    void update(const Value&) {}
    void enter();
    void exit();
    // `exit`, then the HUD's waiting indicator is aborted.
    void destroy();

    pellux::widgets::WidgetPtr getViewObject() const { return view_.lock(); }
    const std::shared_ptr<components::league::CompLeagueTopBar>& topBar() const { return topBar_; }
    const std::shared_ptr<components::league::CompLeagueList>& list() const { return list_; }

private:
    CtrlLeague() = default;
    void requestLeague();
    void onList(const Value& data);
    void onFight(const Value& player);
    void onInfo();

    std::weak_ptr<pellux::widgets::Widget> view_;
    std::shared_ptr<components::league::CompLeagueTopBar> topBar_;
    std::shared_ptr<components::league::CompLeagueList> list_;
    bool entered_ = false;
    qvlib::EventListener listener_;
    platform::runtime::Lifetime tweens_;
};

}  // namespace ui::controls
