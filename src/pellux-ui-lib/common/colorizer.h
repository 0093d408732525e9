// Tints widgets with a fixed normal or selection colour. The colours are records {r, g, b, a}
// from 0 to 255 that `getColor` and `getSelectionColor` hand out for change: a changed record
// tints every later call.
//
// Tinting sets the fill colour (alpha 255 when the record has none) of the first of: the widget's
// image (renderer part `img`), the sprite of its animation (`anim`), the object itself when it is
// no group (a shape, text or image); otherwise nothing changes.
#pragma once

#include "platform/display/display_object.h"
#include "qvlib/value.h"

namespace pellux::common {

class Colorizer {
public:
    static Colorizer& getInstance();

    void colorizeSelection(platform::display::DisplayObject& widget) const { tint(widget, selection_); }
    void colorizeDeselection(platform::display::DisplayObject& widget) const { tint(widget, normal_); }
    void colorize(platform::display::DisplayObject& widget, bool selected) const {
        tint(widget, selected ? selection_ : normal_);
    }
    Value& getColor() { return normal_; }
    Value& getSelectionColor() { return selection_; }

private:
    static void tint(platform::display::DisplayObject& widget, const Value& color);

    Value normal_ = {{"r", 200}, {"g", 230}, {"b", 255}, {"a", 255}};
    Value selection_ = {{"r", 170}, {"g", 200}, {"b", 255}, {"a", 255}};
};

}  // namespace pellux::common
