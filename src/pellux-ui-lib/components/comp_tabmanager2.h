// Several independent rows of tabs, called stages, each a list of image buttons spread by the
// stage's layout entry (`iterationIndex` 1, 2, ...). Each tab may carry widgets of its own and a
// callback that `update` runs for the selected tab of every stage. A press of a tab tells the
// module-wide listeners (shared by every manager) the tab's event id, selects it, runs `update`
// and then the stage's callback; inside the tab callbacks `selectionChanged` still compares with
// the selection from before the press.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "pellux-ui-lib/widgets/button.h"
#include "platform/runtime/lifetime.h"
#include "platform/runtime/listener_list.h"

namespace pellux::components {

struct TabDefinition {
    std::string btnActiveImg;
    std::string btnInActiveImg;
    Value eventId;                          // told to the listeners on a press when given
    std::function<void(bool flag)> callback;  // run by `update` while the tab is selected
    std::map<std::string, Value> widgets{};   // name → the widget's options, built inside the tab
};

struct TabRecord {
    widgets::ButtonPtr tab;
    std::function<void(bool flag)> callback;
    std::map<std::string, widgets::WidgetPtr> widgets{};
};

class TabManager2 {
public:
    using StageCallback = std::function<void(const TabRecord& tab)>;
    using Listener = std::function<void(const Value& eventId)>;

    // The module's listeners, shared by every manager.
    platform::ListenerId addListener(Listener fn);
    void removeListener(platform::ListenerId id);

    // Builds the stage's tabs inside `parent`; returns the buttons in creation order.
    std::vector<widgets::ButtonPtr> addStage(const std::string& stage, const Value& layout,
                                             const std::vector<TabDefinition>& tabs = {},
                                             StageCallback stageCallback = nullptr);
    // As `addStage`, keeping the selected index (lowered to the new number of tabs).
    std::vector<widgets::ButtonPtr> replaceStage(const std::string& stage, const Value& layout,
                                                 const std::vector<TabDefinition>& tabs = {},
                                                 StageCallback stageCallback = nullptr);
    void resetStage(const std::string& stage);
    // Resets every stage; the stage callbacks stay.
    void reset();
    // `index` is lowered to the number of tabs.
    void select(const std::string& stage, int index = 1);
    int getSelection(const std::string& stage) const;
    bool selectionChanged(const std::string& stage) const;
    void update(bool flag);
    widgets::WidgetPtr getWidget(const std::string& stage, int index, const std::string& name) const;
    void hideStage(const std::string& stage) { setVisible(stage, false); }
    void showStage(const std::string& stage) { setVisible(stage, true); }
    // That stage, or all of them.
    void show(const std::optional<std::string>& stage = std::nullopt);
    void hide(const std::optional<std::string>& stage = std::nullopt);
    void toFront();
    // Locked tabs are drawn at opacity 0.5.
    void lock();
    void unlock();

    const std::vector<TabRecord>* stage(const std::string& name) const;

private:
    friend std::shared_ptr<TabManager2> createTabManager2(const platform::display::GroupPtr& parent);
    void press(const std::string& stage, int k, const Value& eventId);
    void setVisible(const std::string& stage, bool visible);
    template <typename Fn>
    void forEachTab(Fn fn);

    std::weak_ptr<platform::display::Group> parent_;
    std::map<std::string, std::vector<TabRecord>> stages_;
    std::map<std::string, StageCallback> stageCallbacks_;
    std::map<std::string, int> current_;
    std::map<std::string, int> previous_;
    platform::runtime::Lifetime lifetime_;
};

// The manager is owned by `parent`; null without one.
std::shared_ptr<TabManager2> createTabManager2(const platform::display::GroupPtr& parent);

}  // namespace pellux::components
