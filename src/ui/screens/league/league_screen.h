// The league screen: an empty stand-in until the screen itself exists.
#pragma once

namespace ui::screens::league {

constexpr const char* screenPath = "ui.screens.league.league_screen";

// Registers the module path with the screen registry.
void registerScreen();

}  // namespace ui::screens::league
