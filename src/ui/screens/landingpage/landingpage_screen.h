// The home screen that the synced game opens. It stands in for the full landing page with its
// promotion list: an empty base screen that the navigation opens, refreshes and rebuilds, and
// that shows the HUD when it enters.
#pragma once

namespace ui::screens::landingpage {

constexpr const char* screenPath = "ui.screens.landingpage.landingpage_screen";

// Registers the screen's module path with the screen registry.
void registerScreens();

}  // namespace ui::screens::landingpage
