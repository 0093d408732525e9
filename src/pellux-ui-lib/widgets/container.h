// Containers: widgets that hold other widgets and optionally one image, placed by their layout
// entry, in rows or grids when iterated.
#pragma once

#include "pellux-ui-lib/renderer/renderer.h"
#include "pellux-ui-lib/widgets/widget.h"

namespace pellux::widgets {

// The container's own renderer: one optional image (role `img`).
class ContainerRenderer : public renderer::Renderer {
public:
    void init(Widget& widget, WidgetOptions& options) const override;
    void update(Widget& widget, const WidgetOptions& call) const override;
    // Brings the image to the front of the container.
    bool toFront(Widget& widget) const override;
};

extern const ContainerRenderer containerRenderer;

WidgetPtr createContainer(OptionsPtr options);

}  // namespace pellux::widgets
