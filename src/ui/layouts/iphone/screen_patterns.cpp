/*
 * Supplies the entries that the screen groups share, so a change here moves the same part on many
 * screens. The screen size is read from the layout manager at each call and not kept.
 */
#include "ui/layouts/iphone/screen_patterns.h"

#include "pellux-ui-lib/layouts/layoutmanager.h"
#include "ui/layouts/iphone/layout_entry.h"

namespace ui::layouts::iphone {

RealScreen realScreen() {
    const auto& manager = pellux::layouts::LayoutManager::getInstance();
    return {manager.screenWidth(), manager.screenHeight()};
}

Value fullScreen() {
    const RealScreen screen = realScreen();
    return box(0, 0, screen.width, screen.height, "center");
}

Value tabButton(double x, double below) { return withCollider(box(x, below, 0, 0, "topCenter"), 120, 40); }

Value headerBg() { return box(0, -80, 400, 184, "topCenter"); }

Value headerOrnament() { return box(0, 112, 0, 0, "topCenter"); }

Value footerBg(double y) { return box(0, y, 400, 183, "bottomCenter"); }

// The distance is negated here, whereas `footerBg` passes `y` through: 92 pushes the image below
// the edge, 100 lifts the ornament above it.
Value footerOrnament(double above) { return box(0, -above, 0, 0, "bottomCenter"); }

Value listBox(double y, double listHeight, double extra) { return box(0, y, 320, listHeight + extra, "center"); }

Value captionButton(double x, double y) {
    Value entry = at(x, y, "center");
    entry["textY"] = -1;
    return entry;
}

// Index 7 gives x 70 and y -140 + 60 * 2 = -20.
Value testGridButton(int index) { return captionButton(index < 5 ? -70 : 70, -140 + 60 * (index % 5)); }

}  // namespace ui::layouts::iphone
