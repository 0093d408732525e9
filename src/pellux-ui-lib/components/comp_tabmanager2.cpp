/*
 * Keeps named stages of tab buttons and, for each, the current and the previous selection.
 * addStage builds the buttons and wires each one to press, which tells the listeners, calls
 * select, runs update and ends with the stage's callback. select moves the old selection into
 * previous_, and update evens the two out once the tab callbacks have run; selectionChanged
 * compares them, so its answer depends on where in this sequence it is asked. Callbacks may
 * replace stages while they run, which is why update and press look stages up again instead of
 * holding references.
 */
#include "pellux-ui-lib/components/comp_tabmanager2.h"

#include <algorithm>

#include "pellux-ui-lib/components/parts.h"
#include "pellux-ui-lib/widgets/ui.h"
#include "platform/singleton.h"
#include "qvlib/logging/logger.h"

namespace pellux::components {

namespace {

// A type of its own gives this module its own singleton, apart from any other list with the same
// argument type.
struct Listeners {
    platform::ListenerList<const Value&> list;
};

platform::ListenerList<const Value&>& listeners() { return platform::Singleton<Listeners>::get().list; }

}  // namespace

std::shared_ptr<TabManager2> createTabManager2(const platform::display::GroupPtr& parent) {
    if (!parent) return nullptr;
    auto manager = std::make_shared<TabManager2>();
    manager->parent_ = parent;
    manager->lifetime_.bindTo(*parent);
    return parent->own(std::move(manager));
}

// The list belongs to no manager: a listener stays when this manager goes, until it is removed by
// its id, which any manager can do.
platform::ListenerId TabManager2::addListener(Listener fn) { return listeners().add(std::move(fn)); }

void TabManager2::removeListener(platform::ListenerId id) { listeners().remove(id); }

// The pointer leads into stages_ and is valid only until that stage is reset; adding other stages
// does not move it.
const std::vector<TabRecord>* TabManager2::stage(const std::string& name) const {
    const auto found = stages_.find(name);
    return found != stages_.end() ? &found->second : nullptr;
}

std::vector<widgets::ButtonPtr> TabManager2::addStage(const std::string& stage, const Value& layout,
                                                      const std::vector<TabDefinition>& tabs,
                                                      StageCallback stageCallback) {
    auto& records = stages_[stage];
    // Drops the records only. Taking old buttons off the display is the work of resetStage, which
    // replaceStage calls first.
    records.clear();
    // Previous 0 against current 1 makes a new stage count as changed, so the callbacks of a first
    // update see a change. No tab is highlighted until select or update runs.
    previous_[stage] = 0;
    current_[stage] = 1;
    stageCallbacks_[stage] = std::move(stageCallback);
    std::vector<widgets::ButtonPtr> buttons;
    const auto parent = parent_.lock();
    for (std::size_t index = 0; index < tabs.size(); ++index) {
        const TabDefinition& definition = tabs[index];
        const int k = static_cast<int>(index) + 1;
        auto button = widgets::buildButton(parts::options({{"layout", layout},
                                                           {"iterationIndex", k},
                                                           {"renderer", "pellux-ui-lib.renderer.imagebuttonrenderer"},
                                                           {"activeImg", definition.btnActiveImg},
                                                           {"inActiveImg", definition.btnInActiveImg},
                                                           {"endedSound", "uilib_tabselect"},
                                                           {"ret", true}},
                                                          parent));
        if (!button) continue;
        TabRecord record{.tab = button, .callback = definition.callback};
        // The button is the parent of these widgets, so they are built after it.
        for (const auto& [name, options] : definition.widgets)
            record.widgets[name] = widgets::Ui::getInstance().create(parts::options(options, button));
        button->setCallback(lifetime_.guard([this, stage, k, eventId = definition.eventId](widgets::WidgetOptions&) {
            press(stage, k, eventId);
        }));
        records.push_back(std::move(record));
        buttons.push_back(button);
    }
    return buttons;
}

std::vector<widgets::ButtonPtr> TabManager2::replaceStage(const std::string& stage, const Value& layout,
                                                          const std::vector<TabDefinition>& tabs,
                                                          StageCallback stageCallback) {
    // Must be read before resetStage erases it. With tab 4 selected and three new tabs, select
    // lowers it to 3; a stage not known before gives 0, which becomes 1.
    const int selection = getSelection(stage);
    resetStage(stage);
    auto buttons = addStage(stage, layout, tabs, std::move(stageCallback));
    select(stage, selection);
    return buttons;
}

// Leaves the stage's callback in place; addStage overwrites it. An unknown stage is ignored.
void TabManager2::resetStage(const std::string& stage) {
    if (const auto found = stages_.find(stage); found != stages_.end()) {
        for (const auto& record : found->second) record.tab->removeSelf();
        stages_.erase(found);
    }
    current_.erase(stage);
    previous_.erase(stage);
}

void TabManager2::reset() {
    while (!stages_.empty()) {
        const std::string stage = stages_.begin()->first;  // resetStage erases the key it is given
        resetStage(stage);
    }
    current_.clear();
    previous_.clear();
}

void TabManager2::select(const std::string& stage, int index) {
    const auto found = stages_.find(stage);
    if (found == stages_.end()) return;
    const int count = static_cast<int>(found->second.size());
    // Also raises the index to at least 1: of three tabs, 0 gives 1 and 5 gives 3. An empty stage
    // stores 1 and highlights nothing.
    index = std::min(std::max(index, 1), std::max(count, 1));
    // Choosing the selected tab again makes both values equal, which then counts as no change.
    previous_[stage] = current_[stage];
    current_[stage] = index;
    for (int k = 1; k <= count; ++k) {
        const auto& tab = found->second[k - 1].tab;
        if (k == index) tab->highLightOn();
        else tab->highLightOff();
    }
}

// Returns 0 for an unknown stage, a value no existing stage has.
int TabManager2::getSelection(const std::string& stage) const {
    const auto found = current_.find(stage);
    return found != current_.end() ? found->second : 0;
}

// A missing entry counts as 0 on both sides, so an unknown stage is unchanged. Every call also
// writes a log line.
bool TabManager2::selectionChanged(const std::string& stage) const {
    const auto previous = previous_.find(stage);
    const bool changed = getSelection(stage) != (previous != previous_.end() ? previous->second : 0);
    qvlib::logging::log().msg("SELECTION CHANGED:", changed);
    return changed;
}

void TabManager2::update(bool flag) {
    // A callback may select or replace stages: each stage is looked up afresh.
    std::vector<std::string> names;
    for (const auto& [name, records] : stages_) names.push_back(name);
    for (const auto& name : names) {
        const auto* records = stage(name);
        const int index = getSelection(name);
        if (!records || index < 1 || index > static_cast<int>(records->size())) continue;
        // A copy, because the callback may reset this stage and destroy the record it was started
        // from; the copy keeps the function and the tab alive until the highlight is set.
        const TabRecord record = (*records)[index - 1];
        if (record.callback) record.callback(flag);
        record.tab->highLightOn();
    }
    // Done after all the callbacks, so that each of them can still see the change. From here
    // selectionChanged is false until the next selection.
    for (const auto& [name, index] : current_) previous_[name] = index;
}

void TabManager2::press(const std::string& stage, int k, const Value& eventId) {
    // Runs before select, so a listener that asks for the selection still gets the old tab.
    if (!eventId.is_null()) listeners().call(eventId);
    select(stage, k);
    // Going from tab 1 to tab 3, select has set previous 1 and current 3, so the tab callbacks see
    // a change; after this call both are 3 and the stage's callback sees none.
    update(true);
    const auto found = stages_.find(stage);
    const auto callback = stageCallbacks_.find(stage);
    // The callbacks above may have removed the stage or rebuilt it with fewer tabs, hence the new
    // lookup and the check of k. The record passed on is the one now in that place.
    if (found != stages_.end() && k <= static_cast<int>(found->second.size()) && callback != stageCallbacks_.end() &&
        callback->second)
        callback->second(found->second[k - 1]);
}

widgets::WidgetPtr TabManager2::getWidget(const std::string& stage, int index, const std::string& name) const {
    // The parameter hides the method of the same name, so this-> is needed.
    const auto* records = this->stage(stage);
    if (!records || index < 1 || index > static_cast<int>(records->size())) return nullptr;
    const auto& widgets = (*records)[index - 1].widgets;
    const auto found = widgets.find(name);
    return found != widgets.end() ? found->second : nullptr;
}

// Changes only what is displayed; the selection stays, and an unknown stage is ignored.
void TabManager2::setVisible(const std::string& stage, bool visible) {
    if (const auto* records = this->stage(stage)) {
        for (const auto& record : *records) record.tab->isVisible = visible;
    }
}

void TabManager2::show(const std::optional<std::string>& stage) {
    if (stage) return showStage(*stage);
    for (const auto& [name, records] : stages_) showStage(name);
}

void TabManager2::hide(const std::optional<std::string>& stage) {
    if (stage) return hideStage(*stage);
    for (const auto& [name, records] : stages_) hideStage(name);
}

// Walks the live map, so fn must not add or reset stages.
template <typename Fn>
void TabManager2::forEachTab(Fn fn) {
    for (const auto& [name, records] : stages_) {
        for (const auto& record : records) fn(*record.tab);
    }
}

void TabManager2::toFront() {
    // Tabs are raised in order of stage name and then of position, so the last tab of the last
    // stage ends on top.
    forEachTab([](widgets::Button& tab) { tab.toFront(); });
}

void TabManager2::lock() {
    forEachTab([](widgets::Button& tab) {
        tab.lock();
        tab.alpha = 0.5;
    });
}

void TabManager2::unlock() {
    forEachTab([](widgets::Button& tab) {
        tab.unlock();
        // Sets full opacity, whatever the tab had before lock.
        tab.alpha = 1;
    });
}

}  // namespace pellux::components
