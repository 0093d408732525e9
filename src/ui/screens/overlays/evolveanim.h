// The overlay that plays a card fusion: the effect's start options come through `push`. The back
// key is blocked while it plays; "evolveAnimDone" closes the overlay and unlocks the HUD, which
// the fusion locked.
#pragma once

#include "ui/effects/fx_evolve2.h"

namespace ui::screens::overlays::evolveanim {

constexpr const char* overlayPath = "ui.screens.overlays.evolveanim";

void registerOverlay();
// Opens the overlay at once with the cards to play.
void push(effects::FxEvolve2::StartOptions options);

}  // namespace ui::screens::overlays::evolveanim
