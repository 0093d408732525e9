// The icons and texts of a card's stats strip, shared by the normal and the enemy strip.
#pragma once

#include "qvlib/value.h"

namespace ui::layouts::iphone {

// Attack and health on the left, mana, level and evolve above skill on the right; `shift` moves
// every icon and text down. `withEvolve` adds the evolve line.
Value cardStatsColumns(double shift, bool withEvolve);

}  // namespace ui::layouts::iphone
