#include "ui/renderer/overlaybuttonrenderer.h"

#include "pellux-ui-lib/widgets/widget.h"
#include "ui/renderer/buttonparts.h"

namespace ui::renderer {

namespace {

using namespace buttonparts;
using transition::easing::linear;
using transition::easing::outQuad;

double restScale(const OverlayButtonRenderer::Look& look, const WidgetOptions& options) {
    return look.restsAtDefaultScale ? options.number("defaultScale", 1) : 1;
}

// One blink of the highlight parts of the roles: towards 0.1, or towards 1 when the first part
// stands below 0.5; the first part's completion takes the next.
void pulseStep(const std::weak_ptr<Widget>& weakButton, const std::vector<std::string>& roles, double time) {
    const auto button = weakButton.lock();
    if (!button) return;
    bool first = true;
    double target = 0.1;
    for (const std::string& role : roles) {
        const auto part = button->renderer.get(role);
        if (!alive(part)) continue;
        if (first) target = part->alpha < 0.5 ? 1.0 : 0.1;
        transition::Params params;
        params.time = time;
        params.to = {{transition::Property::alpha, target}};
        if (first) params.onComplete = [weakButton, roles, time] { pulseStep(weakButton, roles, time); };
        first = false;
        startTween(*button, "pulseTweens", role, part, std::move(params));
    }
}

}  // namespace

bool OverlayButtonRenderer::pressesOverlay(const Widget& button, const WidgetOptions& options) const {
    return options.has("overlayBtn") && !partsOf(button, overlays::highlight).empty();
}

void OverlayButtonRenderer::setOverlaysShown(const Widget& button, bool shown) const {
    for (const ButtonOverlay* overlay : {&overlays::highlight, &overlays::active})
        for (const auto& [role, part] : partsOf(button, *overlay)) part->isVisible = shown;
}

void OverlayButtonRenderer::fadeActive(Widget& button, double alpha) const {
    cancelTweens(button, "highlightTweens");
    for (const auto& [role, part] : partsOf(button, overlays::active)) {
        transition::Params params;
        params.time = look_.highlightFadeTime;
        params.to = {{transition::Property::alpha, alpha}};
        if (alpha == 0 && look_.fadeOutRestoresScale)
            params.to.insert(params.to.end(), {{transition::Property::xScale, 1}, {transition::Property::yScale, 1}});
        startTween(button, "highlightTweens", role, part, std::move(params));
    }
}

bool OverlayButtonRenderer::activateBtn(Widget& button, const WidgetOptions& options) const {
    if (options.has("transitionDisabled")) return true;
    const double s = options.number("scale", defaultPressScale);
    const double r = restScale(look_, options);
    button.renderer.state["defaultScale"] = s;
    if (pressesOverlay(button, options)) overlayFeedback(button, true, r * s);
    else scaleTo(button.shared_from_this(), r * s, r * s, linear);
    return true;
}

bool OverlayButtonRenderer::inActivateBtn(Widget& button, const WidgetOptions& options) const {
    const double r = restScale(look_, options);
    if (pressesOverlay(button, options)) overlayFeedback(button, false, r);
    else scaleTo(button.shared_from_this(), r, r, outQuad);
    return true;
}

bool OverlayButtonRenderer::lock(Widget& button) const {
    setOverlaysShown(button, false);
    return true;
}

bool OverlayButtonRenderer::unlock(Widget& button) const {
    setOverlaysShown(button, true);
    return true;
}

bool OverlayButtonRenderer::highLightOn(Widget& button) const {
    if (partsOf(button, overlays::active).empty()) return true;
    fadeActive(button, 1);
    bringToFront(button, {"txt2", "txt"});
    return true;
}

bool OverlayButtonRenderer::highLightOff(Widget& button) const {
    fadeActive(button, 0);
    return true;
}

bool OverlayButtonRenderer::pulsingOn(Widget& button) const {
    const Parts parts = partsOf(button, overlays::highlight);
    Value& state = button.renderer.state;
    if (parts.empty() || (state.value("isPulsing", false) && !look_.restartsPulse)) return true;
    state["isPulsing"] = true;
    cancelTweens(button, "pulseTweens");
    std::vector<std::string> roles;
    for (const auto& [role, part] : parts) roles.push_back(role);
    pulseStep(button.self(), roles, look_.pulseStepTime);
    for (const auto& [role, part] : parts) part->toFront();
    bringToFront(button, {"txt2", "txt"});
    return true;
}

bool OverlayButtonRenderer::pulsingOff(Widget& button) const {
    cancelTweens(button, "pulseTweens");
    button.renderer.state["isPulsing"] = false;
    for (const auto& [role, part] : partsOf(button, overlays::highlight)) part->alpha = 1;
    return true;
}

}  // namespace ui::renderer
