/*
 * Keeps, per kind and id, a weak reference to the widget that currently holds that id. One
 * listener is registered with the toolkit for both kinds; its events pass through onWidgetId,
 * which adds, moves or erases entries in widgets_. Manual registration writes to the same map,
 * under the tutorial kind. Lookups turn the weak entries into owning pointers and treat an expired
 * one as absent.
 */
#include "game/widgetmanager.h"

#include "platform/singleton.h"

namespace game {

namespace {
using WidgetManagerSlot = platform::Singleton<WidgetManager>;
using WidgetsSlot = platform::Singleton<pellux::widgets::Widgets>;

// A string is taken as it is, because dump() would put quotes around it; the number 7 becomes "7".
// Null becomes the empty text, which onWidgetId treats as having no id.
std::string idText(const Value& id) {
    if (id.is_string()) return id.get<std::string>();
    return id.is_null() ? std::string() : id.dump();
}
}  // namespace

WidgetManager& WidgetManager::getInstance() {
    return WidgetManagerSlot::get([] { return new WidgetManager(); });
}

void WidgetManager::resetForTests() { WidgetManagerSlot::reset(); }

WidgetManager::WidgetManager() {
    listener_ = pellux::widgets::Widgets::makeListener([](const pellux::widgets::WidgetIdEvent& event) {
        // The manager is looked up for each event instead of being captured, so an event that
        // arrives while none exists is dropped.
        if (auto* manager = WidgetManagerSlot::find()) manager->onWidgetId(event);
    });
    auto& widgets = pellux::widgets::Widgets::getInstance();
    widgets.addWidgetListener(helpKind, listener_);
    widgets.addWidgetListener(tutorialKind, listener_);
}

WidgetManager::~WidgetManager() {
    // The toolkit's singleton may be gone before this one, hence the null check. Removal passes
    // the same listener_ that the constructor registered, which is why it is kept as a field.
    if (auto* widgets = WidgetsSlot::find()) {
        widgets->removeWidgetListener(helpKind, listener_);
        widgets->removeWidgetListener(tutorialKind, listener_);
    }
}

// Every listener hears the events of every kind, so this one acts on the two kinds it keeps and
// on each event once (it is registered under both).
void WidgetManager::onWidgetId(const pellux::widgets::WidgetIdEvent& event) {
    if ((event.kind != helpKind && event.kind != tutorialKind) || !event.widget) return;
    auto& byId = widgets_[event.kind];
    // The event carries only the new id, so the old entry is found by searching for the widget
    // itself. When a widget goes from "shop" to "bank", "shop" is erased here and "bank" is stored
    // at the end; an empty new id leaves it without an entry.
    if (event.type == "changeId") {
        for (auto it = byId.begin(); it != byId.end();) {
            if (it->second.lock() == event.widget) it = byId.erase(it);
            else ++it;
        }
    }
    const std::string id = idText(event.value);
    if (id.empty()) return;
    if (event.type == "destroy") {
        const auto it = byId.find(id);
        // The id may have passed to another widget by now. If A and then B were stored under
        // "shop", the destruction of A must leave B's entry alone.
        if (it != byId.end() && it->second.lock() == event.widget) byId.erase(it);
        return;
    }
    byId[id] = event.widget;
}

void WidgetManager::registerWidget(const std::string& tutorialId, const platform::display::ObjectPtr& widget) {
    widgets_[tutorialKind][tutorialId] = widget;
}

platform::display::ObjectPtr WidgetManager::getWidgetById(const std::string& id, const std::string& kind) const {
    const auto byKind = widgets_.find(kind);
    if (byKind == widgets_.end()) return nullptr;
    const auto it = byKind->second.find(id);
    return it == byKind->second.end() ? nullptr : it->second.lock();
}

std::vector<std::pair<std::string, platform::display::ObjectPtr>> WidgetManager::liveWidgets(const std::string& kind) const {
    std::vector<std::pair<std::string, platform::display::ObjectPtr>> live;
    const auto byKind = widgets_.find(kind);
    if (byKind == widgets_.end()) return live;
    // The map keeps ids sorted, and so is the result. Its pointers own the widgets, which stay
    // alive as long as the caller holds the list.
    for (const auto& [id, widget] : byKind->second)
        if (auto object = widget.lock()) live.emplace_back(id, std::move(object));
    return live;
}

}  // namespace game
