// Kestrune's palette and style table: loading it installs both with `setStyles`. Load the game's
// font table first.
#pragma once

namespace ui::layouts {

void loadKsStyles();

}  // namespace ui::layouts
