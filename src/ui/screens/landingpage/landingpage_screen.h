// The home screen that the synced game opens. It stands in for the full landing page with its
// promotion list: an empty screen shell that the navigation opens, refreshes and rebuilds.
#pragma once

namespace ui::screens::landingpage {

constexpr const char* screenPath = "ui.screens.landingpage.landingpage_screen";

// Registers the screen's module path with the screen registry.
void registerScreens();

}  // namespace ui::screens::landingpage
