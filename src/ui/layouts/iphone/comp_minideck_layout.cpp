/*
 * Builds five numbered card places from two tables of coordinates.
 */
#include <string>

#include "ui/layouts/iphone/card_layouts.h"
#include "ui/layouts/iphone/layout_entry.h"

namespace ui::layouts::iphone {

// A flat arc, the middle place highest.
Value minideckLayout() {
    static const double xs[] = {-128, -63, 1, 66, 130};
    static const double ys[] = {-1, -4, -9, -4, -1};
    Value group = Value::object();
    // Keys count from 1 and the tables from 0, so place 2 becomes `pos3` at (1, -9).
    for (int place = 0; place < 5; ++place)
        group["pos" + std::to_string(place + 1)] = box(xs[place], ys[place], 0, 0, "center");
    return group;
}

}  // namespace ui::layouts::iphone
