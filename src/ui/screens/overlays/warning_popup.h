// The overlay that shows a warning popup from its params' `warningPopup` record, with the
// opener's "okCallback" and "cancelCallback", which close the overlay. The back key closes it
// without cancelling.
#pragma once

namespace ui::screens::overlays::warning_popup {

constexpr const char* overlayPath = "ui.screens.overlays.warning_popup";

void registerOverlay();

}  // namespace ui::screens::overlays::warning_popup
