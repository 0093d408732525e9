// The toolkit's own layout groups (drag and drop, sliced box, labelled icon, numeric keypad,
// table, performance display, font test, parallax scroller, default tab), merged into the program's
// table by `LayoutManager::setLayout`. Sizes computed from the screen are fixed at construction.
#pragma once

#include "qvlib/value.h"

namespace pellux::layouts {

class LayoutManager;

Value defaultLayouts(const LayoutManager& manager);
// The group "tabManager" of the tab line and tab manager components. It is no default: an app
// that uses those components puts it into its own table.
Value tabManagerLayouts();

}  // namespace pellux::layouts
