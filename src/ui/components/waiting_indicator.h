// The HUD's waiting indicator made of the common components: a click catcher dimming the visible
// area in black at alpha 128, and the server-wait banner.
#pragma once

#include <memory>

#include "game/hudmanager.h"

namespace ui::components {

std::unique_ptr<game::HudManager::WaitingIndicator> createWaitingIndicator();
// Start-up installs it before the HUD is built.
void installWaitingIndicator();

}  // namespace ui::components
