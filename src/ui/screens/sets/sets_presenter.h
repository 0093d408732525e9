// The sets manager's presenter: new-card banners in the HUD's FX group, set rewards played and
// granted through the reward presentation. Start-up installs it.
#pragma once

namespace ui::screens::sets {

// Makes the presenter the sets manager's.
void installSetsPresenter();

}  // namespace ui::screens::sets
