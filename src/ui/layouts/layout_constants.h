// Constants shared by the layout modules, computed from the real screen when first asked.
#pragma once

#include "qvlib/value.h"

namespace ui::layouts {

// {realScreenW, realScreenH, menuBarVisibleHeight, statusBarVisibleHeight}
Value layoutConstants();

}  // namespace ui::layouts
