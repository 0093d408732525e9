// The entry module of the program's layouts: loading it installs the layout table through the
// registry.
#pragma once

namespace ui::layouts {

void loadLayouts();

}  // namespace ui::layouts
