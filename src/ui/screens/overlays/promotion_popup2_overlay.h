// The overlay of a second-generation promotion offer: params {`promotionPopup` = the offer record
// {id, popupImage, cost {amount, currency}, rewards, promoPackage, loalayout}}. It shows the
// record's server-driven layout, else its picture, with a buy and a close button. Buying with
// fewer gems than the cost opens the not-enough-gems popup, whose "Get more" opens the gem shop;
// otherwise the offer's id goes to the backend, which takes the gems, and the items its answer
// "boughtIngameItem" lists are granted once, after which the overlay closes. The close button
// and the back key close it. An offer without an id, or with neither a layout nor a picture,
// shows nothing and closes itself once entered.
#pragma once

namespace ui::screens::overlays::promotion_popup2_overlay {

constexpr const char* overlayPath = "ui.screens.overlays.promotion_popup2_overlay";

void registerOverlay();

}  // namespace ui::screens::overlays::promotion_popup2_overlay
