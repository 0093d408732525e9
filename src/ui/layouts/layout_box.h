// The layout record most definitions give a part: centred on (x, y) of its parent, with a size
// (0 leaves a side to the part's content).
#pragma once

#include "qvlib/value.h"

namespace ui::layouts {

Value centred(double x, double y, double width = 0, double height = 0);

}  // namespace ui::layouts
