// The quest map: an empty stand-in until the screen itself exists.
#pragma once

namespace ui::screens::map2 {

constexpr const char* screenPath = "ui.screens.map2.map2_screen";

// Registers the module path with the screen registry.
void registerScreen();

}  // namespace ui::screens::map2
