// The album of card sets: an empty stand-in until the screen itself exists.
#pragma once

namespace ui::screens::sets::set_detailed_screen {

constexpr const char* screenPath = "ui.screens.sets.set_detailed_screen";

// Registers the module path with the screen registry.
void registerScreen();

}  // namespace ui::screens::sets::set_detailed_screen
