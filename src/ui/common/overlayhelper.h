// Queues the overlays that the game-state managers raise.
#pragma once

#include <string>

#include "qvlib/value.h"

namespace ui::common::overlayhelper {

void pushLevelupOverlay();
// Whether the level-up overlay is on top or waits in the overlay queue.
bool levelupOverlayPending();
void pushPieceStolenOverlay(const std::string& txt, const Value& templateId);

}  // namespace ui::common::overlayhelper
