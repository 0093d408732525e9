// The layout groups of the card components, the deck and the level-up panels.
#pragma once

#include "qvlib/value.h"

namespace ui::layouts::iphone {

Value cardV3Layout();
// The race icon's place differs between the skins; `kestrune` picks it.
Value cardInfoLayout(bool kestrune);
Value cardInfoLayout();
Value cardStatsLayout();
Value cardStatsEnemyLayout();
Value cardStatsBigLayout();
Value cardArrowsLayout();
Value cardDecorationLayout();
Value cardAlbumLayout();
Value cardFullscreenLayout();
Value cardV2Layout();
Value deckLayout();
Value minideckLayout();
Value levelUpLayout();
Value levelUpAttributePartLayout();
Value levelUpCardLayout();
// The album list's module, which no group takes.
Value albumLayout();

}  // namespace ui::layouts::iphone
