// The options screen: an empty stand-in until the screen itself exists.
#pragma once

namespace ui::screens::settings {

constexpr const char* screenPath = "ui.screens.settings.settings_screen";

// Registers the module path with the screen registry.
void registerScreen();

}  // namespace ui::screens::settings
