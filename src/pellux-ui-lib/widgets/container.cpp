/*
 * Draws a widget that can hold other widgets and at most one image, from the call's options and
 * its layout entry. init reads the entry, copies missing image settings from it into the options,
 * installs the size functions and then runs update with those options. The renderer object has no
 * state of its own: what it remembers lives in the widget's layoutData, renderer and size
 * functions.
 */
#include "pellux-ui-lib/widgets/container.h"

#include <cmath>

#include "pellux-ui-lib/common/assets.h"
#include "pellux-ui-lib/renderer/rendering.h"
#include "qvlib/display/colors.h"
#include "qvlib/logging/debuglogger.h"
#include "qvlib/logging/logger.h"

namespace pellux::widgets {

using renderer::numberField;

const ContainerRenderer containerRenderer;

namespace {

// From now on the widget reports these sizes (an absent one keeps its current answer).
void reportSize(Widget& widget, std::optional<double> width, std::optional<double> height) {
    // Replaces the function set by init, so the option, the layout entry and the image no longer
    // decide this size.
    if (width) widget.widthFunction = [width] { return width; };
    if (height) widget.heightFunction = [height] { return height; };
}

void applyGridOffset(Widget& container, const WidgetOptions& call) {
    const double index = call.number("iterationIndex", 1);
    if (index <= 1) return;
    const auto perLine = numberField(container.layoutData, "lineIterationMax");
    if (!perLine || *perLine <= 0) {
        renderer::applyIterationOffset(container, call);
        return;
    }
    const double line = std::floor((index - 1) / *perLine);
    const double column = std::fmod(index - 1, *perLine);
    container.y += line * numberField(container.layoutData, "iterationOffsetY").value_or(0);
    container.x += column * numberField(container.layoutData, "iterationOffsetX").value_or(0);
}

}  // namespace

void ContainerRenderer::init(Widget& widget, WidgetOptions& options) const {
    widget.layoutData = renderer::readLayout(options);
    if (!widget.layoutData.is_object())
        qvlib::logging::DebugLogger::getInstance().msg(
            {"!!! ERROR: LAYOUT DATA missing for layout:", qvlib::logging::textForm(options.data.value("layout", Value()))});
    widget.renderer = {};
    // update reads these fields from the call alone, so the layout entry's values are copied into
    // the options here; a value given by the caller wins.
    for (const char* field : {"imgxscale", "imgyscale", "imgrotation", "scale"})
        if (!options.has(field) && widget.layoutData.is_object() && widget.layoutData.contains(field))
            options.data[field] = widget.layoutData[field];
    const Widget* self = &widget;
    // Looks up at call time, in the order option, layout entry, natural size, so an image set
    // later counts too. self is a raw pointer because a shared one, stored in the widget's own
    // functions, would keep the widget alive.
    const auto sizeOf = [self](const char* field, std::optional<double> natural) {
        if (const auto own = numberField(self->initOptions->data, field)) return own;
        if (const auto entry = numberField(self->layoutData, field)) return entry;
        return natural;
    };
    widget.widthFunction = [sizeOf, self] { return sizeOf("width", self->renderer.w); };
    widget.heightFunction = [sizeOf, self] { return sizeOf("height", self->renderer.h); };
    update(widget, options);
    // The listener is added only if ret is present now, but its result is looked up at each touch.
    if (options.has("ret")) {
        widget.addTouchListener([self](const platform::display::TouchEvent&) { return self->initOptions->has("ret"); });
    }
}

void ContainerRenderer::update(Widget& widget, const WidgetOptions& call) const {
    if (call.has("img") && call.data["img"].is_string()) {
        widget.renderer.removePart("img");
        const auto image = common::Assets::getInstance().getImage(call.data["img"].get<std::string>());
        widget.insert(image);
        image->x = image->y = 0;
        widget.renderer.parts["img"] = image;
        widget.renderer.w = image->contentWidth();
        widget.renderer.h = image->contentHeight();
        if (const auto scale = numberField(call.data, "imgxscale")) image->xScale = *scale;
        if (const auto scale = numberField(call.data, "imgyscale")) image->yScale = *scale;
        if (const auto rotation = numberField(call.data, "imgrotation")) image->rotation = *rotation;
        if (call.has("blendmode")) image->tags["blendMode"] = renderer::stringField(call.data, "blendmode");
        if (call.has("imgcolor")) qvlib::display::setFillColorList(*image, call.data["imgcolor"]);
        if (call.has("updateWidthNHeight")) reportSize(widget, image->width(), image->height());
        if (call.has("stretchImg")) {
            // An image 50 wide in a widget 200 wide gets xScale 4. Without a widget width the
            // fallback makes the scale 1, and an image of size 0 is skipped to avoid dividing by
            // zero.
            const double imageWidth = image->contentWidth();
            const double imageHeight = image->contentHeight();
            if (imageWidth > 0) image->xScale = widget.getWidth().value_or(imageWidth) / imageWidth;
            if (imageHeight > 0) image->yScale = widget.getHeight().value_or(imageHeight) / imageHeight;
        }
    }
    // Runs after the image block, so an explicit width or height overrides the image size reported
    // for updateWidthNHeight.
    reportSize(widget, numberField(call.data, "width"), numberField(call.data, "height"));

    renderer::placeWidget(widget, call, false);
    if (const auto scale = numberField(call.data, "scale")) widget.xScale = widget.yScale = *scale;
    if (const auto image = widget.renderer.get("img"); image && call.has("fillColor"))
        qvlib::display::setFillColor(*image, call.data["fillColor"]);
    applyGridOffset(widget, call);
}

bool ContainerRenderer::toFront(Widget& widget) const {
    if (const auto image = widget.renderer.get("img")) image->toFront();
    return true;
}

WidgetPtr createContainer(OptionsPtr options) {
    return Widgets::getInstance().createWidget(std::move(options), containerRenderer);
}

}  // namespace pellux::widgets
