// The overlay that welcomes the player to a league from the params' `text` record. Its
// controller holds the back handler and closes the overlay.
#pragma once

namespace ui::screens::overlays::enter_league {

constexpr const char* overlayPath = "ui.screens.overlays.enter_league";

void registerOverlay();

}  // namespace ui::screens::overlays::enter_league
