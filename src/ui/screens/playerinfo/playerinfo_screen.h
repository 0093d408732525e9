// The player info screen: an empty stand-in until the screen itself exists.
#pragma once

namespace ui::screens::playerinfo {

constexpr const char* screenPath = "ui.screens.playerinfo.playerinfo_screen";

// Registers the module path with the screen registry.
void registerScreen();

}  // namespace ui::screens::playerinfo
