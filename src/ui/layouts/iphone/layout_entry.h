// Builders for the entries of the layout modules: a box with a size, or a point whose widget
// takes the size of its own image or text, plus the image fields some entries carry.
#pragma once

#include "qvlib/value.h"

namespace ui::layouts::iphone {

Value box(double x, double y, double width, double height, const char* alignment);
// No width or height: the widget is as large as its image or text.
Value at(double x, double y, const char* alignment);
// A width without a height: the widget keeps the height of its image.
Value wide(double x, double y, double width, const char* alignment);
// Sets `imgxscale` and `imgyscale` to one value.
Value imageScaled(Value entry, double scale);
// An invisible touch rectangle centred on a button.
Value withCollider(Value entry, double width, double height);
// `imgrotation` in degrees, clockwise on the screen.
Value rotated(Value entry, double degrees);

}  // namespace ui::layouts::iphone
