// The overlay that tells the player a card piece was stolen, from the params {`txt`, `layout`,
// `card_template_id`}. The popup's ok button and the back key close it; the HUD is locked while
// it is shown.
#pragma once

namespace ui::screens::overlays::piecestolen {

constexpr const char* overlayPath = "ui.screens.overlays.piecestolen";

void registerOverlay();

}  // namespace ui::screens::overlays::piecestolen
