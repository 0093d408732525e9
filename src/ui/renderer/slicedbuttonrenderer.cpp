#include "ui/renderer/slicedbuttonrenderer.h"

#include <algorithm>
#include <array>
#include <string>

#include "pellux-ui-lib/renderer/rendering.h"
#include "ui/renderer/buttonparts.h"

namespace ui::renderer {

const SlicedButtonRenderer slicedbuttonrenderer;

namespace {

using namespace buttonparts;
using pellux::renderer::numberField;
using platform::display::DisplayObject;
using transition::easing::linear;
using transition::easing::outQuad;

using Overlay = ButtonOverlay;
using overlays::active;
using overlays::basic;
using overlays::highlight;

using overlays::slot;
using Side = ButtonCap;

std::shared_ptr<Group> groupOf(const Widget& button, const Overlay& overlay) {
    return std::dynamic_pointer_cast<Group>(button.renderer.get(overlay.name));
}

// The cap's centre abutting the centre slice at their shown sizes.
double capX(const DisplayObject& centre, const DisplayObject& cap, const Side& side) {
    return centre.x + side.sign * (centre.width() * centre.xScale / 2 + cap.width() * cap.xScale / 2);
}

struct SlicedBuild {
    Widget& button;
    const WidgetOptions& call;

    ObjectPtr centre() const { return button.renderer.get("img"); }

    void apply(DisplayObject& slice, bool horizontal) const {
        if (const auto scale = numberField(call.data, "imgxscale"); scale && horizontal) slice.xScale = *scale;
        if (const auto scale = numberField(call.data, "imgyscale")) slice.yScale = *scale;
        if (const auto rotation = numberField(call.data, "imgrotation")) slice.rotation = *rotation;
    }

    void mainCentre(const std::string& path) {
        const auto slice = replaceImage(button, button, "img", path);
        if (!slice) return;
        button.renderer.w = slice->width();
        button.renderer.h = slice->height();
        slice->x = slice->y = 0;
        pellux::renderer::placeWidget(button, call);
        apply(*slice, true);
    }

    // A slice of an overlay, into its group (made when missing and put on top of the button),
    // at `at`'s position.
    ObjectPtr overlaySlice(const Overlay& overlay, const char* slice, const std::string& path, const DisplayObject& at,
                           bool horizontal) {
        auto group = groupOf(button, overlay);
        if (!group) {
            group = Group::create();
            button.renderer.parts[overlay.name] = group;
        }
        button.insert(group);
        const auto image = replaceImage(button, *group, slot(overlay, slice), path);
        if (!image) return nullptr;
        button.renderer.w = button.renderer.w.value_or(0) + image->width();
        image->x = at.x;
        image->y = at.y;
        apply(*image, horizontal);
        if (&overlay == &active) group->alpha = 0;
        return image;
    }

    // The main cap of the side when the call names it, then the overlay caps the call names,
    // which stand where the main cap of their side stands.
    void caps(const Side& side) {
        if (const auto path = pathOf(call, side.slice)) mainCap(side, *path);
        const auto main = button.renderer.get(side.slice);
        if (!main) return;
        for (const Overlay* overlay : overlays::all)
            if (const auto path = pathOf(call, overlay->*side.option)) overlaySlice(*overlay, side.slice, *path, *main, false);
    }

    void mainCap(const Side& side, const std::string& path) {
        const auto middle = centre();
        const auto piece = replaceImage(button, button, side.slice, path);
        if (!piece) return;
        button.renderer.w = button.renderer.w.value_or(0) + piece->width();
        piece->x = capX(*middle, *piece, side);
        piece->y = middle->y;
        apply(*piece, false);
    }

    void label() {
        if (!button.renderer.get("txt")) return;
        const std::string text = pellux::renderer::textOf(call);
        const Value& state = button.renderer.state;
        const std::string font = state.value("font", "");
        const double size = fittedFontSize(text, font, state.value("fS", defaultFontSize), numberField(state, "mW"));
        makeLabel(button, text, font, size, state.value("shadowAlpha", 1.0));
        placeLabel(button, call);
    }

    bool stretches() const {
        return call.has("autoScaleForText") && button.renderer.get("txt") && centre();
    }

    std::vector<ObjectPtr> centres() const {
        std::vector<ObjectPtr> found{centre()};
        for (const Overlay* overlay : overlays::all)
            if (auto slice = button.renderer.get(slot(*overlay, "centerImg"))) found.push_back(std::move(slice));
        return found;
    }

    // The centres at least as wide as the label; measured against the unscaled centre, so that
    // an update of the text alone stretches from the slice's own width again.
    void stretchWidth() {
        const auto label = button.renderer.get("txt");
        const double factor = std::max(1.0, label->width() * label->xScale / centre()->width());
        for (const auto& slice : centres()) slice->xScale = factor;
    }

    // Every slice at least twice as high as the label; the caps follow the stretched centre.
    void stretchHeight() {
        const auto label = button.renderer.get("txt");
        const double factor = std::max(1.0, 2 * label->height() * label->yScale / centre()->height());
        for (const auto& slice : centres()) slice->yScale = factor;
        for (const Side* side : overlays::caps) {
            const auto cap = button.renderer.get(side->slice);
            if (!cap) continue;
            cap->xScale = cap->yScale = factor;
            cap->x = capX(*centre(), *cap, *side);
            for (const Overlay* overlay : overlays::all) {
                if (const auto piece = button.renderer.get(slot(*overlay, side->slice))) {
                    piece->xScale = piece->yScale = factor;
                    piece->x = cap->x;
                    piece->y = cap->y;
                }
            }
        }
    }

    void icon() {
        const auto path = pathOf(call, "icn");
        const auto middle = centre();
        if (!path || !middle) return;
        const auto icon = replaceImage(button, button, "icn", *path);
        if (!icon) return;
        button.renderer.w = icon->width();
        button.renderer.h = icon->height();
        icon->x = numberField(button.layoutData, "icnX").value_or(middle->x);
        icon->y = numberField(button.layoutData, "icnY").value_or(middle->y);
        Value& state = button.renderer.state;
        state["oldXScale"] = numberField(call.data, "icnxscale").value_or(1);
        state["oldYScale"] = numberField(call.data, "icnyscale").value_or(1);
        if (call.has("icnxscale")) icon->xScale = state["oldXScale"];
        if (call.has("icnyscale")) icon->yScale = state["oldYScale"];
    }

    void run() {
        const auto img = pathOf(call, "img");
        if (img) {
            mainCentre(*img);
            if (const auto middle = centre())
                for (const Overlay* overlay : {&basic, &active, &highlight})
                    if (const auto path = pathOf(call, overlay->centre))
                        overlaySlice(*overlay, "centerImg", *path, *middle, true);
        }
        if (pellux::renderer::carriesText(call)) label();
        if (stretches()) stretchWidth();
        if (img && centre())
            for (const Side* side : overlays::caps) caps(*side);
        icon();
        if (stretches()) stretchHeight();
        if (pellux::renderer::carriesText(call)) {
            if (const auto path = textIconPath(button, call)) {
                if (const auto textIcon = replaceImage(button, button, "txtIcn", *path)) placeTextIcon(button, *textIcon);
            }
        }
        applyLabelColor(button, call);
        bringToFront(button, {"basicOverlay", "highlightOverlay", "activeOverlay", "txt2", "txt", "txtIcn"});
        pellux::renderer::applyVisibility(button, call);
    }
};

}  // namespace

SlicedButtonRenderer::SlicedButtonRenderer()
    : OverlayButtonRenderer({.highlightFadeTime = 500,
                             .pulseStepTime = 1000,
                             .restsAtDefaultScale = true,
                             .restartsPulse = true,
                             .fadeOutRestoresScale = true}) {}

OverlayButtonRenderer::Parts SlicedButtonRenderer::partsOf(const Widget& button, const ButtonOverlay& overlay) const {
    if (auto group = groupOf(button, overlay)) return {{overlay.name, std::move(group)}};
    return {};
}

// The highlight group, the label and its shadow to `scale`; the icon to `scale` of its current
// scale on the press, of its rest scale on the release.
void SlicedButtonRenderer::overlayFeedback(Widget& button, bool pressing, double scale) const {
    const auto easing = pressing ? linear : outQuad;
    scaleTo(groupOf(button, highlight), scale, scale, easing);
    scaleTo(button.renderer.get("txt"), scale, scale, easing);
    scaleTo(button.renderer.get("txt2"), scale, scale, easing);
    if (const auto icon = button.renderer.get("icn")) {
        const Value& state = button.renderer.state;
        scaleTo(icon, scale * (pressing ? icon->xScale : state.value("oldXScale", 1.0)),
                scale * (pressing ? icon->yScale : state.value("oldYScale", 1.0)), linear);
    }
}

void SlicedButtonRenderer::init(Widget& button, WidgetOptions& options) const {
    button.renderer = {};
    button.layoutData = pellux::renderer::readLayout(options);
    Value& state = button.renderer.state;
    if (pellux::renderer::carriesText(options)) {
        keepLabelSettings(button, options);
        state["shadowAlpha"] = options.number("shadowAlpha", 1);
        const std::string text = pellux::renderer::textOf(options);
        const std::string font = state["font"];
        makeLabel(button, text, font, fittedFontSize(text, font, state["fS"], numberField(state, "mW")),
                  state["shadowAlpha"]);
    }
    pellux::renderer::sizeByPartsOrLayout(button);
    pellux::renderer::placeWidget(button, options);
    state["defaultScale"] = defaultPressScale;
    update(button, options);
    bringToFront(button, {"txt"});
}

void SlicedButtonRenderer::update(Widget& button, const WidgetOptions& call) const { SlicedBuild{button, call}.run(); }

}  // namespace ui::renderer
