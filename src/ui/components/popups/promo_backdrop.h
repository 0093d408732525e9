// The dress of the popups on the promotion background: the background picture with the sliced
// border around it, each at its own layout entry in the popup's view.
#pragma once

#include "pellux-ui-lib/widgets/widget.h"
#include "qvlib/value.h"

namespace ui::components::popups {

inline constexpr const char* promoBackground = "assets/gfx/hud/popupframe/promo/popup_bg.jpg";

void addPromoBackdrop(const pellux::widgets::WidgetPtr& view, const Value& backgroundLayout, const Value& borderLayout);

}  // namespace ui::components::popups
