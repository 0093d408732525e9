// One row of the league standings: rank, portrait, name, league points, up to two rewards and
// the fight button, which raises "fightBtnClicked" with the row's player entry while entered.
// The own row of a fightable player turns gold and has no button; other rows' buttons are
// unlocked only when the entry is `fightable`. An entry whose `_type` is not "user" gives a row
// without player data: never the own row, its button locked. Owned by its view.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "pellux-ui-lib/widgets/widget.h"
#include "qvlib/eventdispatcher.h"
#include "qvlib/value.h"
#include "ui/widgets/defaultbutton.h"

namespace ui::components::league {

struct RewardPlace {
    std::string image;   // layout entry of the icon
    std::string amount;  // layout entry of the "x" amount label
};

class CompLeagueListEntry : public qvlib::EventDispatcher {
public:
    static constexpr const char* fightEvent = "fightBtnClicked";
    static constexpr const char* goldBackground = "assets/gfx/hud/league/ligaboard_player_bg_gold.png";
    static constexpr double rewardBox = 25;

    // Where `count` rewards are shown: none, the first alone (1, or 3 and more), or two.
    static std::vector<RewardPlace> rewardPlaces(std::size_t count);

    struct Params {
        std::weak_ptr<platform::display::Group> parent;
        Value layout = "default.center";
        Value player;
    };
    static std::shared_ptr<CompLeagueListEntry> create(const Params& params);

    // Applies `fightable` and `markRank` of the params' `player`.
    void update(const Value& params);
    void lock();
    void unlock();
    // Null for an entry that is not of `_type` "user".
    const Value& getPlayerData() const { return player_; }
    void enter();
    void exit();
    void destroy() { exit(); }

    bool isOwnRow() const { return own_; }
    pellux::widgets::WidgetPtr getViewObject() const { return view_.lock(); }
    std::shared_ptr<widgets::DefaultButton> fightButton() const { return fight_.lock(); }
    pellux::widgets::WidgetPtr rankLabel() const { return rank_.lock(); }
    // The reward icons shown, in order.
    std::vector<pellux::widgets::WidgetPtr> rewardIcons() const;
    bool isGold() const { return gold_; }

private:
    void buildRewards(const Value& rewards);

    Value player_;
    bool own_ = false;
    bool gold_ = false;
    bool entered_ = false;
    std::weak_ptr<pellux::widgets::Widget> view_;
    std::weak_ptr<CompLeagueListEntry> self_;
    std::weak_ptr<pellux::widgets::Widget> background_;
    std::weak_ptr<pellux::widgets::Widget> rank_;
    std::vector<std::weak_ptr<pellux::widgets::Widget>> rewardIcons_;
    std::weak_ptr<widgets::DefaultButton> fight_;
};

}  // namespace ui::components::league
