// The slider's view definition: the track `bg`, the knob `slider` on it and, on the knob, the
// invisible grip `sliderTouchHandler` that the player touches.
#pragma once

#include "qvlib/value.h"

namespace ui::components::slider {

// Built once, on first use.
const Value& sliderDef();

}  // namespace ui::components::slider
