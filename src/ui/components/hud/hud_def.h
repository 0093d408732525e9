// The HUD's view definition: it has no entries, and nothing builds it.
#pragma once

#include "qvlib/value.h"

namespace ui::components::hud {

const Value& hudDef();

}  // namespace ui::components::hud
