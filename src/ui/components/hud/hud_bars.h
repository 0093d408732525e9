// The HUD's two bars made of the components: the status bar ("statusBar") and the menu bar
// ("menu"). Start-up installs their factory before the HUD is reset.
#pragma once

namespace ui::components::hud {

void installHudBars();

}  // namespace ui::components::hud
