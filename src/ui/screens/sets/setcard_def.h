// The view of one card place of the sets screen: the card, an image button 45 × 64 that sounds
// "ui_button_card" when pressed.
#pragma once

#include "qvlib/value.h"

namespace ui::screens::sets {

// Built once, on first use.
const Value& setcardDef();

}  // namespace ui::screens::sets
