/*
 * Answers an input script's lookups from the widget manager's ids and the screen board's top
 * entry.
 */
#include "ui/screens/dev/script_targets.h"

#include <memory>

#include "game/widgetmanager.h"
#include "platform/input/script.h"
#include "ui/common/screenboard.h"

namespace ui::screens::dev {

namespace {

using game::WidgetManager;

class Targets : public platform::input::ScriptTargets {
public:
    platform::display::ObjectPtr widget(const std::string& id) const override {
        const WidgetManager& widgets = WidgetManager::getInstance();
        // The tutorial id is tried first, so it wins when a help id has the same text.
        if (auto byTutorialId = widgets.getWidgetById(id, WidgetManager::tutorialKind)) return byTutorialId;
        return widgets.getWidgetById(id, WidgetManager::helpKind);
    }
    bool isCurrent(const std::string& path) const override { return isOnTop(path); }
};

}  // namespace

void installScriptTargets() { platform::input::ScriptTargets::install(std::make_unique<Targets>()); }

bool isOnTop(const std::string& path) {
    const auto& board = common::ScreenBoard::getInstance();
    // A visible fade makes even the top screen count as not current, so a script waits it out.
    return !board.getFadeRect()->isVisible && board.getTopScreenName() == path;
}

}  // namespace ui::screens::dev
