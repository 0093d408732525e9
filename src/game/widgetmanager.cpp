#include "game/widgetmanager.h"
#include "platform/singleton.h"

namespace game {

namespace {
using Slot = platform::Singleton<WidgetManager>;
}  // namespace

WidgetManager& WidgetManager::getInstance() {
    return Slot::get([] { return new WidgetManager(); });
}

void WidgetManager::resetForTests() { Slot::reset(); }

void WidgetManager::registerWidget(const std::string& tutorialId, const platform::display::ObjectPtr& widget) {
    widgets_[tutorialId] = widget;
}

platform::display::ObjectPtr WidgetManager::getWidget(const std::string& tutorialId) const {
    const auto it = widgets_.find(tutorialId);
    return it == widgets_.end() ? nullptr : it->second.lock();
}

}  // namespace game
