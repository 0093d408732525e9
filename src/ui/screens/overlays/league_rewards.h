// The overlay that shows a finished league's rewards from the league manager's
// "leagueRewardsReceived" data (`rewards`, `leagueRequestSequenceNumber`). Its controller's
// button plays and grants them and closes the overlay; the back key closes it without either.
#pragma once

namespace ui::screens::overlays::league_rewards {

constexpr const char* overlayPath = "ui.screens.overlays.league_rewards";

void registerOverlay();

}  // namespace ui::screens::overlays::league_rewards
