// Draws a label's text broken into lines inside the box of its layout entry: cut words, shrinking
// to fit, horizontal and vertical alignment, shadow copies and a debug box. The widget reports
// the box. The lines and the size come from the shared text-fit cache.
#pragma once

#include "pellux-ui-lib/renderer/renderer.h"

namespace pellux::renderer {

class TextfieldLabelRenderer2 : public Renderer {
public:
    // A box without a positive width and height throws widgets::WidgetError.
    void init(Widget& widget, WidgetOptions& options) const override;
    void update(Widget& widget, const WidgetOptions& call) const override;
};

extern const TextfieldLabelRenderer2 textfieldlabelrenderer2;

}  // namespace pellux::renderer
