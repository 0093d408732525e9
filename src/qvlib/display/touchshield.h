// Makes a display object keep every touch and tap that reaches it, so nothing behind it sees them.
#pragma once

#include "platform/display/display_object.h"

namespace qvlib::display {

void swallowTouches(platform::display::DisplayObject& object);

}  // namespace qvlib::display
