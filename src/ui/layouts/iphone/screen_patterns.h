// Entries that recur across the screen groups: full-screen boxes, tab rows, the header and footer
// images and the list area.
#pragma once

#include "qvlib/value.h"

namespace ui::layouts::iphone {

// The real screen in points, as the layout manager found it at start-up.
struct RealScreen {
    double width;
    double height;
};
RealScreen realScreen();

// W x H at the centre.
Value fullScreen();
// A tab button at the top centre, `below` the top edge, with a 120 x 40 touch area.
Value tabButton(double x, double below);
// The header image reaching 80 above the top edge, and the ornament line 112 below it.
Value headerBg();
Value headerOrnament();
// The footer image (anchored at the bottom centre at `y`) and its ornament `above` the bottom edge.
Value footerBg(double y);
Value footerOrnament(double above);
// A point at the centre offset by `y`, sized for a list of height `listHeight` plus `extra`.
Value listBox(double y, double listHeight, double extra);
// A sizeless button whose caption stands 1 above its centre.
Value captionButton(double x, double y);
// Place `index` (0 to 9) of the test scenes' two columns of five buttons, left column first.
Value testGridButton(int index);

}  // namespace ui::layouts::iphone
