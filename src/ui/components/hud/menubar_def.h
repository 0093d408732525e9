// The menu bar's view definition: the bar `bg` with the deck, map, shop, arena and league buttons,
// the locked placeholders of the arena and league, and the extension button; the extension panel
// `slideBg` with the album, profile, options and home buttons; the badges on the buttons; and the
// click catcher behind the open extension.
#pragma once

#include "qvlib/value.h"

namespace ui::components::hud {

// Built once, on first use.
const Value& menubarDef();

}  // namespace ui::components::hud
