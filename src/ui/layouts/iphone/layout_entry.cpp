/*
 * Creates layout entries as keyed values and adds optional fields to them. `box` writes width and
 * height even when they are 0, whereas `at` leaves both keys out.
 */
#include "ui/layouts/iphone/layout_entry.h"

#include <utility>

namespace ui::layouts::iphone {

Value box(double x, double y, double width, double height, const char* alignment) {
    return {{"x", x}, {"y", y}, {"width", width}, {"height", height}, {"alignment", alignment}};
}

Value at(double x, double y, const char* alignment) { return {{"x", x}, {"y", y}, {"alignment", alignment}}; }

Value wide(double x, double y, double width, const char* alignment) {
    Value entry = at(x, y, alignment);
    entry["width"] = width;
    return entry;
}

// The entry comes in by value and is returned changed, as in the two functions below, so calls can
// be nested around `box` or `at` without touching the caller's own entry.
Value imageScaled(Value entry, double scale) {
    entry["imgxscale"] = scale;
    entry["imgyscale"] = scale;
    return entry;
}

Value withCollider(Value entry, double width, double height) {
    entry["collider"] = {{"type", "rect"}, {"width", width}, {"height", height}};
    return entry;
}

Value rotated(Value entry, double degrees) {
    entry["imgrotation"] = degrees;
    return entry;
}

}  // namespace ui::layouts::iphone
