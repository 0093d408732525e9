/*
 * Holds the steps that the renderers combine: read the layout entry, fill the parts table, report
 * a size, then place the widget. Two kinds of shared state carry the work, `widget.layoutData` for
 * the current entry and `widget.renderer` for the parts and their size. Size functions are stored
 * in the widget and evaluated later, so what they capture must stay valid. Placing uses the widget
 * itself, which is why callers set its size first.
 */
#include "pellux-ui-lib/renderer/rendering.h"

#include "pellux-ui-lib/common/assets.h"
#include "platform/transition/transition.h"
#include "qvlib/display/colors.h"
#include "qvlib/logging/logger.h"

namespace pellux::renderer {

Value readLayout(const WidgetOptions& options, bool withParent) {
    // The locked pointer keeps the parent alive while `parentSize` refers to it.
    const auto parent = options.parent.lock();
    const widgets::ParentSize parentSize(parent.get());
    return layouts::LayoutManager::getInstance().getLayout(options.data.value("layout", Value()),
                                                           withParent && parent ? &parentSize : nullptr);
}

void placeWidget(Widget& widget, const WidgetOptions& call, bool honourOverrides) {
    const WidgetOptions& creation = *widget.initOptions;
    const auto parent = creation.parent.lock();
    const widgets::ParentSize parentSize(parent.get());
    // Takes the layout from the creation options, so a `layout` in the call has no effect unless
    // the caller stores it there first. The previous `layoutData` is replaced.
    widget.layoutData = layouts::LayoutManager::getInstance().getDataFor(
        creation.data.value("layout", Value()), parent ? &parentSize : nullptr, &widget);
    const auto override = [&](const char* field) { return honourOverrides ? numberField(call.data, field) : std::nullopt; };
    // With 30 in the call and 12 in the entry, x becomes 30, or 12 when overrides are off. With
    // neither, the widget keeps its x.
    widget.x = override("x").value_or(numberField(widget.layoutData, "x").value_or(widget.x));
    widget.y = override("y").value_or(numberField(widget.layoutData, "y").value_or(widget.y));
}

// Adds to the current position, so it expects a freshly placed widget; repeating it shifts again.
// Index 3 with an offset of 20 moves by 2 * 20 = 40, and index 1 or less moves nothing.
void applyIterationOffset(Widget& widget, const WidgetOptions& call) {
    const double index = call.number("iterationIndex", 1);
    if (index <= 1) return;
    widget.x += (index - 1) * numberField(widget.layoutData, "iterationOffsetX").value_or(0);
    widget.y += (index - 1) * numberField(widget.layoutData, "iterationOffsetY").value_or(0);
}

void applyVisibility(Widget& widget, const WidgetOptions& call) {
    // A value that is not a boolean leaves the visibility as it was.
    if (const auto it = call.data.find("isVisible"); it != call.data.end() && it->is_boolean())
        widget.isVisible = it->get<bool>();
    if (const auto alpha = numberField(call.data, "alpha")) widget.alpha = *alpha;
}

void setShown(const Widget& widget, const char* role, bool shown) {
    if (const auto object = widget.renderer.get(role)) object->isVisible = shown;
}

// Converts offset (0, 0) at the given anchor, with the widget as the parent. The element's own
// size enters the result, so change its text before calling this.
void alignInWidget(const Widget& widget, platform::display::DisplayObject& element, const Value& alignment) {
    const ObjectSize size(element);
    const Value placed = layouts::LayoutManager::getInstance().convertToParent(
        {{"x", 0}, {"y", 0}, {"alignment", alignment}}, widget, &size, "");
    element.x = numberField(placed, "x").value_or(0);
    element.y = numberField(placed, "y").value_or(0);
}

Value textAlignment(const Widget& widget, const WidgetOptions& call) {
    if (call.has("txtAlign")) return call.data["txtAlign"];
    if (widget.layoutData.is_object()) {
        // A null `txtAlign` counts as absent and falls through to `alignment`.
        if (const auto it = widget.layoutData.find("txtAlign"); it != widget.layoutData.end() && !it->is_null())
            return *it;
        return widget.layoutData.value("alignment", Value());
    }
    return Value();
}

bool carriesText(const WidgetOptions& call) {
    const auto it = call.data.find("txt");
    return it != call.data.end() && (it->is_string() || it->is_number());
}

std::string textOf(const WidgetOptions& call) {
    const auto it = call.data.find("txt");
    if (it == call.data.end()) return "";
    if (it->is_string()) return it->get<std::string>();
    if (it->is_number()) return qvlib::logging::textForm(*it);
    return "";
}

// The widget reports the text's size, plus `margin` in both directions.
void sizeByPartsOrLayout(Widget& widget) {
    // The functions keep a pointer to `widget.renderer`, so they see sizes set later, and
    // assigning a fresh value to that member does not invalidate it. The layout sizes are copied
    // instead, so a later change of `layoutData` leaves the fallback alone. A part size of 0 still
    // counts as set.
    const auto* parts = &widget.renderer;
    const auto width = numberField(widget.layoutData, "width");
    const auto height = numberField(widget.layoutData, "height");
    widget.widthFunction = [parts, width] { return parts->w ? parts->w : width; };
    widget.heightFunction = [parts, height] { return parts->h ? parts->h : height; };
}

void sizeByText(Widget& widget, const std::shared_ptr<FixedText>& text, double margin) {
    // A weak pointer lets the text be freed when its part is removed; the size is then unknown.
    // While it lives it is measured at each request, so a changed text needs no new functions.
    std::weak_ptr<FixedText> weak = text;
    widget.widthFunction = [weak, margin]() -> std::optional<double> {
        if (const auto t = weak.lock()) return t->width() + margin;
        return std::nullopt;
    };
    widget.heightFunction = [weak, margin]() -> std::optional<double> {
        if (const auto t = weak.lock()) return t->height() + margin;
        return std::nullopt;
    };
}

std::shared_ptr<FixedText> textPart(const Widget& widget, const std::string& role) {
    // Gives null both for an empty role and for a part of another type, such as an image.
    return std::dynamic_pointer_cast<FixedText>(widget.renderer.get(role));
}

// Does not enter the text in the parts table; the caller does. Options without `txt` still give an
// object, with empty text, that later updates can fill.
std::shared_ptr<FixedText> makeText(Widget& widget, const WidgetOptions& options, std::optional<double> width,
                                    std::optional<double> height) {
    return common::Assets::getInstance().getText(&widget, textOf(options), 0, 0, width, height,
                                                 stringField(options.data, "font"),
                                                 numberField(options.data, "fontSize"));
}

void pressScale(const platform::display::ObjectPtr& target, double scale,
                platform::transition::easing::Easing easing) {
    namespace transition = platform::transition;
    transition::Params params;
    params.time = 80;
    params.easing = easing;
    // The scales are absolute, so repeated presses do not compound: 0.95 is the end value each
    // time.
    params.to = {{transition::Property::xScale, scale}, {transition::Property::yScale, scale}};
    transition::to(target, std::move(params));
}

platform::display::ObjectPtr replaceImage(Widget& widget, const std::string& role, const Value& path) {
    // The old image goes first, so after a bad path or a failed load the role is empty and callers
    // must check for nullptr.
    widget.renderer.removePart(role);
    if (!path.is_string()) {
        qvlib::logging::log().err("Image of role", role, "is not a path:", path);
        return nullptr;
    }
    auto image = common::Assets::getInstance().getImage(path.get<std::string>());
    if (!image) return nullptr;
    widget.insert(image);
    widget.renderer.parts[role] = image;
    return image;
}

void applyTextColor(platform::display::DisplayObject& text, const Value& color) {
    // A missing component counts as 0, so a record with only r = 200 gives (200, 0, 0).
    qvlib::display::setTextColor(text, numberField(color, "r").value_or(0), numberField(color, "g").value_or(0),
                                 numberField(color, "b").value_or(0));
}

}  // namespace pellux::renderer
