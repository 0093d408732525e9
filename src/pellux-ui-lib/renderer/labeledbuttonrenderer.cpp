/*
 * Redraws a button in layers, touching just the ones that the call names. Creation makes the text
 * parts, sets a fallback size and position, then goes through the same update as later calls. The
 * update order matters: the icon can fall back to the face's position, and the image beside the
 * label needs the width of the new text. New images land on top of the widget, so the texts are
 * raised again after them.
 */
#include "pellux-ui-lib/renderer/labeledbuttonrenderer.h"

#include "pellux-ui-lib/renderer/rendering.h"
#include "qvlib/display/colors.h"
#include "qvlib/logging/logger.h"

namespace pellux::renderer {

// The header's `extern` declaration gives this constant external linkage; a namespace-scope const
// is otherwise local to its source file.
const LabeledButtonRenderer labeledbuttonrenderer;

namespace {

// The call's number field, else the layout entry's, else 0.
double callOrEntry(const Widget& widget, const WidgetOptions& call, const char* field) {
    return numberField(call.data, field).value_or(numberField(widget.layoutData, field).value_or(0));
}

// The call's field, else the creation options'.
const Value& callOrCreation(const Widget& widget, const WidgetOptions& call, const char* field) {
    if (call.has(field)) return call.data[field];
    return qvlib::member(widget.initOptions->data, field);
}

void sizeBy(Widget& widget, const platform::display::DisplayObject& object) {
    widget.renderer.w = object.contentWidth();
    widget.renderer.h = object.contentHeight();
}

// The size is recorded before placeWidget, which hands the widget to the layout manager. The
// scales are applied last, so they do not enter the recorded size.
void placeFace(Widget& widget, const WidgetOptions& call) {
    const auto image = replaceImage(widget, "img", call.data["img"]);
    if (!image) return;
    sizeBy(widget, *image);
    image->x = callOrEntry(widget, call, "imgOffsetX");
    image->y = callOrEntry(widget, call, "imgOffsetY");
    // Overrides are off, so the call's own `x` and `y` do not move the button here.
    placeWidget(widget, call, false);
    if (const auto scale = numberField(call.data, "imgxscale")) image->xScale = *scale;
    if (const auto scale = numberField(call.data, "imgyscale")) image->yScale = *scale;
    if (const auto rotation = numberField(call.data, "imgrotation")) image->rotation = *rotation;
}

// Needs an existing "img" part, which update checks first: `face` is dereferenced when the entry
// has no `icnX` or `icnY`. The icon takes the same scale fields as the face.
void placeIcon(Widget& widget, const WidgetOptions& call) {
    const auto face = widget.renderer.get("img");
    const auto icon = replaceImage(widget, "icn", call.data["icn"]);
    if (!icon) return;
    sizeBy(widget, *icon);
    icon->x = numberField(widget.layoutData, "icnX").value_or(face->x);
    icon->y = numberField(widget.layoutData, "icnY").value_or(face->y);
    if (const auto scale = numberField(call.data, "imgxscale")) icon->xScale = *scale;
    if (const auto scale = numberField(call.data, "imgyscale")) icon->yScale = *scale;
}

void writeLabel(Widget& widget, const WidgetOptions& call) {
    const auto label = textPart(widget, "txt");
    if (!label) return;
    label->changeText(textOf(call));
    const std::string align = stringField(widget.initOptions->data, "txtAlign");
    label->align = align.empty() ? "center" : align;
    label->x = callOrEntry(widget, call, "textX");
    label->y = callOrEntry(widget, call, "textY");
    if (const auto shadow = textPart(widget, "txt2")) {
        shadow->changeText(textOf(call));
        shadow->align = label->align;
        // A label at (30, 12) puts its shadow at (32, 14).
        shadow->x = label->x + LabeledButtonRenderer::shadowOffset;
        shadow->y = label->y + LabeledButtonRenderer::shadowOffset;
        applyTextColor(*shadow, shadowColor(callOrCreation(widget, call, "shadowColor")));
        shadow->alpha = qvlib::numberOr(callOrCreation(widget, call, "shadowAlpha"), 1);
    }
}

// Runs after writeLabel so that the label already has its new text. The image is made anew on each
// text update, even when its path comes from the creation options, and so follows the label's
// width.
void placeTextIcon(Widget& widget, const WidgetOptions& call) {
    const Value& path = callOrCreation(widget, call, "txtIcn");
    const auto label = textPart(widget, "txt");
    if (path.is_null() || !label) return;
    const auto icon = replaceImage(widget, "txtIcn", path);
    if (!icon) return;
    // With the label at x 100 and 60 wide, the image goes to 100 - 30 - 5 = 65.
    icon->x = label->x - label->contentWidth() / 2 - LabeledButtonRenderer::textIconGap;
    icon->y = label->y;
}

}  // namespace

Value shadowColor(const Value& option) {
    if (option.is_object()) return option;
    // Entries after the third are ignored. A shorter list such as [10, 20] is logged and gives the
    // default, while an absent option gives it silently.
    if (option.is_array() && option.size() >= 3)
        return {{"r", qvlib::numberOr(option[0], 0)}, {"g", qvlib::numberOr(option[1], 0)},
                {"b", qvlib::numberOr(option[2], 0)}};
    if (!option.is_null()) qvlib::logging::log().err("shadowColor is neither a colour nor three numbers:", option);
    return {{"r", 50}, {"g", 50}, {"b", 50}};
}

void LabeledButtonRenderer::init(Widget& widget, WidgetOptions& options) const {
    widget.renderer = {};
    widget.layoutData = readLayout(options);
    // Must follow readLayout, because the fallback width and height are copied out of `layoutData`
    // at this point.
    sizeByPartsOrLayout(widget);
    // The shadow part is made only here, so a later call with `txtShadow` adds none. It is created
    // before the label to lie beneath it.
    if (options.has("txtShadow")) widget.renderer.parts["txt2"] = makeText(widget, options);
    widget.renderer.parts["txt"] = makeText(widget, options);
    widget.x = numberField(widget.layoutData, "x").value_or(widget.x);
    widget.y = numberField(widget.layoutData, "y").value_or(widget.y);
    update(widget, options);
    if (const auto label = widget.renderer.get("txt")) label->toFront();
}

void LabeledButtonRenderer::update(Widget& widget, const WidgetOptions& call) const {
    if (call.has("img")) placeFace(widget, call);
    if (call.has("icn") && widget.renderer.get("img")) placeIcon(widget, call);
    if (carriesText(call)) {
        writeLabel(widget, call);
        placeTextIcon(widget, call);
    }
    // The shadow is raised first and the label second, which keeps the label on top of both the
    // shadow and any new image.
    for (const char* role : {"txt2", "txt"})
        if (const auto text = widget.renderer.get(role)) text->toFront();
    if (const auto label = widget.renderer.get("txt")) {
        if (call.has("txtColor")) applyTextColor(*label, call.data["txtColor"]);
        if (const auto rotation = numberField(call.data, "txtRotation")) label->rotation = *rotation;
    }
    applyVisibility(widget, call);
}

bool LabeledButtonRenderer::activateBtn(Widget& widget, const WidgetOptions& options) const {
    pressScale(options.animationTarget ? options.animationTarget : widget.shared_from_this(), 0.95);
    return true;
}

bool LabeledButtonRenderer::inActivateBtn(Widget& widget, const WidgetOptions& options) const {
    pressScale(options.animationTarget ? options.animationTarget : widget.shared_from_this(), 1,
               platform::transition::easing::outQuad);
    return true;
}

}  // namespace pellux::renderer
