// The toolkit's own layout groups (drag and drop, sliced box, labelled icon, numeric keypad,
// table, performance display, font test, parallax scroller, tabs), merged into the program's
// table by `LayoutManager::setLayout`. Sizes computed from the screen are fixed at construction.
#pragma once

#include "qvlib/value.h"

namespace pellux::layouts {

class LayoutManager;

Value defaultLayouts(const LayoutManager& manager);

}  // namespace pellux::layouts
