// The arena tab of the PvP landing screen: asks the backend for the opponents in the player's
// range ("enemiesReceived"), shows the answer's promotion banners standing above the list and
// one entry per opponent, coloured by difficulty against the player's own strength. The entries
// are built in a coroutine of the landing screen's thread manager and fade in; a new answer
// aborts a build still running. An entry's info button opens the enemy info popup, its attack
// button the fight preparation. Owned by its view; removing the view destroys it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "qvlib/value.h"
#include "ui/components/comp_promotion_banner.h"
#include "ui/components/pvp/comp_enemy_entry.h"
#include "ui/controls/pvp_list_tab.h"

namespace ui::controls {

struct Difficulty {
    const char* name;   // "easy", "medium" or "hard"
    const char* style;  // the name's text style
    const char* frame;  // the entry's frame image
};

// The difficulty of an enemy from its `pvp.strength` against one's own strength: more than 1000
// above is hard, more than 1000 below easy, anything else (either strength absent) medium.
Difficulty difficultyOf(const Value& enemy, const Value& ownStrength);

class CtrlPvpenemyList : public PvpListTab {
public:
    static constexpr const char* waitingText = "Matching enemies ...";
    static constexpr const char* emptyText = "Sorry, there are currently no enemies in your range.";
    static constexpr const char* preparePath = "ui.screens.pvpprepare.pvpprepare_screen";

    // nullptr without a parent or a thread manager.
    static std::shared_ptr<CtrlPvpenemyList> create(const Params& params);

    // Empties the list and asks the backend again.
    void refresh();
    void enter();
    void exit();
    // Stops listening to the backend, then `exit`.
    void destroy();

    // The entries built for the last answer, in order.
    std::vector<std::shared_ptr<components::pvp::CompEnemyEntry>> entries() const { return alive(entries_); }
    const std::vector<std::shared_ptr<components::CompPromotionBanner>>& banners() const { return banners_; }

private:
    CtrlPvpenemyList() = default;
    void onEnemies(const Value& message);
    void show(const Value& message);
    void clearList();
    void removeBanners();
    void buildBanners(const Value& banners);
    void abortWaiting();
    static qvlib::utils::Coroutine build(std::weak_ptr<CtrlPvpenemyList> weak, Value enemies, Value ownStrength);

    std::weak_ptr<CtrlPvpenemyList> self_;
    std::vector<std::shared_ptr<components::CompPromotionBanner>> banners_;
    double bannersHeight_ = 0;
    std::vector<std::weak_ptr<components::pvp::CompEnemyEntry>> entries_;
    bool waiting_ = false;
};

}  // namespace ui::controls
