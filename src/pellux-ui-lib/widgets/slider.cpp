/*
 * Draws a track, a knob and a hidden touch area, and converts between knob coordinates and values.
 * `sliderRenderer` replaces the images, and `computeScale` then derives the mapping from the
 * track's size, so the track must be drawn first. `handleTouch` turns a coordinate into a value
 * and `setCurrentValue` goes the other way, both using `start_`, `length_` and `span_`.
 * Coordinates are local to the slider, with the track centred on 0.
 */
#include "pellux-ui-lib/widgets/slider.h"

#include <algorithm>

#include "pellux-ui-lib/common/assets.h"
#include "pellux-ui-lib/common/debugerrorpopup.h"
#include "pellux-ui-lib/renderer/rendering.h"
#include "platform/display/shapes.h"
#include "qvlib/display/colors.h"
#include "qvlib/logging/logger.h"

namespace pellux::widgets {

using platform::display::TouchPhase;
using renderer::numberField;

const SliderRenderer sliderRenderer;

namespace {

// Replaces the image part `role` with the image of the call's field `role`, scaled and rotated
// by the fields `<role>xscale`, `<role>yscale` and `<role>rotation`.
ObjectPtr replaceImage(Widget& widget, const WidgetOptions& call, const std::string& role) {
    widget.renderer.removePart(role);
    auto image = common::Assets::getInstance().getImage(call.data[role].get<std::string>());
    widget.insert(image);
    image->x = image->y = 0;
    if (const auto scale = numberField(call.data, role + "xscale")) image->xScale = *scale;
    if (const auto scale = numberField(call.data, role + "yscale")) image->yScale = *scale;
    if (const auto rotation = numberField(call.data, role + "rotation")) image->rotation = *rotation;
    widget.renderer.parts[role] = image;
    // The image replaced last sets the drawn size, so a call with both images leaves the knob's
    // size here. The size functions use it when the layout gives none.
    widget.renderer.w = image->contentWidth();
    widget.renderer.h = image->contentHeight();
    return image;
}

// Read while drawing, so `direction` must be set before the widget is built. A widget that is no
// `Slider` counts as horizontal.
bool vertical(const Widget& widget) {
    const auto* slider = dynamic_cast<const Slider*>(&widget);
    return slider && slider->direction == "y";
}

}  // namespace

void SliderRenderer::init(Widget& widget, WidgetOptions& options) const {
    widget.layoutData = renderer::readLayout(options);
    widget.renderer = {};
    // The functions are stored in the widget itself, so a plain pointer suffices; a shared one
    // would keep the widget alive through itself.
    const Widget* self = &widget;
    widget.widthFunction = [self] {
        const auto entry = numberField(self->layoutData, "width");
        return entry ? entry : self->renderer.w;
    };
    widget.heightFunction = [self] {
        const auto entry = numberField(self->layoutData, "height");
        return entry ? entry : self->renderer.h;
    };
    update(widget, options);
}

void SliderRenderer::update(Widget& widget, const WidgetOptions& call) const {
    if (call.has("img") && call.data["img"].is_string()) {
        const auto track = replaceImage(widget, call, "img");
        widget.renderer.removePart("touchArea");
        const bool alongY = vertical(widget);
        // The extension lies across the direction of travel: a horizontal track of 200 by 20 gets
        // an area of 200 by 80, a vertical one of 20 by 200 gets 80 by 200.
        const double width = track->contentWidth() + (alongY ? 2 * Slider::touchExtension : 0);
        const double height = track->contentHeight() + (alongY ? 0 : 2 * Slider::touchExtension);
        auto area = platform::display::newRect(&widget, -width / 2, -height / 2, width, height);
        qvlib::display::setFillColor(*area, 255, 0, 0, 0);
        area->isVisible = false;
        widget.renderer.parts["touchArea"] = area;
    }
    if (call.has("sliderimg") && call.data["sliderimg"].is_string()) replaceImage(widget, call, "sliderimg");
    renderer::placeWidget(widget, call);
}

void Slider::moveKnob(double coordinate) {
    const auto knob = renderer.get("sliderimg");
    if (!knob) return;
    (direction == "y" ? knob->y : knob->x) = coordinate;
}

// Maps the value range onto the track. A track of 200 with range 0 to 10 gives `start_` -100,
// `length_` 200 and `span_` 10; a value border of 2 to 8 then limits the knob to -60 to 60.
// `displayBorder` shifts the two ends, so {min 10, max -10} would make them -90 and 90.
void Slider::computeScale() {
    const auto track = renderer.get("img");
    const double trackSize = track ? (direction == "y" ? track->height() : track->width()) : 0;
    const double start = -trackSize / 2 + numberField(displayBorder, "min").value_or(0);
    const double end = trackSize / 2 + numberField(displayBorder, "max").value_or(0);
    start_ = start;
    length_ = end - start;
    const double min = numberField(valuerange, "min").value_or(0);
    span_ = numberField(valuerange, "max").value_or(0) - min;
    // A zero span would be a divisor below. The knob may then travel the whole track, while
    // touches and `setCurrentValue` skip the conversion.
    if (span_ == 0) {
        qvlib::logging::log().err("slider: the value range must span more than one value, given", valuerange);
        lowest_ = start;
        highest_ = end;
        return;
    }
    const auto limit = [&](double border) { return start + (border - min) / span_ * length_; };
    // Without a value border the range itself sets the limits. A border wider than the range is
    // cut off at the track ends.
    const Value& border = valueborder.is_object() ? valueborder : valuerange;
    lowest_ = std::max(start, limit(numberField(border, "min").value_or(min)));
    highest_ = std::min(end, limit(numberField(border, "max").value_or(min + span_)));
}

void Slider::setCurrentValue(double value) {
    value_ = value;
    if (span_ == 0) return;
    // With the track of 200 and range 0 to 10, value 5 lands at -100 + 5 / 10 * 200 = 0.
    moveKnob(start_ + (value - numberField(valuerange, "min").value_or(0)) / span_ * length_);
}

void Slider::update(const WidgetOptions& call) {
    sliderRenderer.update(*this, call);
    if (call.cb) initOptions->cb = call.cb;
    // Each field is replaced whole, not merged: a new `valuerange` of only {max 20} has a minimum
    // of 0, whatever the old one was.
    for (auto [field, target] :
         {std::pair{"valuerange", &valuerange}, {"valueborder", &valueborder}, {"displayBorder", &displayBorder}})
        if (call.has(field)) *target = call.data[field];
    computeScale();
}

bool Slider::handleTouch(const platform::display::TouchEvent& event) {
    const auto local = contentToLocal({event.x, event.y});
    // `std::clamp` needs ordered limits. If the borders cross, the upper limit is raised to
    // `lowest_` and the knob stays there.
    const double knob = std::clamp(direction == "y" ? local.y : local.x, lowest_, std::max(lowest_, highest_));
    moveKnob(knob);
    // The inverse of `setCurrentValue`: a knob at 60 on the track above reads (60 + 100) / 200 *
    // 10 = 8.
    if (span_ != 0 && length_ != 0)
        value_ = numberField(valuerange, "min").value_or(0) + (knob - start_) / length_ * span_;
    if (const auto area = renderer.get("touchArea")) {
        if (event.phase == TouchPhase::began) area->isVisible = true;
        if (event.phase == TouchPhase::ended || event.phase == TouchPhase::cancelled) area->isVisible = false;
    }
    // Runs for every touch phase, the end and a cancel included, even if the value did not change.
    if (initOptions->cb) common::callThroughSaveCall([this] { initOptions->cb(*initOptions); });
    return initOptions->has("ret");
}

SliderPtr createSlider(OptionsPtr options) {
    if (!options) options = std::make_shared<WidgetOptions>();
    SliderPtr slider(new Slider());
    // Anything but "y" means horizontal.
    slider->direction = std::string(renderer::stringField(options->data, "direction") == "y" ? "y" : "x");
    slider->directionDimension = slider->direction == "y" ? "height" : "width";
    Widgets::getInstance().build(slider, options, sliderRenderer);
    // Takes the ranges and computes the scale, which the renderer does not do.
    slider->update(*options);
    Slider* self = slider.get();
    slider->addTouchListener([self](const platform::display::TouchEvent& event) { return self->handleTouch(event); });
    return slider;
}

}  // namespace pellux::widgets
