// The booster shop's list of packs: an empty stand-in until the screen itself exists.
#pragma once

namespace ui::screens::booster {

constexpr const char* screenPath = "ui.screens.booster.boosterlist_screen";

// Registers the module path with the screen registry.
void registerScreen();

}  // namespace ui::screens::booster
