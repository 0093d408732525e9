// Covers a widget's layout area with a grid of copies of one image (`img`); with `ret` the
// widget consumes its touches.
#pragma once

#include "pellux-ui-lib/renderer/renderer.h"

namespace pellux::renderer {

class TiledContainerRenderer : public Renderer {
public:
    void init(Widget& widget, WidgetOptions& options) const override;
    // Only a call with `img` redraws.
    void update(Widget& widget, const WidgetOptions& call) const override;
    // Brings the widget to the front of its parent.
    bool toFront(Widget& widget) const override;
};

extern const TiledContainerRenderer tiledcontainerrenderer;

}  // namespace pellux::renderer
