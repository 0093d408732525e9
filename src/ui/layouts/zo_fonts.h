// Zorvane's font table: loading it installs the table with `initFonts`.
#pragma once

namespace ui::layouts {

void loadZoFonts();

}  // namespace ui::layouts
