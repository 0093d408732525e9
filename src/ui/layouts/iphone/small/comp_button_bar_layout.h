// The group `compButtonBar`: no entry of it is looked up; the popup button bar places itself at
// its caller's layout.
#pragma once

#include "qvlib/value.h"

namespace ui::layouts::iphone::small {

Value compButtonBarLayout();

}  // namespace ui::layouts::iphone::small
