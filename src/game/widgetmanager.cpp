#include "game/widgetmanager.h"

namespace game {

namespace {
std::unique_ptr<WidgetManager>& slot() {
    static std::unique_ptr<WidgetManager> instance;
    return instance;
}
}  // namespace

WidgetManager& WidgetManager::getInstance() {
    if (!slot()) slot().reset(new WidgetManager());
    return *slot();
}

void WidgetManager::resetForTests() { slot().reset(); }

void WidgetManager::registerWidget(const std::string& tutorialId, const platform::display::ObjectPtr& widget) {
    widgets_[tutorialId] = widget;
}

platform::display::ObjectPtr WidgetManager::getWidget(const std::string& tutorialId) const {
    const auto it = widgets_.find(tutorialId);
    return it == widgets_.end() ? nullptr : it->second.lock();
}

}  // namespace game
