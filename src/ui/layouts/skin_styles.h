// What the two games' style tables share: the palette colours whose values agree in both games
// and the 85 text styles, which differ only through the palette and one font size.
#pragma once

#include "qvlib/value.h"

namespace ui::layouts {

// The 31 palette colours that are the same in both games.
Value sharedSkinColors();
// The 85 styles over `palette` (a game's full palette); fonts are asked of `fonts` now.
Value buildSkinStyles(const Value& palette, double poolSizeFontSize);

}  // namespace ui::layouts
