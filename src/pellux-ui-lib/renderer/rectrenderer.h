// Draws a container as one rectangle of the options' (or the entry's) size, optionally with
// rounded corners, a fill and a border; `x`/`y` both offset the rectangle and place the widget.
#pragma once

#include "pellux-ui-lib/renderer/renderer.h"

namespace pellux::renderer {

class RectRenderer : public Renderer {
public:
    void init(Widget& widget, WidgetOptions& options) const override;
    void update(Widget& widget, const WidgetOptions& call) const override;
};

extern const RectRenderer rectrenderer;

}  // namespace pellux::renderer
