// Draws a label as one line of text with a copy one point right of and below it (the shadow).
// After the first text update the widget reports the text's size plus one point.
#pragma once

#include "pellux-ui-lib/renderer/renderer.h"

namespace pellux::renderer {

class ShadowedLabelRenderer : public Renderer {
public:
    void init(Widget& widget, WidgetOptions& options) const override;
    void update(Widget& widget, const WidgetOptions& call) const override;
};

extern const ShadowedLabelRenderer shadowedlabelrenderer;

}  // namespace pellux::renderer
