// The frame part of the layout pass of the nine-slice boxes: corners at the box's corners by
// their own corner points, edges on the sides by their outer centres, stretched between the
// corners (a missing corner counts 0). Positions are relative to the box's centre.
#pragma once

#include "platform/display/display_object.h"

namespace ui::components::nineslice {

struct Frame {
    platform::display::ObjectPtr topLeft, topRight, bottomLeft, bottomRight;
    platform::display::ObjectPtr top, bottom, right, left;
};

void layOut(const Frame& frame, double width, double height);

// Puts the object's `point` at (x, y) of its parent.
void placeBy(platform::display::DisplayObject& object, platform::display::ReferencePoint point, double x, double y);

}  // namespace ui::components::nineslice
