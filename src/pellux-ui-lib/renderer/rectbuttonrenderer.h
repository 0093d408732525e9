// A button drawn as one rectangle of the options' (else the entry's) size, centred on the
// button, which stands at the options' (else the entry's raw) x and y. Without a `color` the
// rectangle is an invisible touch area. A press shrinks the button unless created with `noAnim`.
#pragma once

#include "pellux-ui-lib/renderer/renderer.h"

namespace pellux::renderer {

class RectButtonRenderer : public Renderer {
public:
    // Without a width and a height it logs and draws nothing.
    void init(Widget& widget, WidgetOptions& options) const override;
    // Sets only `isVisible` and `alpha`.
    void update(Widget& widget, const WidgetOptions& call) const override;
    bool activateBtn(Widget& widget, const WidgetOptions& options) const override;
    bool inActivateBtn(Widget& widget, const WidgetOptions& options) const override;
};

extern const RectButtonRenderer rectbuttonrenderer;

}  // namespace pellux::renderer
