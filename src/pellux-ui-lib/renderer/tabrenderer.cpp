/*
 * Shows one of two images and slides the tab between a resting height and a lowered active one.
 * The resting height is kept in the renderer state, apart from the widget's y, which changes
 * during a slide. Press feedback scales the widget while the slide moves only y, so the two tweens
 * touch different properties.
 */
#include "pellux-ui-lib/renderer/tabrenderer.h"

#include "pellux-ui-lib/renderer/rendering.h"
#include "platform/transition/transition.h"

namespace pellux::renderer {

const TabRenderer tabrenderer;

namespace {

namespace transition = platform::transition;

void slideTo(Widget& widget, double y) {
    transition::Params params;
    params.time = TabRenderer::slideTime;
    params.to = {{transition::Property::y, y}};
    transition::to(widget.shared_from_this(), std::move(params));
}

}  // namespace

// False until the first update has written the flag.
bool tabActive(const Widget& widget) { return widget.renderer.state.value("active", false); }

void TabRenderer::init(Widget& widget, WidgetOptions& options) const {
    widget.renderer = {};
    widget.layoutData = readLayout(options);
    const auto* parts = &widget.renderer;
    widget.widthFunction = [parts] { return parts->w; };
    widget.heightFunction = [parts] { return parts->h; };
    update(widget, options);
}

void TabRenderer::update(Widget& widget, const WidgetOptions& call) const {
    bool imageGiven = false;
    // When a call brings both images, the size of the active one stands, as it is handled last.
    for (const char* role : {"inActiveImg", "activeImg"}) {
        if (!call.has(role)) continue;
        imageGiven = true;
        if (const auto image = replaceImage(widget, role, call.data[role])) {
            widget.renderer.w = image->width();
            widget.renderer.h = image->height();
        }
    }
    if (imageGiven) {
        placeWidget(widget, call, false);
        // Saved right after placing, before the slide below starts, so it holds the true resting
        // height.
        widget.renderer.state["restY"] = widget.y;
    }
    // Written on every update: a call without `active` returns the tab to its inactive image and
    // resting height.
    const bool active = call.has("active");
    widget.renderer.state["active"] = active;
    setShown(widget, "inActiveImg", !active);
    setShown(widget, "activeImg", active);
    const double restY = widget.renderer.state.value("restY", widget.y);
    // Counts from the stored height, so repeated active updates do not lower the tab further.
    slideTo(widget, active ? restY + activeDrop : restY);
    if (const auto scale = numberField(call.data, "xScale")) {
        // Scales the images rather than the widget, whose scale belongs to the press tween.
        for (const char* role : {"inActiveImg", "activeImg"})
            if (const auto image = widget.renderer.get(role)) image->xScale = *scale;
    }
    applyVisibility(widget, call);
}

bool TabRenderer::activateBtn(Widget& widget, const WidgetOptions&) const {
    pressScale(widget.shared_from_this(), 0.95);
    return true;
}

bool TabRenderer::inActivateBtn(Widget& widget, const WidgetOptions&) const {
    pressScale(widget.shared_from_this(), 1, transition::easing::outQuad);
    return true;
}

}  // namespace pellux::renderer
