// The layout groups of the game's full screens.
#pragma once

#include "qvlib/value.h"

namespace ui::layouts::iphone {

Value albumSceneLayout();
Value bossResultSceneLayout();
Value card3testSceneLayout();
Value completeAnimationsSceneLayout();
Value deckSceneLayout();
Value enemyListSceneLayout();
Value homeSceneLayout();
Value landingpageSceneLayout();
Value leaderboard2SceneLayout();
Value leaderboardListSceneLayout();
Value maintenanceSceneLayout();
// Two of its entries hold only x and y, without size or alignment.
Value map2SceneLayout();
Value playerinfoSceneLayout();
Value premiumshopSceneLayout();
// Numbers its slot entries from 1 to 8, as in `cardPos1`.
Value pvpLandingSceneLayout();
Value pvpPrepareSceneLayout();
Value pvpResultSceneLayout();
Value questSceneLayout();
Value questintroSceneLayout();
Value serverSyncSceneLayout();
Value shopSceneLayout();
// `serverBtn` is an entry of its own beside the numbered `serverBtn1` to `serverBtn9`.
Value userinfoSceneLayout();
// Modules that no group takes.
Value bossPrepareSceneLayout();
// Shares the slider's bottom offset and height with the deck group.
Value enhanceSceneLayout();

}  // namespace ui::layouts::iphone
