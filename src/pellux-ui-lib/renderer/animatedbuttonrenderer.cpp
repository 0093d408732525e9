/*
 * Passes the start and end of a press to the inherited switchAnimation without a completion
 * callback; both answer true even when no animated object exists.
 */
#include "pellux-ui-lib/renderer/animatedbuttonrenderer.h"

namespace pellux::renderer {

const AnimatedButtonRenderer animatedbuttonrenderer;

bool AnimatedButtonRenderer::activateBtn(Widget& widget, const WidgetOptions&) const {
    return switchAnimation(widget, "activateAnim", nullptr);
}

bool AnimatedButtonRenderer::inActivateBtn(Widget& widget, const WidgetOptions&) const {
    return switchAnimation(widget, "inactivateAnim", nullptr);
}

}  // namespace pellux::renderer
