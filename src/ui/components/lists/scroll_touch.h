// The touch side of the vertically scrolled grids (the grid scroll list, the album's grid): the
// area that hears their touches and the step each touch makes of their kinetic scroll.
#pragma once

#include <functional>

#include "platform/display/display_object.h"
#include "platform/runtime/lifetime.h"
#include "ui/components/lists/kineticscroll.h"

namespace ui::components::lists {

struct TouchArea {
    platform::display::ObjectPtr area;
    platform::runtime::Lifetime::Id listener = 0;
};

// A nearly transparent, hit-testable rect in `view` covering twice the full screen around the
// screen's centre; `onTouch` hears its touches, which then pass on to what lies below it unless
// `onTouch` consumes them. The listener is held by `lifetime` under the id returned.
TouchArea addTouchArea(platform::display::Group& view, platform::runtime::Lifetime& lifetime,
                       std::function<bool(const platform::display::TouchEvent&)> onTouch);

// The list's position after a touch: a touch that begins stops the coasting, a move drags by the
// finger's y in the parent of `view`, a lift releases. `moved` tells whether a move changed it.
double touchStep(KineticScroll& scroll, const platform::display::TouchEvent& event, const platform::display::DisplayObject* view,
                 double position, bool& moved);

}  // namespace ui::components::lists
