// The arena's landing screen: an empty stand-in until the screen itself exists.
#pragma once

namespace ui::screens::pvplanding {

constexpr const char* screenPath = "ui.screens.pvplanding.pvplanding_screen";

// Registers the module path with the screen registry.
void registerScreen();

}  // namespace ui::screens::pvplanding
