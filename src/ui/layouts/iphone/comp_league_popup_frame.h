// The frame shared by the popups that enter and that finish a league.
#pragma once

#include "qvlib/value.h"

namespace ui::layouts::iphone {

// Border, background, header image (at `headerY`, of height 0 when `zeroHeightHeader`, else as
// high as its image), the ornament under the header at `ornamentY`, and the unused rating text.
Value leaguePopupFrame(double headerY, bool zeroHeightHeader, double ornamentY);

}  // namespace ui::layouts::iphone
