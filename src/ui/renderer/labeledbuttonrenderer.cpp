#include "ui/renderer/labeledbuttonrenderer.h"

#include "pellux-ui-lib/common/assets.h"
#include "pellux-ui-lib/renderer/rendering.h"
#include "ui/renderer/buttonparts.h"

namespace ui::renderer {

const LabeledButtonRenderer labeledbuttonrenderer;

namespace {

using namespace buttonparts;
using pellux::renderer::numberField;

// The image's scale options, which the icon takes as well.
void applyImageScales(platform::display::DisplayObject& object, const WidgetOptions& call) {
    if (const auto scale = numberField(call.data, "imgxscale")) object.xScale = *scale;
    if (const auto scale = numberField(call.data, "imgyscale")) object.yScale = *scale;
}

}  // namespace

void LabeledButtonRenderer::init(Widget& button, WidgetOptions& options) const {
    button.renderer = {};
    button.layoutData = pellux::renderer::readLayout(options, false);
    button.renderer.parts["txt"] = pellux::common::Assets::getInstance().getText(
        &button, pellux::renderer::textOf(options), 0, 0, std::nullopt, std::nullopt,
        options.data.value("font", ""), numberField(options.data, "fontSize"));
    pellux::renderer::sizeByPartsOrLayout(button);
    button.x = numberField(button.layoutData, "x").value_or(button.x);
    button.y = numberField(button.layoutData, "y").value_or(button.y);
    update(button, options);
    bringToFront(button, {"txt"});
}

void LabeledButtonRenderer::update(Widget& button, const WidgetOptions& call) const {
    if (const auto path = pathOf(call, "img")) {
        if (const auto image = replaceImage(button, button, "img", *path)) {
            button.renderer.w = image->width();
            button.renderer.h = image->height();
            image->x = image->y = 0;
            pellux::renderer::placeWidget(button, call);
            applyImageScales(*image, call);
            if (const auto rotation = numberField(call.data, "imgrotation")) image->rotation = *rotation;
        }
    }
    const auto image = button.renderer.get("img");
    if (const auto path = pathOf(call, "icn"); path && image) {
        if (const auto icon = replaceImage(button, button, "icn", *path)) {
            button.renderer.w = icon->width();
            button.renderer.h = icon->height();
            icon->x = numberField(button.layoutData, "icnX").value_or(image->x);
            icon->y = numberField(button.layoutData, "icnY").value_or(image->y);
            applyImageScales(*icon, call);
        }
    }
    const auto label = pellux::renderer::textPart(button, "txt");
    if (label && pellux::renderer::carriesText(call)) {
        label->changeText(pellux::renderer::textOf(call));
        const auto place = [&](const char* field) {
            if (const auto own = numberField(button.layoutData, field)) return *own;
            return labelFollowsOptions() && button.initOptions ? button.initOptions->number(field, 0) : 0.0;
        };
        label->x = place("textX");
        label->y = place("textY");
    }
    bringToFront(button, {"txt"});
    if (pellux::renderer::carriesText(call)) {
        if (const auto path = textIconPath(button, call)) {
            if (const auto textIcon = replaceImage(button, button, "txtIcn", *path)) placeTextIcon(button, *textIcon);
        }
    }
    if (label && call.has("txtColor")) pellux::renderer::applyTextColor(*label, call.data["txtColor"]);
    pellux::renderer::applyVisibility(button, call);
}

bool LabeledButtonRenderer::activateBtn(Widget& button, const WidgetOptions& options) const {
    if (options.has("transitionDisabled")) return true;
    Value& state = button.renderer.state;
    state["restXScale"] = button.xScale;
    state["restYScale"] = button.yScale;
    scaleTo(button.shared_from_this(), button.xScale * defaultPressScale, button.yScale * defaultPressScale,
            transition::easing::linear);
    return true;
}

bool LabeledButtonRenderer::inActivateBtn(Widget& button, const WidgetOptions& options) const {
    if (options.has("transitionDisabled")) return true;
    const Value& state = button.renderer.state;
    scaleTo(button.shared_from_this(), state.value("restXScale", 1.0), state.value("restYScale", 1.0),
            transition::easing::outQuad);
    return true;
}

}  // namespace ui::renderer
