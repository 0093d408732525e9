// The buy button of the opened and the closed booster, with its promotional price above it.
#pragma once

#include "qvlib/value.h"

namespace ui::layouts::iphone {

// `openBoosterBtn` with its 130 x 60 touch area, `openBoosterBtnPromo` and `discountLine`.
Value boosterBuyButton();

}  // namespace ui::layouts::iphone
