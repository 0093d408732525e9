// The overlay that announces an unlocked feature from its params' `featureUnlockedPopup` record.
// Its button, and the back key, run the opener's "okCallback" and then close the overlay; with
// `flyToDeck` the button first flies the picture into the HUD's deck button.
#pragma once

namespace ui::screens::overlays::unlock_feature_popup_overlay {

constexpr const char* overlayPath = "ui.screens.overlays.unlock_feature_popup_overlay";

void registerOverlay();

}  // namespace ui::screens::overlays::unlock_feature_popup_overlay
