/*
 * Gives HudManager a factory that turns a HUD element's name and layout into a component for
 * "statusBar" or "menu". Other names log a warning and yield a null pointer, which the factory's
 * caller has to expect.
 */
#include "ui/components/hud/hud_bars.h"

#include "qvlib/logging/logger.h"
#include "ui/components/hud/menubar_comp.h"
#include "ui/components/hud/statusbar_comp.h"

namespace ui::components::hud {

void installHudBars() {
    game::HudManager::setHudElementFactory(
        [](const std::string& name, const Value& layout) -> std::shared_ptr<game::HudManager::HudElement> {
            if (name == "statusBar") return StatusBarComp::create({.layout = layout});
            if (name == "menu") return MenuBarComp::create({.layout = layout});
            qvlib::logging::getLogger("GAME").warn("No HUD bar named", name);
            return nullptr;
        });
}

}  // namespace ui::components::hud
