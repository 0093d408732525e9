// What the arena and the replays tab of the PvP landing screen share: a container at the tab's
// layout that owns the tab, a scroll list filling the screen's list area from its top edge, the text
// shown for an empty answer, entries built in a coroutine of the landing screen's thread manager
// that fade in as they join the list, and the enemy info popup an entry's info button opens
// ("showEnemyInfo") and its close button removes. Removing the container destroys the tab.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "pellux-ui-lib/widgets/widget.h"
#include "platform/runtime/lifetime.h"
#include "qvlib/eventlistener.h"
#include "qvlib/utils/threadmanager.h"
#include "qvlib/value.h"
#include "ui/components/banner_stack.h"
#include "ui/components/comp_scrolllist.h"
#include "ui/components/fade_in.h"
#include "ui/controls/ctrl_enemyinfo_popup.h"
#include "util/util.h"

namespace ui::controls {

class PvpListTab {
public:
    static constexpr double waitingDelayMs = 500;
    static constexpr double fadeInMs = 500;

    // The landing screen's list area, between the tab row and the menu bar, centred on the tab.
    static constexpr const char* listArea = "pvpLanding.listContainer";

    struct Params {
        std::weak_ptr<platform::display::Group> parent;
        Value layout = "default.center";
        std::weak_ptr<qvlib::utils::ThreadManager> threadManager;  // the landing screen's
    };

    pellux::widgets::WidgetPtr getViewObject() const { return view_.lock(); }
    const std::shared_ptr<components::CompScrollList>& scrollList() const { return list_; }
    // The text shown for an empty answer; hidden otherwise.
    pellux::widgets::WidgetPtr emptyLabel() const { return emptyLabel_.lock(); }
    std::shared_ptr<CtrlEnemyinfoPopup> infoPopup() const { return infoPopup_.lock(); }
    // Whether a build waits in the thread manager for its next part.
    bool isBuilding() const;
    virtual ~PvpListTab() = default;

protected:
    // What sets one tab apart: its logger and its name in the line of a missing parent, the empty
    // text and the list's options for the height of the tab's area (the base fills in the parent).
    struct Look {
        const char* logger;
        const char* name;
        const char* emptyText;
        std::function<components::CompScrollList::Options(double areaHeight)> list;
    };

    PvpListTab() = default;

    // Gives the new `tab` to a container of the params' layout and builds the shared parts; nullptr
    // (logged) without a parent or a thread manager. `Tab` has its own `destroy`, which the
    // container's removal runs.
    template <class Tab>
    static std::shared_ptr<Tab> mount(std::unique_ptr<Tab> made, const Params& params, const Look& look) {
        const auto view = container(params, look);
        if (!view) return nullptr;
        const auto tab = view->own(std::shared_ptr<Tab>(std::move(made)));
        tab->buildShared(tab, view, params, look);
        util::destroyOnRemoval(*view, tab);
        return tab;
    }

    // The entry joins the list, fading in, and the tab hears the entry's events.
    template <class Entry>
    void addEntry(const std::shared_ptr<Entry>& entry, std::vector<std::weak_ptr<Entry>>& entries,
                  std::initializer_list<const char*> events) {
        const auto view = entry->getViewObject();
        if (!view || !list_) return;
        components::fadeIn(fades_, view, fadeInMs);
        list_->addItem(components::entryItem(entry, view));
        entries.push_back(entry);
        for (const char* event : events) listener_.subscribeTo(*entry, event);
    }
    // The entries still alive, in order.
    template <class Entry>
    static std::vector<std::shared_ptr<Entry>> alive(const std::vector<std::weak_ptr<Entry>>& entries) {
        std::vector<std::shared_ptr<Entry>> shown;
        for (const auto& weak : entries)
            if (const auto entry = weak.lock()) shown.push_back(entry);
        return shown;
    }

    // Runs the build in the thread manager, in place of any build still running.
    void startBuild(qvlib::utils::Coroutine build);
    void abortBuild();

    std::shared_ptr<components::CompScrollList> list_;
    qvlib::EventListener listener_;
    bool subscribed_ = false;
    platform::runtime::Lifetime lifetime_;
    // The entries' fades, cancelled together.
    platform::runtime::Lifetime fades_;

private:
    static pellux::widgets::WidgetPtr container(const Params& params, const Look& look);
    void buildShared(const std::shared_ptr<PvpListTab>& self, const pellux::widgets::WidgetPtr& view, const Params& params,
                     const Look& look);
    void openInfo(const Value& enemy);

    std::weak_ptr<pellux::widgets::Widget> view_;
    std::weak_ptr<pellux::widgets::Widget> emptyLabel_;
    std::weak_ptr<CtrlEnemyinfoPopup> infoPopup_;
    std::weak_ptr<qvlib::utils::ThreadManager> threads_;
    qvlib::utils::ThreadManager::CoroutinePtr building_;
};

}  // namespace ui::controls
