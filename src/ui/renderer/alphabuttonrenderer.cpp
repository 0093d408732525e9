#include "ui/renderer/alphabuttonrenderer.h"

#include "ui/renderer/buttonparts.h"

namespace ui::renderer {

const AlphaButtonRenderer alphabuttonrenderer;

namespace {

using namespace buttonparts;

// Alpha and scale over the press time.
void pressTo(Widget& button, double alpha, double scale, transition::easing::Easing easing) {
    scaleTo(button.shared_from_this(), scale, scale, easing, {{transition::Property::alpha, alpha}});
}

// One half of the pulse: towards 0.1 from above, else towards 1; its completion takes the next.
void pulseStep(const std::weak_ptr<Widget>& weakButton) {
    const auto button = weakButton.lock();
    if (!button) return;
    transition::Params params;
    params.time = AlphaButtonRenderer::pulseStepTime;
    params.to = {{transition::Property::alpha, button->renderer.state.value("pulseTowards", 0.1)}};
    button->renderer.state["pulseTowards"] = params.to.front().second == 1 ? 0.1 : 1.0;
    params.onComplete = [weakButton] { pulseStep(weakButton); };
    startTween(*button, "pulseTweens", "button", button, std::move(params));
}

}  // namespace

bool AlphaButtonRenderer::activateBtn(Widget& button, const WidgetOptions& options) const {
    if (options.has("transitionDisabled")) return true;
    pressTo(button, pressedAlpha, options.number("defaultScale", 1) * options.number("scale", defaultPressScale),
            transition::easing::linear);
    return true;
}

bool AlphaButtonRenderer::inActivateBtn(Widget& button, const WidgetOptions& options) const {
    pressTo(button, 1, options.number("defaultScale", 1), transition::easing::outQuad);
    return true;
}

bool AlphaButtonRenderer::pulsingOn(Widget& button) const {
    button.renderer.state["pulseTowards"] = 0.1;
    pulseStep(button.self());
    return true;
}

bool AlphaButtonRenderer::pulsingOff(Widget& button) const {
    cancelTweens(button, "pulseTweens");
    button.renderer.state["pulseTowards"] = 0.1;
    button.alpha = 1;
    return true;
}

}  // namespace ui::renderer
