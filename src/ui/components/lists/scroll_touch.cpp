/*
 * Feeds the touches on a large, nearly invisible rectangle into a kinetic scroll. addTouchArea
 * makes the rectangle and ties its listener to a lifetime; touchStep turns one event into a stop,
 * a drag or a release and returns the position for the caller to keep.
 */
#include "ui/components/lists/scroll_touch.h"

#include "platform/display/shapes.h"
#include "platform/display/stage.h"
#include "util/gfxutil.h"

namespace ui::components::lists {

TouchArea addTouchArea(platform::display::Group& view, platform::runtime::Lifetime& lifetime,
                       std::function<bool(const platform::display::TouchEvent&)> onTouch) {
    using platform::display::Stage;
    const double width = 2 * util::gfxutil::getRealScreenWidth(), height = 2 * util::gfxutil::getRealScreenHeight();
    const auto centre = view.contentToLocal({Stage::contentWidth / 2, Stage::contentHeight / 2});
    auto area = platform::display::newRect(&view, centre.x - width / 2, centre.y - height / 2, width, height);
    area->setFillColor(0, 0, 0, 2.0f / 255);
    area->isHitTestable = true;
    const auto id = area->addTouchListener(std::move(onTouch));
    // Holds the area weakly, so the lifetime does not keep a removed area alive.
    const auto held = lifetime.hold([weak = std::weak_ptr<platform::display::DisplayObject>(area), id] {
        if (const auto alive = weak.lock()) alive->removeTouchListener(id);
    });
    return {area, held};
}

double touchStep(KineticScroll& scroll, const platform::display::TouchEvent& event, const platform::display::DisplayObject* view,
                 double position, bool& moved) {
    using platform::display::TouchPhase;
    moved = false;
    switch (event.phase) {
        case TouchPhase::began:
            // Only the coasting stops here. The drag starts with the first move, so until then a
            // frame step still springs the list back.
            scroll.velocity = 0;
            break;
        case TouchPhase::moved: {
            const auto* parent = view ? view->parent() : nullptr;
            // The parent's coordinates stay put when the view itself is moved by scrolling.
            const double y = parent ? parent->contentToLocal({event.x, event.y}).y : event.y;
            return scroll.dragStep(position, y, event.time, moved);
        }
        case TouchPhase::ended:
        case TouchPhase::cancelled:
            scroll.release(event.time);
            break;
    }
    return position;
}

}  // namespace ui::components::lists
