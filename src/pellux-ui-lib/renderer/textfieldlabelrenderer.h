// Draws a label as one boxed multi-line text of its layout entry's size; the widget reports the
// entry's size.
#pragma once

#include "pellux-ui-lib/renderer/renderer.h"

namespace pellux::renderer {

class TextfieldLabelRenderer : public Renderer {
public:
    void init(Widget& widget, WidgetOptions& options) const override;
    void update(Widget& widget, const WidgetOptions& call) const override;
};

extern const TextfieldLabelRenderer textfieldlabelrenderer;

}  // namespace pellux::renderer
