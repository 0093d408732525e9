/*
 * Builds the screen shell with its view already placed and inserted, and applies layout positions
 * to display objects.
 */
#include "ui/common/screenhelper.h"

#include "pellux-ui-lib/layouts/layoutmanager.h"
#include "qvlib/valuefields.h"

namespace ui::common::screenhelper {

Screen::Screen() : view_(platform::display::Group::create()) {
    placeAt(*view_, "default.center");
    insert(view_);
}

ScreenPtr createNewScreen() { return std::make_shared<Screen>(); }

void placeAt(platform::display::DisplayObject& object, const std::string& layoutId) {
    const Value place = pellux::layouts::LayoutManager::getInstance().getDataFor(layoutId);
    // A coordinate for which the layout entry gives no number keeps its present value; x and y are
    // set independently.
    if (const auto x = qvlib::numberField(place, "x")) object.x = *x;
    if (const auto y = qvlib::numberField(place, "y")) object.y = *y;
}

}  // namespace ui::common::screenhelper
