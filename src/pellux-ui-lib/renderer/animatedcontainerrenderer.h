// Shows an animated object inside a widget: an update that brings `anim` (an animation
// descriptor's module path) or `frameAnim` (a frame descriptor's) destroys the old object, puts
// the new one's group at the widget's centre, sizes the widget by its sprite and places it by the
// creation layout. Switching, pausing and bringing to the front pass on to the object.
#pragma once

#include "pellux-ui-lib/renderer/renderer.h"

namespace pellux::renderer {

class AnimatedContainerRenderer : public Renderer {
public:
    void init(Widget& widget, WidgetOptions& options) const override;
    void update(Widget& widget, const WidgetOptions& call) const override;
    bool switchAnimation(Widget& widget, const std::string& name, const std::function<void()>& onDone) const override;
    bool stopAnimation(Widget& widget) const override;
    bool toFront(Widget& widget) const override;
};

extern const AnimatedContainerRenderer animatedcontainerrenderer;

}  // namespace pellux::renderer
