// The opponent's strongest card as the arena's rows show it: its template when the game data
// knows it with a picture, and the zoom-only card viewer that a tap on its thumbnail opens.
#pragma once

#include <functional>
#include <memory>

#include "qvlib/value.h"
#include "ui/components/comp_cardfullscreen_v3.h"

namespace ui::components::pvp {

// The template named by `pvp.strongestCard.template` of the opponent's record when the game data
// holds it and it has an `image`; null otherwise.
Value strongestTemplate(const Value& enemy);

// Opens the zoom-only fullscreen viewer of the template's card in the HUD's effects layer, grown
// out of the tapped thumbnail `source` and shrunk back into it; `onClosed` runs when the viewer
// closes. nullptr when the card cannot be made.
std::shared_ptr<CompCardfullscreenV3> openTemplateViewer(const Value& cardTemplate, const ViewerAnchor& source,
                                                         std::function<void()> onClosed);

}  // namespace ui::components::pvp
