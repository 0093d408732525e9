// The status bar's view definition: the wealth display `shopBtn` with the coin and gem figures, the
// resource display `playerinfoBtn` with the experience, stamina and mana bars, the background,
// the back button and the level and potion labels. The bars' places follow the skin.
#pragma once

#include "qvlib/value.h"

namespace ui::components::hud {

// Built once, on first use.
const Value& statusbarDef();

}  // namespace ui::components::hud
