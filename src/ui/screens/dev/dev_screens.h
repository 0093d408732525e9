// The developer test screens: small screens that show one piece of the client working. They are
// registered in every build kind under "ui.screens.dev." and nothing in the game opens them;
// a developer opens one with the client's --open option.
#pragma once

namespace ui::screens::dev {

constexpr const char* pathPrefix = "ui.screens.dev.";

// Registers every developer test screen with the screen registry.
void registerScreens();

}  // namespace ui::screens::dev
