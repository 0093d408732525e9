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

struct Layer {
    const char* name;
    const char* centre;
    const char* left;
    const char* right;
    double alpha;
};
constexpr std::array<Layer, 4> layers = {{
    {"main", "img", "leftImg", "rightImg", 1},
    {"basicOverlay", "centerImgOverlayBasic", "leftImgOverlayBasic", "rightImgOverlayBasic", 1},
    {"highlightOverlay", "centerImgOverlayHighlight", "leftImgOverlayHighlight", "rightImgOverlayHighlight", 1},
    {"activeOverlay", "centerImgOverlayActive", "leftImgOverlayActive", "rightImgOverlayActive", 0},
}};
constexpr const Layer& highlightLayer = layers[2];
constexpr const Layer& activeLayer = layers[3];
constexpr std::array<const char*, 3> slices = {"centerImg", "leftImg", "rightImg"};
// The caps: the part name and the side's direction from the button's centre.
struct Side {
    const char* slice;
    double sign;
};
constexpr std::array<Side, 2> sides = {{{"leftImg", -1}, {"rightImg", 1}}};

// The part role of one slice of a layer: "highlightOverlay.leftImg".
std::string slot(const Layer& layer, const char* slice) { return std::string(layer.name) + "." + slice; }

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
        for (const Side& side : sides) {
            const auto path = pathOf(call, side.sign < 0 ? layer.left : layer.right);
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
        slice->alpha = layer.alpha;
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
        piece->alpha = layer.alpha;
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
        const auto centre = button.renderer.get(slot(layers[0], "centerImg"));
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

std::vector<ObjectPtr> slicesOf(const Widget& button, const Layer& layer) {
    std::vector<ObjectPtr> found;
    for (const char* slice : slices)
        if (auto part = button.renderer.get(slot(layer, slice))) found.push_back(std::move(part));
    return found;
}

bool isPulsing(const Widget& button) { return button.renderer.state.value("isPulsing", false); }

// One blink of a highlight slice towards the other end; its completion takes the next while the
// button pulses.
void pulseStep(const std::weak_ptr<Widget>& weakButton, const std::string& role) {
    const auto button = weakButton.lock();
    if (!button || !isPulsing(*button)) return;
    const auto slice = button->renderer.get(role);
    if (!alive(slice)) return;
    transition::Params params;
    params.time = ImageSheetButtonRenderer::pulseStepTime;
    params.to = {{transition::Property::alpha, slice->alpha < 0.5 ? 1.0 : 0.1}};
    params.onComplete = [weakButton, role] { pulseStep(weakButton, role); };
    startTween(*button, "pulseTweens", role, slice, std::move(params));
}

void fadeActive(Widget& button, double alpha) {
    cancelTweens(button, "highlightTweens");
    for (const char* slice : slices) {
        const std::string role = slot(activeLayer, slice);
        const auto part = button.renderer.get(role);
        if (!part) continue;
        transition::Params params;
        params.time = ImageSheetButtonRenderer::highlightFadeTime;
        params.to = {{transition::Property::alpha, alpha}};
        startTween(button, "highlightTweens", role, part, std::move(params));
    }
}

void setOverlaysShown(const Widget& button, bool shown) {
    for (const Layer* layer : {&highlightLayer, &activeLayer})
        for (const auto& part : slicesOf(button, *layer)) part->isVisible = shown;
}

// The overlay press: the highlight slices, the label and its shadow scale to `s` of their rest
// scales (linear), the icon to `s` of its current scale; the release (s = 1) brings them back
// with outQuad easing, the icon linearly to its rest scale.
void overlayFeedback(Widget& button, bool pressing, double s) {
    const auto easing = pressing ? linear : outQuad;
    const double sx = creationScale(button, "imgxscale");
    const double sy = creationScale(button, "imgyscale");
    const double m = std::min(sx, sy);
    scaleTo(button.renderer.get(slot(highlightLayer, "centerImg")), sx * s, sy * s, easing);
    for (const Side& side : sides) {
        const auto cap = button.renderer.get(slot(highlightLayer, side.slice));
        if (!cap) continue;
        const double x = side.sign * capDistance(button, highlightLayer, side) * s;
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

bool pressesOverlay(const Widget& button, const WidgetOptions& options) {
    return options.has("overlayBtn") && button.renderer.get(slot(highlightLayer, "centerImg"));
}

}  // namespace

void ImageSheetButtonRenderer::init(Widget& button, WidgetOptions& options) const {
    button.renderer = {};
    button.layoutData = pellux::renderer::readLayout(options);
    Value& state = button.renderer.state;
    keepLabelSettings(button, options);
    state["imgxscale"] = options.number("imgxscale", 1);
    state["imgyscale"] = options.number("imgyscale", 1);
    state["isPulsing"] = false;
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
    for (const Layer& layer : layers) build.layer(layer);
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

bool ImageSheetButtonRenderer::activateBtn(Widget& button, const WidgetOptions& options) const {
    if (options.has("transitionDisabled")) return true;
    const double s = options.number("scale", defaultPressScale);
    button.renderer.state["defaultScale"] = s;
    if (pressesOverlay(button, options)) overlayFeedback(button, true, s);
    else scaleTo(button.shared_from_this(), s, s, linear);
    return true;
}

bool ImageSheetButtonRenderer::inActivateBtn(Widget& button, const WidgetOptions& options) const {
    if (pressesOverlay(button, options)) overlayFeedback(button, false, 1);
    else scaleTo(button.shared_from_this(), 1, 1, outQuad);
    return true;
}

bool ImageSheetButtonRenderer::lock(Widget& button) const {
    setOverlaysShown(button, false);
    return true;
}

bool ImageSheetButtonRenderer::unlock(Widget& button) const {
    setOverlaysShown(button, true);
    return true;
}

bool ImageSheetButtonRenderer::highLightOn(Widget& button) const {
    if (!button.renderer.get(slot(activeLayer, "centerImg"))) return true;
    fadeActive(button, 1);
    bringToFront(button, {"txt2", "txt"});
    return true;
}

bool ImageSheetButtonRenderer::highLightOff(Widget& button) const {
    if (button.renderer.get(slot(activeLayer, "centerImg"))) fadeActive(button, 0);
    return true;
}

bool ImageSheetButtonRenderer::pulsingOn(Widget& button) const {
    const auto highlight = slicesOf(button, highlightLayer);
    if (isPulsing(button) || highlight.empty()) return true;
    button.renderer.state["isPulsing"] = true;
    cancelTweens(button, "pulseTweens");
    for (const char* slice : slices)
        if (button.renderer.get(slot(highlightLayer, slice))) pulseStep(button.self(), slot(highlightLayer, slice));
    for (const auto& part : highlight) part->toFront();
    bringToFront(button, {"txt2", "txt"});
    return true;
}

bool ImageSheetButtonRenderer::pulsingOff(Widget& button) const {
    button.renderer.state["isPulsing"] = false;
    cancelTweens(button, "pulseTweens");
    for (const auto& part : slicesOf(button, highlightLayer)) part->alpha = 1;
    return true;
}

}  // namespace ui::renderer
