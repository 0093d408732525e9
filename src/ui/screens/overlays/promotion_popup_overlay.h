// The overlay of a first-generation promotion offer: params {`promotionPopup` = the offer record
// {headline, rewards}}, shown in the promotion popup. Its buttons and the back key close it; an
// offer that is not a record shows nothing and closes itself once entered.
#pragma once

namespace ui::screens::overlays::promotion_popup_overlay {

constexpr const char* overlayPath = "ui.screens.overlays.promotion_popup_overlay";

void registerOverlay();

}  // namespace ui::screens::overlays::promotion_popup_overlay
