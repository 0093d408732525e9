// The premium shop overlay, which closes on a tap: an empty stand-in until the screen itself exists.
#pragma once

namespace ui::screens::overlays::premiumshop {

constexpr const char* overlayPath = "ui.screens.overlays.premiumshop";

// Registers the module path with the screen registry.
void registerOverlay();

}  // namespace ui::screens::overlays::premiumshop
