// Two image layers scrolling to the left at their own speeds, each wrapping seamlessly: a layer
// holds two copies of its image side by side and jumps back by one image width when it has
// scrolled that far. Scrolls between `enter()` and `exit()`; owned by its view, the container.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/display/display_object.h"
#include "platform/runtime/lifetime.h"
#include "qvlib/value.h"

namespace ui::effects {

class FxSideScroller {
public:
    struct Options {
        platform::display::GroupPtr parent{};  // none: on top of the display
        Value layout{};                        // a layout id; none: the container stays at the origin
        std::string img;                     // the back layer's image
        std::string imgFront;                // the front layer's image
        double speed = 0;                    // content units per millisecond, 0 or more
        double speedFront = 0;
    };
    static std::shared_ptr<FxSideScroller> create(const Options& options);

    // Both layers back to x 0; scrolling starts with the next frame.
    void enter();
    void exit();
    void destroy() { exit(); }

    platform::display::GroupPtr getViewObject() const { return view_.lock(); }
    const platform::display::GroupPtr& backLayer() const { return back_.group; }
    const platform::display::GroupPtr& frontLayer() const { return front_.group; }

private:
    struct Layer {
        platform::display::GroupPtr group;
        double width = 0;
        double speed = 0;
        double offset = 0;
        void scroll(double elapsedMs);
    };
    static Layer makeLayer(platform::display::Group& view, const std::string& image, double speed);
    void frame();

    std::weak_ptr<platform::display::Group> view_;
    Layer back_, front_;
    std::optional<double> lastFrameMs_;
    platform::runtime::Lifetime::Id frameListener_ = 0;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace ui::effects
