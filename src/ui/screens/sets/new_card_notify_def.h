// The new-card banner's view, back to front: the dark translucent frame (280 × 60), "Card added to
// Set:", the set's name, the bar's background and the bar (239 long) with its "value/max" label.
#pragma once

#include "qvlib/value.h"

namespace ui::screens::sets {

// Built once, on first use.
const Value& newCardNotifyDef();

}  // namespace ui::screens::sets
