// The overlay that plays a card's training: the effect's start options come through `push`. The
// back key is blocked while it plays; "enhanceAnimDone" closes the overlay, and the effect's exit
// runs the start options' callback.
#pragma once

#include "ui/effects/fx_enhance2.h"

namespace ui::screens::overlays::enhanceanim2 {

constexpr const char* overlayPath = "ui.screens.overlays.enhanceanim2";

void registerOverlay();
// Opens the overlay at once with the cards to play.
void push(effects::FxEnhance2::StartOptions options);

}  // namespace ui::screens::overlays::enhanceanim2
