// A button of state images: the inactive image (which gives the size), the active image shown
// while pressed or highlighted, an optional lock image, and an icon above them. The state hooks
// change visibility only, and none while the button is highlighted.
#pragma once

#include "pellux-ui-lib/renderer/renderer.h"

namespace pellux::renderer {

class ImageButtonRenderer : public Renderer {
public:
    void init(Widget& widget, WidgetOptions& options) const override;
    void update(Widget& widget, const WidgetOptions& call) const override;
    bool activateBtn(Widget& widget, const WidgetOptions& options) const override;
    bool inActivateBtn(Widget& widget, const WidgetOptions& options) const override;
    bool lock(Widget& widget) const override;
    bool unlock(Widget& widget) const override;
    bool highLightOn(Widget& widget) const override;
    bool highLightOff(Widget& widget) const override;
};

extern const ImageButtonRenderer imagebuttonrenderer;

}  // namespace pellux::renderer
