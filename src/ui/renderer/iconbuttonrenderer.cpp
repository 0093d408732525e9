#include "ui/renderer/iconbuttonrenderer.h"

#include <string>

#include "pellux-ui-lib/common/assets.h"
#include "pellux-ui-lib/renderer/rendering.h"
#include "platform/transition/transition.h"
#include "qvlib/logging/logger.h"

namespace ui::renderer {

const IconButtonRenderer iconbuttonrenderer;

namespace {

using pellux::renderer::numberField;
using platform::display::Group;
using platform::display::ObjectPtr;
namespace transition = platform::transition;

qvlib::logging::Logger& logger() { return qvlib::logging::getLogger("ICONBUTTON"); }

bool alive(const ObjectPtr& object) { return object && !object->_quorvel_object_removed(); }

std::shared_ptr<Group> centerGroup(const Widget& button) {
    return std::dynamic_pointer_cast<Group>(button.renderer.get("centerGroup"));
}

Group& ensureCenterGroup(Widget& button) {
    if (const auto group = centerGroup(button)) return *group;
    auto group = Group::create(&button);
    button.renderer.parts["centerGroup"] = group;
    return *group;
}

std::shared_ptr<Group> textGroup(const Widget& button) {
    return std::dynamic_pointer_cast<Group>(button.renderer.get("textGroup"));
}

// The icons' group: the centre group, or the button without one.
Group& iconGroup(Widget& button) {
    if (const auto group = centerGroup(button)) return *group;
    return button;
}

// Removes the old object of `role` and puts a new image of the call's path on top of `group`;
// nullptr (and a log line) when the path draws nothing.
ObjectPtr replaceLayerImage(Widget& button, Group& group, const std::string& role, const WidgetOptions& call) {
    button.renderer.removePart(role);
    const auto& path = call.data[role];
    // An empty path leaves the layer out (a button made of its frame alone).
    if (path == "") return nullptr;
    if (!path.is_string()) {
        logger().error("image of layer", role, "is not a path:", path);
        return nullptr;
    }
    auto image = pellux::common::Assets::getInstance().getImage(path.get<std::string>());
    if (!image) {
        logger().error("no image for layer", role, path.get<std::string>());
        return nullptr;
    }
    group.insert(image);
    button.renderer.parts[role] = image;
    return image;
}

double offset(const Widget& button, const WidgetOptions& call, const char* field) {
    return numberField(call.data, field).value_or(numberField(button.layoutData, field).value_or(0));
}

// A fill, lock fill, frame or glow: placed, measured (it gives the button its size) and the button
// placed again by its layout with that size.
ObjectPtr placeLayer(Widget& button, Group& group, const std::string& role, const WidgetOptions& call) {
    const auto image = replaceLayerImage(button, group, role, call);
    if (!image) return nullptr;
    button.renderer.w = image->width();
    button.renderer.h = image->height();
    image->x = offset(button, call, "imgOffsetX");
    image->y = offset(button, call, "imgOffsetY");
    pellux::renderer::placeWidget(button, call);
    if (const auto scale = numberField(call.data, "imgxscale")) image->xScale = *scale;
    if (const auto scale = numberField(call.data, "imgyscale")) image->yScale = *scale;
    if (const auto rotation = numberField(call.data, "imgrotation")) image->rotation = *rotation;
    return image;
}

// An icon: at the layout's `icnX`/`icnY`, else the call's offsets, else the fill's position.
ObjectPtr placeIcon(Widget& button, const std::string& role, const WidgetOptions& call) {
    const auto icon = replaceLayerImage(button, iconGroup(button), role, call);
    if (!icon) return nullptr;
    const auto fill = button.renderer.get("fillImg");
    const auto position = [&](const char* layoutField, const char* callField, double fillValue) {
        if (const auto own = numberField(button.layoutData, layoutField)) return *own;
        return numberField(call.data, callField).value_or(fillValue);
    };
    icon->x = position("icnX", "icnXOffset", fill ? fill->x : 0);
    icon->y = position("icnY", "icnYOffset", fill ? fill->y : 0);
    if (const auto scale = numberField(call.data, "icnxscale")) icon->xScale = *scale;
    if (const auto scale = numberField(call.data, "icnyscale")) icon->yScale = *scale;
    return icon;
}

void setShown(const Widget& button, const char* role, bool shown) {
    if (const auto object = button.renderer.get(role)) object->isVisible = shown;
}

void scaleTo(const ObjectPtr& target, double scale, transition::easing::Easing easing) {
    if (!alive(target)) return;
    transition::Params params;
    params.time = IconButtonRenderer::pressTime;
    params.easing = easing;
    params.to = {{transition::Property::xScale, scale}, {transition::Property::yScale, scale}};
    transition::to(target, std::move(params));
}

// The shrinking parts (centre group and text group) and, when it shows, the glow, to `scale`.
void pressFeedback(Widget& button, double scale, transition::easing::Easing easing) {
    scaleTo(getTransitionGrp(button), scale, easing);
    scaleTo(textGroup(button), scale, easing);
    if (const auto glow = button.renderer.get("glowImg"); glow && glow->isVisible) scaleTo(glow, scale, easing);
}

// Fades the glow to `alpha`, first ending the running fade together with its completion step.
void fadeGlow(Widget& button, double alpha, std::function<void()> onComplete) {
    const auto glow = button.renderer.get("glowImg");
    if (!glow) return;
    Value& state = button.renderer.state;
    if (const auto running = state.find("highlightTween"); running != state.end() && running->is_number_unsigned())
        transition::cancel(running->get<transition::TweenId>());
    transition::Params params;
    params.time = IconButtonRenderer::glowFadeTime;
    params.to = {{transition::Property::alpha, alpha}};
    params.onComplete = std::move(onComplete);
    state["highlightTween"] = transition::to(glow, std::move(params));
}

}  // namespace

platform::display::ObjectPtr getTransitionGrp(Widget& button) {
    if (const auto group = centerGroup(button)) return group;
    return button.shared_from_this();
}

std::shared_ptr<Group> getTextGrp(Widget& button) {
    if (!centerGroup(button)) return std::static_pointer_cast<Group>(button.shared_from_this());
    if (const auto group = textGroup(button)) return group;
    auto group = Group::create(&button);
    button.renderer.parts["textGroup"] = group;
    return group;
}

bool buttonLocked(const Widget& button) { return button.renderer.state.value("buttonLocked", false); }

void IconButtonRenderer::init(Widget& button, WidgetOptions& options) const {
    button.renderer = {};
    button.renderer.state["buttonLocked"] = false;
    button.layoutData = pellux::renderer::readLayout(options);
    pellux::renderer::sizeByPartsOrLayout(button);
    pellux::renderer::placeWidget(button, options);
    update(button, options);
}

void IconButtonRenderer::update(Widget& button, const WidgetOptions& call) const {
    if (call.has("fillImg")) placeLayer(button, ensureCenterGroup(button), "fillImg", call);
    if (call.has("lockImg") && button.renderer.get("fillImg")) {
        if (const auto lockFill = placeLayer(button, ensureCenterGroup(button), "lockImg", call))
            lockFill->isVisible = false;
    }
    if (call.has("borderImg")) {
        ensureCenterGroup(button);
        placeLayer(button, button, "borderImg", call);
    }
    if (call.has("activeIcn")) placeIcon(button, "activeIcn", call);
    if (call.has("inactiveIcn")) {
        if (const auto icon = placeIcon(button, "inactiveIcn", call)) icon->isVisible = false;
    }
    if (call.has("glowImg")) {
        if (const auto glow = placeLayer(button, button, "glowImg", call)) glow->isVisible = false;
    }
    if (const auto text = textGroup(button)) text->toFront();
    pellux::renderer::applyVisibility(button, call);
}

bool IconButtonRenderer::activateBtn(Widget& button, const WidgetOptions& options) const {
    if (options.has("transitionDisabled")) return true;
    const double scale = options.number("pressedScale", defaultPressedScale);
    button.renderer.state["defaultScale"] = scale;
    if (!buttonLocked(button)) pressFeedback(button, scale, transition::easing::linear);
    return true;
}

bool IconButtonRenderer::inActivateBtn(Widget& button, const WidgetOptions&) const {
    pressFeedback(button, 1, transition::easing::outQuad);
    return true;
}

bool IconButtonRenderer::lock(Widget& button) const {
    setShown(button, "inactiveIcn", true);
    setShown(button, "activeIcn", false);
    if (button.renderer.get("lockImg") && button.renderer.get("fillImg")) {
        setShown(button, "lockImg", true);
        setShown(button, "fillImg", false);
    }
    button.renderer.state["buttonLocked"] = true;
    return true;
}

bool IconButtonRenderer::unlock(Widget& button) const {
    setShown(button, "activeIcn", true);
    setShown(button, "inactiveIcn", false);
    if (button.renderer.get("lockImg") && button.renderer.get("fillImg")) {
        setShown(button, "fillImg", true);
        setShown(button, "lockImg", false);
    }
    button.renderer.state["buttonLocked"] = false;
    return true;
}

bool IconButtonRenderer::highLightOn(Widget& button) const {
    if (const auto glow = button.renderer.get("glowImg")) glow->isVisible = true;
    fadeGlow(button, 1, nullptr);
    return true;
}

bool IconButtonRenderer::highLightOff(Widget& button) const {
    const std::weak_ptr<platform::display::DisplayObject> glow = button.renderer.get("glowImg");
    fadeGlow(button, 0, [glow] {
        if (const auto object = glow.lock()) object->isVisible = false;
    });
    return true;
}

}  // namespace ui::renderer
