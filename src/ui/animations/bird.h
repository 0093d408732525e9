// The bird's animation descriptor, played from the bird strip: `idle` (its first frame) and
// `fly` (all seven frames in 800 ms, repeating).
#pragma once

#include "qvlib/value.h"

namespace ui::animations::bird {

inline constexpr const char* modulePath = "ui.animations.bird";

Value descriptor();
// Makes the descriptor known to the asset facade's animations under the module path.
void registerAnimation();

}  // namespace ui::animations::bird
