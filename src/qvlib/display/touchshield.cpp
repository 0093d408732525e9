#include "qvlib/display/touchshield.h"

namespace qvlib::display {

void swallowTouches(platform::display::DisplayObject& object) {
    object.addTouchListener([](const platform::display::TouchEvent&) { return true; });
    object.addTapListener([](const platform::display::TapEvent&) { return true; });
}

}  // namespace qvlib::display
