// The social-network screen: an empty stand-in until the screen itself exists.
#pragma once

namespace ui::screens::facebook {

constexpr const char* screenPath = "ui.screens.facebook.facebook_screen";

// Registers the module path with the screen registry.
void registerScreen();

}  // namespace ui::screens::facebook
