// The league info: asks the backend for the league rules each time it is entered and shows the
// answer as one scrolling column — the rules in a framed box, then a "PRICES" heading and one
// section per league with its ranks and rewards. The column stays empty until the answer comes,
// with the waiting indicator up; an answer that comes while it is not entered is ignored. Owned
// by its view; removing the view exits it.
#pragma once

#include <memory>
#include <vector>

#include "pellux-ui-lib/widgets/widget.h"
#include "platform/runtime/lifetime.h"
#include "qvlib/eventlistener.h"
#include "qvlib/value.h"
#include "ui/components/comp_scrolllist.h"
#include "ui/components/league/info/comp_league_info_header.h"
#include "ui/components/league/info/comp_league_info_league_rewards.h"
#include "ui/components/league/info/comp_league_info_rules.h"

namespace ui::controls {

class CtrlLeagueInfo {
public:
    static constexpr const char* backgroundImg = "assets/gfx/nosheet_backgrounds/fullscreen_background.jpg";
    static constexpr const char* headingImg = "assets/gfx/hud/league/ligaboard_top_bg.png";
    static constexpr double backgroundScale = 1.25;
    static constexpr double listTopGap = 25;
    static constexpr double fadeInMs = 500;

    struct Options {
        platform::display::GroupPtr parent;
        Value layout = "default.center";
    };
    static std::shared_ptr<CtrlLeagueInfo> create(const Options& options);

    // Rebuilds the sections when `params` holds `leagueRules`.
    void update(const Value& params);
    void enter();
    void exit();
    void destroy() { exit(); }

    pellux::widgets::WidgetPtr getViewObject() const { return view_.lock(); }
    const std::shared_ptr<components::CompScrollList>& scrollList() const { return list_; }
    // The section views in the column, top to bottom.
    std::vector<platform::display::ObjectPtr> sections() const;
    bool isEntered() const { return entered_; }
    // The sections of the current answer; null or empty where the answer has none.
    const std::shared_ptr<components::league::info::CompLeagueInfoRules>& rulesSection() const { return rules_; }
    const std::shared_ptr<components::league::info::CompLeagueInfoHeader>& pricesHeading() const { return prices_; }
    const std::vector<std::shared_ptr<components::league::info::CompLeagueInfoLeagueRewards>>& leagueSections() const {
        return leagues_;
    }

private:
    CtrlLeagueInfo() = default;
    void build(const Options& options);
    void addSection(const pellux::widgets::WidgetPtr& view);
    void removeSections();

    std::weak_ptr<pellux::widgets::Widget> view_;
    std::shared_ptr<components::CompScrollList> list_;
    pellux::widgets::WidgetPtr background_;
    std::shared_ptr<components::league::info::CompLeagueInfoRules> rules_;
    std::shared_ptr<components::league::info::CompLeagueInfoHeader> prices_;
    std::vector<std::shared_ptr<components::league::info::CompLeagueInfoLeagueRewards>> leagues_;
    qvlib::EventListener listener_;
    bool entered_ = false;
    platform::runtime::Lifetime tweens_;
};

}  // namespace ui::controls
