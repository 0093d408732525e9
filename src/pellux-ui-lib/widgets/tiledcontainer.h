// The tiled container: a panel of a given height built from a top tile, as many middle tiles as
// the gap needs and a bottom tile brought to the front over the last middle one.
#pragma once

#include "pellux-ui-lib/renderer/renderer.h"
#include "pellux-ui-lib/widgets/widget.h"

namespace pellux::widgets {

// The panel's own renderer: tiles in the parts "tileTop", "tileMiddle1" ... and "tileBottom".
class TiledContainerRenderer : public renderer::Renderer {
public:
    void init(Widget& widget, WidgetOptions& options) const override;
    // Rebuilds the tiles; fields the call lacks come from the creation options.
    void update(Widget& widget, const WidgetOptions& call) const override;
};

extern const TiledContainerRenderer tiledContainerRenderer;

// Options: `tileTop`, `tileMiddle`, `tileBottom` (image paths), `height`, `fillColor`,
// `iterationIndex`, `ret`, `layout`, `parent`.
WidgetPtr createTiledContainer(OptionsPtr options);

}  // namespace pellux::widgets
