// What the popups ask of the HUD: its help button locked while a popup is entered, every button
// of both HUD bars unlocked when a popup leaves. The HUD manager answers them, or the locks a
// test installs in its place; the HUD ignores lock requests while its bars do not exist.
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

// Replaces the HUD manager by these locks; nullptr gives the requests back to the HUD manager.
void install(std::unique_ptr<Locks> locks);

void lockButtons(const std::vector<std::string>& ids);
void unlockHud();

}  // namespace ui::components::popup_hud
