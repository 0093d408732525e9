// The card sets screen's view: the background, the header with the set's name, its page number and
// the two arrows, the reward panel (progress bar, "Reward:" with the reward text, the reward image
// in its frame under the small lock) and the set frame with the eight card places, "card1" to
// "card4" in the upper row and "card5" to "card8" in the lower one. The elements stand side by
// side, stacked by `zOrder`, so that no stretched frame distorts what stands on it.
#pragma once

#include "qvlib/value.h"

namespace ui::screens::sets {

// The type of the card places (a component of the sets folder).
inline constexpr const char* setcardType = "ui.screens.sets.setcard_comp";
inline constexpr int cardPlaces = 8;

// Built once, on first use.
const Value& setDetailedDef();

}  // namespace ui::screens::sets
