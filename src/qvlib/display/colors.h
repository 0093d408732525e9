// Colours for display objects as the rest of the program gives them: components from 0 to 255,
// each passed to the display as v / 255 cut (not rounded) to three decimals. Fill, text and
// stroke colours are all converted, so a border takes the same numbers as a fill.
#pragma once

#include "platform/display/display_object.h"
#include "qvlib/value.h"

namespace qvlib::display {

// 255 gives 1, 128 gives 0.501, 148 gives 0.58.
float displayComponent(double component);

// Nothing happens on an object that was already removed.
void setFillColor(platform::display::DisplayObject& object, double r, double g, double b, double a = 255);
// The text colour of a text is its fill colour.
void setTextColor(platform::display::DisplayObject& object, double r, double g, double b, double a = 255);
void setStrokeColor(platform::display::DisplayObject& object, double r, double g, double b, double a = 255);

// A colour record {r, g, b, a}: absent components count as 0, an absent alpha as `alpha`.
void setFillColor(platform::display::DisplayObject& object, const Value& color, double alpha = 255);
void setStrokeColor(platform::display::DisplayObject& object, const Value& color, double alpha = 255);
// A list of components [r, g, b, a?].
void setFillColorList(platform::display::DisplayObject& object, const Value& components);

}  // namespace qvlib::display
