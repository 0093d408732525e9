// A button drawn as an animated object (as the animated container shows one) that plays
// "activateAnim" when a press begins and "inactivateAnim" when it ends.
#pragma once

#include "pellux-ui-lib/renderer/animatedcontainerrenderer.h"

namespace pellux::renderer {

class AnimatedButtonRenderer : public AnimatedContainerRenderer {
public:
    bool activateBtn(Widget& widget, const WidgetOptions& options) const override;
    bool inActivateBtn(Widget& widget, const WidgetOptions& options) const override;
    // A button's animation is not paused from outside.
    bool stopAnimation(Widget&) const override { return false; }
};

extern const AnimatedButtonRenderer animatedbuttonrenderer;

}  // namespace pellux::renderer
