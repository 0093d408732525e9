// The replays tab of the PvP landing screen: asks the backend for the player's recent fights
// ("fightHistoryReceived") and lists one history entry per fight, attacks made and suffered alike.
// The entries are built in a coroutine of the landing screen's thread manager and fade in; a new
// answer aborts a build still running, and an answer with fewer entries than the list shows (or
// without a list) leaves it as it is. An entry's info button opens the enemy info popup; its
// watch button fetches the opponent's card pictures and then opens the replay of that fight,
// named by its 1-based position in the answer. Owned by its view.
#pragma once

#include <memory>
#include <vector>

#include "qvlib/value.h"
#include "ui/components/comp_server_wait.h"
#include "ui/components/pvp/comp_pvp_history_entry.h"
#include "ui/controls/pvp_list_tab.h"

namespace ui::controls {

class CtrlFighthistoryList : public PvpListTab {
public:
    static constexpr double itemWidth = 310;
    static constexpr double itemHeight = 160;  // a row: the entry and the gap below it
    static constexpr double entryHeight = 140;
    static constexpr double listMargin = 170;
    static constexpr const char* waitingText = "Loading history ...";
    static constexpr const char* emptyText = "Sorry, you don't have a fight history yet.";
    static constexpr const char* replayPath = "ui.screens.pvpreplay.pvpreplay_screen";
    static constexpr const char* defaultPicture = "assets/gfx/hud/icons/default_player.jpg";

    // nullptr without a parent or a thread manager.
    static std::shared_ptr<CtrlFighthistoryList> create(const Params& params);

    // Asks the backend for the history; the waiting banner opens after half a second.
    void refresh();
    void enter();
    void exit();
    void destroy() { exit(); }

    std::vector<std::shared_ptr<components::pvp::CompPvpHistoryEntry>> entries() const { return alive(entries_); }
    const std::shared_ptr<components::CompServerWait>& waitBanner() const { return wait_; }
    // The replay params of the entry at the 1-based position, as a watch sends them.
    static Value replayParams(const Value& entry, int position);

private:
    CtrlFighthistoryList() = default;
    void onHistory(const Value& message);
    void watch(const Value& entry, int position);
    static qvlib::utils::Coroutine build(std::weak_ptr<CtrlFighthistoryList> weak, Value history);

    std::weak_ptr<CtrlFighthistoryList> self_;
    std::shared_ptr<components::CompServerWait> wait_;
    std::vector<std::weak_ptr<components::pvp::CompPvpHistoryEntry>> entries_;
};

}  // namespace ui::controls
