// The layout groups of the fight board, the arena and PvP rows and the league popups.
#pragma once

#include "qvlib/value.h"

namespace ui::layouts::iphone {

Value fightLayout();
Value fightStripeLayout();
Value deckSelectionPvpLayout();
Value enemyEntryLayout();
Value pvpHistoryEntryLayout();
Value pvpResultCardEntryLayout();
Value leagueEnterPopupLayout();
Value leagueFinishPopupLayout();
Value pvpCardPiecesPopupLayout();
Value pvpCardPiecesNoEnemyPopupLayout();

}  // namespace ui::layouts::iphone
