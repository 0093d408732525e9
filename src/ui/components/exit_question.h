// The HUD's exit question made of the exit popup. Start-up installs it before the HUD is built.
#pragma once

#include "game/hudmanager.h"

namespace ui::components {

void installExitQuestion();

}  // namespace ui::components
