#include "ui/renderer/imagesheetbuttonrenderer.h"

#include <algorithm>
#include <array>
#include <string>

#include "pellux-ui-lib/renderer/rendering.h"
#include "qvlib/display/autohd.h"
#include "qvlib/logging/debuglogger.h"
#include "ui/common/imagesheet_helper.h"
#include "ui/renderer/buttonparts.h"

namespace ui::renderer {

const ImageSheetButtonRenderer imagesheetbuttonrenderer;

namespace {

using namespace buttonparts;
using pellux::renderer::numberField;
using transition::easing::linear;
using transition::easing::outQuad;

// The main layer has the form of the overlays; all are drawn into the one image group.
using Layer = ButtonOverlay;
constexpr Layer mainLayer = {"main", "img", "leftImg", "rightImg"};
constexpr std::array<const Layer*, 4> layers = {&mainLayer, &overlays::basic, &overlays::highlight, &overlays::active};
// The active layer starts invisible.
double alphaOf(const Layer& layer) { return &layer == &overlays::active ? 0 : 1; }
constexpr std::array<const char*, 3> slices = {"centerImg", "leftImg", "rightImg"};
using overlays::slot;
using Side = ButtonCap;

void debugLine(const std::string& line) {
    if (qvlib::logging::DebugLogger::getInstance().isDebugBuild()) qvlib::logging::DebugLogger::getInstance().msg({line});
}

std::shared_ptr<common::imagesheet_helper::ImageGroup> imageGroup(const Widget& button) {
    return std::dynamic_pointer_cast<common::imagesheet_helper::ImageGroup>(button.renderer.get("imageGroup"));
}

std::string sheetOf(const std::string& path) {
    const auto info = qvlib::display::AutoHD::getInstance().getSheetInfoForImage(path);
    return info ? info->first->file() : "";
}

double creationScale(const Widget& button, const char* field) { return button.renderer.state.value(field, 1.0); }
double labelScale(const Widget& button) {
    return std::min(creationScale(button, "imgxscale"), creationScale(button, "imgyscale"));
}

// An icon or text icon goes into the image group when it lies on the button's sheet, else on top
// of the button with a warning.
ObjectPtr placeOnSheet(Widget& button, const std::string& role, const std::string& path, const char* kind) {
    const auto group = imageGroup(button);
    const std::string sheet = button.renderer.state.value("usedImageSheet", "");
    if (group && !sheet.empty() && sheetOf(path) == sheet) return replaceImage(button, *group, role, path);
    debugLine(std::string("WARNING: ") + kind + " " + path + " not in imagegroup of default center image");
    return replaceImage(button, button, role, path);
}

// The distance of a cap's centre from the button's centre at the creation scales, caps abutting.
double capDistance(const Widget& button, const Layer& layer, const Side& side) {
    const auto centre = button.renderer.get(slot(layer, "centerImg"));
    const auto cap = button.renderer.get(slot(layer, side.slice));
    return centre->width() * creationScale(button, "imgxscale") / 2 +
           cap->width() * creationScale(button, "imgyscale") / 2;
}

struct Build {
    Widget& button;
    const WidgetOptions& call;
    bool sized = false;  // the first centre slice of this build gave the button its size

    void layer(const Layer& layer) {
        const auto group = imageGroup(button);
        if (!group) return;
        if (const auto path = pathOf(call, layer.centre)) centre(*group, layer, *path);
        for (const Side* each : overlays::caps) {
            const Side& side = *each;
            const auto path = pathOf(call, layer.*side.option);
            if (path && button.renderer.get(slot(layer, "centerImg"))) cap(*group, layer, side, *path);
        }
    }

    void centre(Group& group, const Layer& layer, const std::string& path) {
        const auto slice = replaceImage(button, group, slot(layer, "centerImg"), path);
        if (!slice) return;
        Value& state = button.renderer.state;
        if (state["mW"].is_null()) state["mW"] = slice->width() * creationScale(button, "imgxscale");
        if (!sized) {
            button.renderer.w = slice->width();
            button.renderer.h = slice->height();
            sized = true;
        }
        slice->x = 0;
        slice->y = 0;
        if (const auto scale = numberField(call.data, "imgxscale")) slice->xScale = *scale;
        if (const auto scale = numberField(call.data, "imgyscale")) slice->yScale = *scale;
        if (const auto rotation = numberField(call.data, "imgrotation")) slice->rotation = *rotation;
        slice->alpha = alphaOf(layer);
    }

    void cap(Group& group, const Layer& layer, const Side& side, const std::string& path) {
        const auto piece = replaceImage(button, group, slot(layer, side.slice), path);
        if (!piece) return;
        button.renderer.w = button.renderer.w.value_or(0) + piece->width();
        if (const auto scale = numberField(call.data, "imgyscale")) piece->xScale = piece->yScale = *scale;
        const auto centre = button.renderer.get(slot(layer, "centerImg"));
        const double distance = centre->width() * centre->xScale / 2 + piece->width() * piece->xScale / 2;
        piece->x = side.sign * distance;
        piece->y = 0;
        if (const auto rotation = numberField(call.data, "imgrotation")) piece->rotation = *rotation;
        piece->alpha = alphaOf(layer);
    }

    void label() {
        const std::string text = pellux::renderer::textOf(call);
        const Value& state = button.renderer.state;
        const std::string font = state.value("font", "");
        const auto limit = numberField(state, "mW");
        const double size = fittedFontSize(text, font, state.value("fS", defaultFontSize), limit);
        makeLabel(button, text, font, size, call.number("shadowAlpha", 1));
    }

    void icon() {
        const auto path = pathOf(call, "icn");
        const auto centre = button.renderer.get(slot(mainLayer, "centerImg"));
        if (!path || !centre) return;
        const auto icon = placeOnSheet(button, "icn", *path, "Icon");
        if (!icon) return;
        button.renderer.w = icon->width();
        button.renderer.h = icon->height();
        const auto position = [&](const char* layoutField, const char* callField, double centreValue) {
            if (const auto own = numberField(button.layoutData, layoutField)) return *own;
            return numberField(call.data, callField).value_or(centreValue);
        };
        icon->x = position("icnX", "icnxoffset", centre->x);
        icon->y = position("icnY", "icnyoffset", centre->y);
        Value& state = button.renderer.state;
        state["oldXScale"] = numberField(call.data, "icnxscale").value_or(1);
        state["oldYScale"] = numberField(call.data, "icnyscale").value_or(1);
        if (call.has("icnxscale")) icon->xScale = state["oldXScale"];
        if (call.has("icnyscale")) icon->yScale = state["oldYScale"];
    }

    void textIcon() {
        const auto path = textIconPath(button, call);
        if (!path) return;
        if (const auto icon = placeOnSheet(button, "txtIcn", *path, "TextIcon")) placeTextIcon(button, *icon);
    }
};

}  // namespace

ImageSheetButtonRenderer::ImageSheetButtonRenderer()
    : OverlayButtonRenderer({.highlightFadeTime = 100, .pulseStepTime = 750}) {}

OverlayButtonRenderer::Parts ImageSheetButtonRenderer::partsOf(const Widget& button, const ButtonOverlay& overlay) const {
    Parts found;
    for (const char* slice : slices)
        if (auto part = button.renderer.get(slot(overlay, slice))) found.emplace_back(slot(overlay, slice), std::move(part));
    return found;
}

// The overlay press: the highlight slices, the label and its shadow scale to `s` of their rest
// scales (linear), the icon to `s` of its current scale; the release (s = 1) brings them back
// with outQuad easing, the icon linearly to its rest scale.
void ImageSheetButtonRenderer::overlayFeedback(Widget& button, bool pressing, double s) const {
    const auto easing = pressing ? linear : outQuad;
    const double sx = creationScale(button, "imgxscale");
    const double sy = creationScale(button, "imgyscale");
    const double m = std::min(sx, sy);
    scaleTo(button.renderer.get(slot(overlays::highlight, "centerImg")), sx * s, sy * s, easing);
    for (const Side* each : overlays::caps) {
        const Side& side = *each;
        const auto cap = button.renderer.get(slot(overlays::highlight, side.slice));
        if (!cap) continue;
        const double x = side.sign * capDistance(button, overlays::highlight, side) * s;
        scaleTo(cap, sy * s, sy * s, easing, {{transition::Property::x, x}});
    }
    scaleTo(button.renderer.get("txt"), m * s, m * s, easing);
    scaleTo(button.renderer.get("txt2"), m * s, m * s, easing);
    if (const auto icon = button.renderer.get("icn")) {
        const double restX = button.renderer.state.value("oldXScale", 1.0);
        const double restY = button.renderer.state.value("oldYScale", 1.0);
        scaleTo(icon, m * s * (pressing ? icon->xScale : restX) / sy, m * s * (pressing ? icon->yScale : restY) / sy,
                linear);
    }
}

void ImageSheetButtonRenderer::init(Widget& button, WidgetOptions& options) const {
    button.renderer = {};
    button.layoutData = pellux::renderer::readLayout(options);
    Value& state = button.renderer.state;
    keepLabelSettings(button, options);
    state["imgxscale"] = options.number("imgxscale", 1);
    state["imgyscale"] = options.number("imgyscale", 1);
    state["defaultScale"] = defaultPressScale;
    pellux::renderer::sizeByPartsOrLayout(button);
    pellux::renderer::placeWidget(button, options);
    update(button, options);
}

void ImageSheetButtonRenderer::update(Widget& button, const WidgetOptions& call) const {
    if (const auto path = pathOf(call, "img")) {
        const auto info = qvlib::display::AutoHD::getInstance().getSheetInfoForImage(*path);
        button.renderer.state["usedImageSheet"] = info ? info->first->file() : "";
        auto group = common::imagesheet_helper::createImageGroup(info ? info->first : nullptr);
        button.insert(group);
        button.renderer.parts["imageGroup"] = group;
    } else if (!button.renderer.get("imageGroup")) {
        debugLine("ERROR, no center default img given");
    }
    Build build{button, call};
    for (const Layer* layer : layers) build.layer(*layer);
    pellux::renderer::placeWidget(button, call);
    if (pellux::renderer::carriesText(call)) build.label();
    placeLabel(button, call);
    for (const char* role : {"txt", "txt2"})
        if (const auto text = button.renderer.get(role)) text->xScale = text->yScale = labelScale(button);
    build.icon();
    if (pellux::renderer::carriesText(call)) build.textIcon();
    applyLabelColor(button, call);
    bringToFront(button, {"txt2", "txt", "txtIcn"});
    pellux::renderer::applyVisibility(button, call);
}

}  // namespace ui::renderer
