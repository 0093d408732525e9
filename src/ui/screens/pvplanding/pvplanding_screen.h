// The arena's landing screen: under a header with the tab buttons "Arena", "Pieces" and
// "Replays" it shows one of three list controllers, the arena's opponents, the card-piece hunt
// and the fight history. Each controller is created the first time its tab is selected (then
// refreshed and entered) and kept, so a switch back shows it as it was; `refresh` reloads every
// tab opened so far. The open tab is the restore record's `activeTab`, so the screen comes back
// on it after a fight or a replay. A badge on "Replays" shows an attack reported by the backend
// client until that tab is opened. Once per account a renamable player is offered a new name.
// The tabs share the screen's thread manager for their list-building coroutines.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "pellux-ui-lib/widgets/button.h"
#include "platform/runtime/lifetime.h"
#include "qvlib/eventlistener.h"
#include "qvlib/utils/threadmanager.h"
#include "ui/common/screenhelper.h"
#include "ui/components/comp_button_badge.h"
#include "ui/controls/ctrl_fighthistory_list.h"
#include "ui/controls/ctrl_pvp_piece_list.h"
#include "ui/controls/ctrl_pvpenemy_list.h"
#include "ui/screens/pvplanding/tab_controller.h"

namespace ui::screens::pvplanding {

constexpr const char* screenPath = "ui.screens.pvplanding.pvplanding_screen";
// The older name under which promotion banners open it.
constexpr const char* promotionAlias = "scenes.pvplanding";

class PvplandingScreen : public common::screenhelper::Screen {
public:
    static constexpr double threadBudgetMs = 25;
    static constexpr double threadTickMs = 5;
    static constexpr double tabFadeMs = 200;
    static constexpr const char* renameKey = "changeNameArenaPopupShown";
    static constexpr const char* renamePath = "ui.screens.overlays.changenamev2";

    enum Tab { arena, pieces, replay, tabCount };
    // The tab's name ("arena", "pieces", "replay") and the tab of a name, none for another.
    static const char* nameOf(Tab tab);
    static std::optional<Tab> tabNamed(const Value& name);
    // The tab opened on enter: the creation params' `activeTab`, else the pending one, else the arena.
    static Tab tabOnEnter(const Value& creationTab, std::optional<Tab> pending);
    // Whether the "Replays" badge shows: an attack is reported and that tab is not open.
    static bool badgeShown(bool attacked, std::optional<Tab> current);

    static std::shared_ptr<PvplandingScreen> create(const Value& params = Value());
    void enter() override;
    void exit() override;
    void refresh() override;
    std::optional<Value> getRestoreParams() override { return restore_; }

    // A given `activeTab` becomes the tab of the next enter.
    void updateParams(const Value& params);
    // Selects the tab by name; another name selects nothing.
    void selectTab(const Value& name);
    // The current tab's name, null before the first selection.
    Value getSubContext() const;
    std::optional<Tab> currentTab() const { return current_; }

    // The tab's controller calls; empty until the tab was first selected.
    const TabController& controller(Tab tab) const { return controllers_[tab]; }
    std::shared_ptr<controls::CtrlPvpenemyList> enemyList() const { return enemyList_.lock(); }
    std::shared_ptr<controls::CtrlPvpPieceList> pieceList() const { return pieceList_.lock(); }
    std::shared_ptr<controls::CtrlFighthistoryList> historyList() const { return historyList_.lock(); }
    pellux::widgets::ButtonPtr tabButton(Tab tab) const { return buttons_[tab].lock(); }
    const std::shared_ptr<components::CompButtonBadge>& badge() const { return badge_; }
    pellux::widgets::WidgetPtr ornament() const { return ornament_.lock(); }
    const std::shared_ptr<qvlib::utils::ThreadManager>& threadManager() const { return threads_; }

private:
    void build(const Value& params);
    void buildTab(const platform::display::GroupPtr& parent, Tab tab);
    void select(Tab tab);
    TabController makeController(Tab tab);
    void updateBadge();
    void offerRename();
    void openRename();
    template <class Each>
    void forEachController(Each each);

    Value creationTab_;
    std::optional<Tab> pending_;
    std::optional<Tab> current_;
    Value restore_ = Value::object();
    std::array<TabController, tabCount> controllers_{};
    std::weak_ptr<controls::CtrlPvpenemyList> enemyList_;
    std::weak_ptr<controls::CtrlPvpPieceList> pieceList_;
    std::weak_ptr<controls::CtrlFighthistoryList> historyList_;
    std::array<std::weak_ptr<pellux::widgets::Button>, tabCount> buttons_{};
    std::shared_ptr<components::CompButtonBadge> badge_;
    std::weak_ptr<pellux::widgets::Widget> ornament_;
    platform::display::GroupPtr listContainer_;
    std::shared_ptr<qvlib::utils::ThreadManager> threads_;
    bool subscribed_ = false;
    qvlib::EventListener listener_;
    platform::runtime::Lifetime fades_;
    platform::runtime::Lifetime lifetime_;
};

// Registers the module path and the promotion alias with the screen registry.
void registerScreen();

}  // namespace ui::screens::pvplanding
