/*
 * Draws a button from a set of images stored by role in widget.renderer and shows or hides them as
 * its state changes. init reads the layout and runs update, which loads the images named in a
 * call; later calls may replace just some of them. The press and lock methods then switch
 * visibility, but leave the images alone while the isHighlighted flag in the renderer state is
 * set.
 */
#include "pellux-ui-lib/renderer/imagebuttonrenderer.h"

#include "pellux-ui-lib/renderer/rendering.h"

namespace pellux::renderer {

const ImageButtonRenderer imagebuttonrenderer;

namespace {

struct Transform {
    double xScale, yScale, rotation;
};

// The call's scale and rotation, else the creation options', else none.
Transform transformOf(const Widget& widget, const WidgetOptions& call) {
    // Fields fall back one by one: a call with just imgxscale 2 still takes imgyscale and
    // imgrotation from the creation options.
    const auto either = [&](const char* field, double fallback) {
        return numberField(call.data, field).value_or(numberField(widget.initOptions->data, field).value_or(fallback));
    };
    return {either("imgxscale", 1), either("imgyscale", 1), either("imgrotation", 0)};
}

// The role must be present in call.data, which callers check first. A null result means that no
// image was obtained, and nothing is positioned then.
platform::display::ObjectPtr placeImage(Widget& widget, const WidgetOptions& call, const char* role,
                                        const Transform& transform, double x = 0, double y = 0) {
    const auto image = replaceImage(widget, role, call.data[role]);
    if (!image) return nullptr;
    image->x = x;
    image->y = y;
    image->xScale = transform.xScale;
    image->yScale = transform.yScale;
    image->rotation = transform.rotation;
    return image;
}

bool highlighted(const Widget& widget) { return widget.renderer.state.value("isHighlighted", false); }

void showActive(Widget& widget) {
    setShown(widget, "inActiveImg", false);
    setShown(widget, "activeImg", true);
}

void showInactive(Widget& widget) {
    setShown(widget, "inActiveImg", true);
    setShown(widget, "activeImg", false);
}

}  // namespace

void ImageButtonRenderer::init(Widget& widget, WidgetOptions& options) const {
    widget.renderer = {};
    // Has to precede update, which looks up icnX and icnY in this layout data.
    widget.layoutData = readLayout(options);
    const auto* parts = &widget.renderer;
    widget.widthFunction = [parts] { return parts->w; };
    widget.heightFunction = [parts] { return parts->h; };
    update(widget, options);
}

void ImageButtonRenderer::update(Widget& widget, const WidgetOptions& call) const {
    const Transform transform = transformOf(widget, call);
    // The inactive image alone sets the button's size, so a larger active or lock image does not
    // change it.
    if (call.has("inActiveImg")) {
        if (const auto image = placeImage(widget, call, "inActiveImg", transform)) {
            widget.renderer.w = image->width();
            widget.renderer.h = image->height();
            image->isVisible = true;
        }
    }
    for (const char* role : {"activeImg", "lockImg"}) {
        if (!call.has(role)) continue;
        // Fresh active and lock images start hidden, leaving the inactive one as the resting look.
        if (const auto image = placeImage(widget, call, role, transform)) image->isVisible = false;
    }
    placeWidget(widget, call, false);
    applyIterationOffset(widget, call);
    // Comes after placement and iteration offset, because the icon falls back to the inactive
    // image's position. icnX and icnY fall back separately, and to 0 if there is no such image.
    if (call.has("icn")) {
        const auto inactive = widget.renderer.get("inActiveImg");
        placeImage(widget, call, "icn", transform,
                   numberField(widget.layoutData, "icnX").value_or(inactive ? inactive->x : 0),
                   numberField(widget.layoutData, "icnY").value_or(inactive ? inactive->y : 0));
    }
}

// A highlighted button shows its active image already, so the press changes nothing but is still
// reported as handled.
bool ImageButtonRenderer::activateBtn(Widget& widget, const WidgetOptions&) const {
    if (!highlighted(widget)) showActive(widget);
    return true;
}

bool ImageButtonRenderer::inActivateBtn(Widget& widget, const WidgetOptions&) const {
    if (!highlighted(widget)) showInactive(widget);
    return true;
}

bool ImageButtonRenderer::lock(Widget& widget) const {
    if (highlighted(widget)) return true;
    setShown(widget, "activeImg", false);
    // Without a lock image the inactive one stays visible, so a locked button does not vanish.
    const bool lockImage = widget.renderer.get("lockImg") != nullptr;
    setShown(widget, "inActiveImg", !lockImage);
    setShown(widget, "lockImg", true);
    return true;
}

// Returns to the resting look, whichever image was shown during the lock.
bool ImageButtonRenderer::unlock(Widget& widget) const {
    if (highlighted(widget)) return true;
    showInactive(widget);
    setShown(widget, "lockImg", false);
    return true;
}

bool ImageButtonRenderer::highLightOn(Widget& widget) const {
    if (!highlighted(widget)) showActive(widget);
    // Set after the switch to the active image; from here on presses, lock and unlock leave the
    // images as they are.
    widget.renderer.state["isHighlighted"] = true;
    return true;
}

bool ImageButtonRenderer::highLightOff(Widget& widget) const {
    // With the flag cleared, presses and locking change the images again.
    widget.renderer.state["isHighlighted"] = false;
    showInactive(widget);
    return true;
}

}  // namespace pellux::renderer
