/*
 * Builds a button from one rectangle whose size is fixed at creation. Position and size are looked
 * up first in the options and then in the layout entry, and later updates change visibility alone.
 * The press hooks tween the whole widget, so the rectangle shrinks around its centre.
 */
#include "pellux-ui-lib/renderer/rectbuttonrenderer.h"

#include "pellux-ui-lib/renderer/rendering.h"
#include "platform/display/shapes.h"
#include "qvlib/display/colors.h"
#include "qvlib/logging/logger.h"

namespace pellux::renderer {

const RectButtonRenderer rectbuttonrenderer;

void RectButtonRenderer::init(Widget& widget, WidgetOptions& options) const {
    widget.renderer = {};
    widget.layoutData = readLayout(options);
    const auto optionOrEntry = [&](const char* field) {
        const auto own = numberField(options.data, field);
        return own ? own : numberField(widget.layoutData, field);
    };
    const auto width = optionOrEntry("width");
    const auto height = optionOrEntry("height");
    widget.x = optionOrEntry("x").value_or(widget.x);
    widget.y = optionOrEntry("y").value_or(widget.y);
    // Both sizes are required, as they are dereferenced below. The position has already been set
    // when this returns.
    if (!width || !height) {
        qvlib::logging::log().err("rectbuttonrenderer needs a width and a height:", options.data.value("layout", Value()));
        return;
    }
    widget.renderer.w = width;
    widget.renderer.h = height;
    widget.widthFunction = [width] { return width; };
    widget.heightFunction = [height] { return height; };
    // Half the size to the left and above puts the centre on the widget's origin: 100 by 40 starts
    // at (-50, -20).
    const auto rect = platform::display::newRect(&widget, -*width / 2, -*height / 2, *width, *height);
    widget.renderer.parts["rect"] = rect;
    if (const Value& color = qvlib::member(options.data, "color"); color.is_object()) {
        qvlib::display::setFillColor(*rect, color);
    } else {
        qvlib::display::setFillColor(*rect, 0, 0, 0, 0);
        rect->isVisible = false;
        // Keeps the hidden rectangle receiving touches.
        rect->isHitTestable = true;
    }
    update(widget, options);
}

void RectButtonRenderer::update(Widget& widget, const WidgetOptions& call) const { applyVisibility(widget, call); }

bool RectButtonRenderer::activateBtn(Widget& widget, const WidgetOptions& options) const {
    // `noAnim` skips only the tween; the hook still answers true, as one that is offered.
    if (!options.has("noAnim")) pressScale(widget.shared_from_this(), 0.95);
    return true;
}

bool RectButtonRenderer::inActivateBtn(Widget& widget, const WidgetOptions& options) const {
    if (!options.has("noAnim")) pressScale(widget.shared_from_this(), 1, platform::transition::easing::outQuad);
    return true;
}

}  // namespace pellux::renderer
