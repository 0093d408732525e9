/*
 * Draws a rectangle and replaces it whenever a call brings a width or height. Creation first
 * copies missing sizes from the layout entry into the widget's options, so the first update draws
 * and later ones can fall back to them. Colours and the iteration offset are then applied to
 * whichever rectangle is present.
 */
#include "pellux-ui-lib/renderer/rectrenderer.h"

#include "pellux-ui-lib/renderer/rendering.h"
#include "platform/display/shapes.h"
#include "qvlib/display/colors.h"

namespace pellux::renderer {

const RectRenderer rectrenderer;

void RectRenderer::init(Widget& widget, WidgetOptions& options) const {
    widget.layoutData = readLayout(options);
    widget.renderer = {};
    // The size functions read through this pointer, so they report the new size after each redraw.
    const auto* parts = &widget.renderer;
    widget.widthFunction = [parts] { return parts->w; };
    widget.heightFunction = [parts] { return parts->h; };
    for (const char* field : {"width", "height"})
        if (!options.has(field) && numberField(widget.layoutData, field)) options.data[field] = widget.layoutData[field];
    update(widget, options);
}

void RectRenderer::update(Widget& widget, const WidgetOptions& call) const {
    const WidgetOptions& creation = *widget.initOptions;
    // Falls back to the creation options, not to the previous update. Created at 100 by 40, a call
    // with width 200 gives 200 by 40, and a following call with height 60 gives 100 by 60.
    const auto either = [&](const char* field) {
        const auto own = numberField(call.data, field);
        return own ? own : numberField(creation.data, field);
    };
    const auto width = either("width");
    const auto height = either("height");
    if ((call.has("width") || call.has("height")) && width && height) {
        widget.renderer.removePart("rect");
        const double x = either("x").value_or(0);
        const double y = either("y").value_or(0);
        platform::display::ObjectPtr rect;
        if (const auto radius = either("cornerRadius"))
            rect = platform::display::newRoundedRect(&widget, x - *width / 2, y - *height / 2, *width, *height, *radius);
        else
            rect = platform::display::newRect(&widget, x - *width / 2, y - *height / 2, *width, *height);
        widget.renderer.parts["rect"] = rect;
        widget.renderer.w = *width;
        widget.renderer.h = *height;
        // Returning true marks the touch as handled, so it does not go on to objects behind the
        // rectangle.
        if (call.has("ret")) rect->addTouchListener([](const platform::display::TouchEvent&) { return true; });
        placeWidget(widget, call);
    }
    const auto rect = widget.renderer.get("rect");
    if (!rect) return;
    // A redrawn rectangle has no fill of its own yet, so the creation colour is applied again when
    // the call brings none.
    const Value& color = call.has("color") ? call.data["color"] : creation.data.value("color", Value());
    if (color.is_object()) qvlib::display::setFillColor(*rect, color, 0);
    if (call.has("borderColor")) {
        qvlib::display::setStrokeColor(*rect, call.data["borderColor"]);
        rect->stroke.width = call.number("borderWidth", 1);
    }
    applyIterationOffset(widget, call);
}

}  // namespace pellux::renderer
