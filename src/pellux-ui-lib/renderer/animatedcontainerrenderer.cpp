/*
 * Keeps one animated object per widget in widget.renderer and lets the widget's size follow that
 * object's sprite. init clears the parts, installs the size functions and hands over to update,
 * which swaps the object; the remaining methods forward to it and answer true even when there is
 * none.
 */
#include "pellux-ui-lib/renderer/animatedcontainerrenderer.h"

#include "pellux-ui-lib/common/assets.h"
#include "pellux-ui-lib/renderer/rendering.h"

namespace pellux::renderer {

const AnimatedContainerRenderer animatedcontainerrenderer;

void AnimatedContainerRenderer::init(Widget& widget, WidgetOptions& options) const {
    widget.renderer = {};
    // The size functions read w and h through this pointer at call time, so later updates show
    // without reinstalling them. The widget must stay at its address while they are in use.
    const auto* parts = &widget.renderer;
    widget.widthFunction = [parts] { return parts->w; };
    widget.heightFunction = [parts] { return parts->h; };
    update(widget, options);
}

void AnimatedContainerRenderer::update(Widget& widget, const WidgetOptions& call) const {
    const bool sheetAnimation = call.has("anim");
    // A call without either field leaves the current object and the widget's place alone. If both
    // are present, anim wins.
    if (!sheetAnimation && !call.has("frameAnim")) return;
    if (widget.renderer.anim) widget.renderer.anim->destroy();
    widget.renderer.anim = nullptr;
    auto& assets = common::Assets::getInstance();
    std::shared_ptr<common::AnimationObject> object;
    if (sheetAnimation)
        object = assets.getAnimation(stringField(call.data, "anim"));
    else
        object = assets.getFrameAnimation(stringField(call.data, "frameAnim"));
    // The old object is already gone here, so a failed load leaves the widget empty with its
    // former w and h.
    if (!object) return;
    widget.renderer.anim = object;
    const auto& group = object->getDisplayGroup();
    widget.insert(group);
    group->x = 0;
    group->y = 0;
    // Set before placeWidget, so that the size functions already report the new sprite's size
    // during placement.
    widget.renderer.w = object->getSprite()->contentWidth();
    widget.renderer.h = object->getSprite()->contentHeight();
    placeWidget(widget, call, false);
}

bool AnimatedContainerRenderer::switchAnimation(Widget& widget, const std::string& name,
                                                const std::function<void()>& onDone) const {
    // Without an object onDone is not called, so a caller must not wait for it.
    if (widget.renderer.anim) widget.renderer.anim->switchAnimation(name, onDone);
    return true;
}

bool AnimatedContainerRenderer::stopAnimation(Widget& widget) const {
    if (widget.renderer.anim) widget.renderer.anim->stopAnimation();
    return true;
}

bool AnimatedContainerRenderer::toFront(Widget& widget) const {
    if (widget.renderer.anim) widget.renderer.anim->getDisplayGroup()->toFront();
    return true;
}

}  // namespace pellux::renderer
