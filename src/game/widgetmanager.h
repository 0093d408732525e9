// The widget registry of the tutorial and the help view: it follows the toolkit's widget id events
// of the kinds "helpId" and "tutorialId" (from its creation on; BOOTUP creates it) and so knows the
// live widget under each id. Entries are weak; a removed widget drops out. Components whose view
// is no toolkit widget register it themselves under its tutorial id.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "pellux-ui-lib/widgets/widget.h"
#include "platform/display/display_object.h"

namespace game {

class WidgetManager {
public:
    static constexpr const char* helpKind = "helpId";
    static constexpr const char* tutorialKind = "tutorialId";

    static WidgetManager& getInstance();
    static void resetForTests();
    ~WidgetManager();

    void registerWidget(const std::string& tutorialId, const platform::display::ObjectPtr& widget);
    void unregisterWidget(const std::string& tutorialId) { widgets_[tutorialKind].erase(tutorialId); }
    // The live widget under the tutorial id, or null.
    platform::display::ObjectPtr getWidget(const std::string& tutorialId) const {
        return getWidgetById(tutorialId, tutorialKind);
    }
    // The live widget whose id of that kind ("helpId", "tutorialId") is `id`, or null.
    platform::display::ObjectPtr getWidgetById(const std::string& id, const std::string& kind) const;
    // Every live widget of that kind, with its id.
    std::vector<std::pair<std::string, platform::display::ObjectPtr>> liveWidgets(const std::string& kind) const;

private:
    WidgetManager();
    void onWidgetId(const pellux::widgets::WidgetIdEvent& event);

    std::map<std::string, std::map<std::string, std::weak_ptr<platform::display::DisplayObject>>> widgets_;
    pellux::widgets::WidgetListener listener_;
};

}  // namespace game
