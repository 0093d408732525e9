/*
 * Places the player's 320 x 95 deck 90 points below the centre.
 */
#include "ui/layouts/iphone/fight_layouts.h"
#include "ui/layouts/iphone/layout_entry.h"

namespace ui::layouts::iphone {

Value deckSelectionPvpLayout() { return {{"playerDeck", box(0, 90, 320, 95, "center")}}; }

}  // namespace ui::layouts::iphone
