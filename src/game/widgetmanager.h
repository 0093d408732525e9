// The tutorial widget registry: widgets that carry a tutorial id register here, so the tutorial
// can find the widget it points at. Entries are weak; a removed widget simply drops out.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/display/display_object.h"

namespace game {

class WidgetManager {
public:
    static WidgetManager& getInstance();
    static void resetForTests();

    void registerWidget(const std::string& tutorialId, const platform::display::ObjectPtr& widget);
    void unregisterWidget(const std::string& tutorialId) { widgets_.erase(tutorialId); }
    // The live widget under the id, or null.
    platform::display::ObjectPtr getWidget(const std::string& tutorialId) const;
    // The live widget whose `key` is `id`; widgets register by "tutorialId" only, so any other
    // key finds none.
    platform::display::ObjectPtr getWidgetById(const std::string& id, const std::string& key) const {
        return key == "tutorialId" ? getWidget(id) : nullptr;
    }

private:
    WidgetManager() = default;
    std::map<std::string, std::weak_ptr<platform::display::DisplayObject>> widgets_;
};

}  // namespace game
