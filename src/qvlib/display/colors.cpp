/*
 * Turns colour components from 0 to 255 into what display objects take and applies them as fill or
 * stroke. The record and list forms only read their components and pass them to the overloads with
 * four numbers. The check for a removed object and the conversion therefore sit there alone.
 */
#include "qvlib/display/colors.h"
#include "qvlib/valuefields.h"

#include <cmath>

namespace qvlib::display {

namespace {

double component(const Value& color, const char* key, double fallback) {
    return numberField(color, key).value_or(fallback);
}

}  // namespace

// The cut goes downwards: 128 / 255 * 1000 is 501.96, floored to 501, giving 0.501. Values are not
// clamped, so 510 gives 2.
float displayComponent(double value) { return static_cast<float>(std::floor(value / 255 * 1000) / 1000); }

void setFillColor(platform::display::DisplayObject& object, double r, double g, double b, double a) {
    if (object._quorvel_object_removed()) return;
    object.setFillColor(displayComponent(r), displayComponent(g), displayComponent(b), displayComponent(a));
}

void setTextColor(platform::display::DisplayObject& object, double r, double g, double b, double a) {
    setFillColor(object, r, g, b, a);
}

void setStrokeColor(platform::display::DisplayObject& object, double r, double g, double b, double a) {
    if (object._quorvel_object_removed()) return;
    object.setStrokeColor(displayComponent(r), displayComponent(g), displayComponent(b), displayComponent(a));
}

void setFillColor(platform::display::DisplayObject& object, const Value& color, double alpha) {
    setFillColor(object, component(color, "r", 0), component(color, "g", 0), component(color, "b", 0),
                 component(color, "a", alpha));
}

void setStrokeColor(platform::display::DisplayObject& object, const Value& color, double alpha) {
    setStrokeColor(object, component(color, "r", 0), component(color, "g", 0), component(color, "b", 0),
                   component(color, "a", alpha));
}

// Anything but an array leaves the object's colour as it is. Each missing or non-numeric entry
// falls back on its own: [255] gives opaque red.
void setFillColorList(platform::display::DisplayObject& object, const Value& components) {
    if (!components.is_array()) return;
    const auto at = [&](std::size_t i, double fallback) {
        return i < components.size() && components[i].is_number() ? components[i].get<double>() : fallback;
    };
    setFillColor(object, at(0, 0), at(1, 0), at(2, 0), at(3, 255));
}

}  // namespace qvlib::display
