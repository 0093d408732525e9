// What the popups ask of the HUD: its help button locked while a popup is entered, every button
// of both HUD bars unlocked when a popup leaves. The HUD answers these through what start-up
// installs once its bars can lock buttons; until then the requests change nothing, as the HUD
// ignores lock requests while its bars do not exist.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace ui::components::popup_hud {

class Locks {
public:
    virtual ~Locks() = default;
    // Locks, in each HUD bar, the buttons with these ids.
    virtual void lockButtons(const std::vector<std::string>& ids) = 0;
    // Unlocks every button of both bars.
    virtual void unlockHud() = 0;
};

// Replaces the installed locks; nullptr removes them.
void install(std::unique_ptr<Locks> locks);

void lockButtons(const std::vector<std::string>& ids);
void unlockHud();

}  // namespace ui::components::popup_hud
