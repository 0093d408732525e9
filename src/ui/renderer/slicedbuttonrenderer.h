// Three-slice buttons from separate images: a centre slice with left and right caps, three
// overlay groups of up to three slices over it (basic; highlight, which pulses; active, which
// highlighting fades in), a label with a black shadow copy stepped down to a width limit, an
// optional icon and text icon. With `autoScaleForText` the slices stretch to the label. A press
// shrinks the button, or with `overlayBtn` only the highlight group, the label and the icon.
#pragma once

#include "ui/renderer/overlaybuttonrenderer.h"

namespace ui::renderer {

class SlicedButtonRenderer : public OverlayButtonRenderer {
public:
    SlicedButtonRenderer();
    void init(pellux::widgets::Widget& button, pellux::widgets::WidgetOptions& options) const override;
    void update(pellux::widgets::Widget& button, const pellux::widgets::WidgetOptions& call) const override;

protected:
    Parts partsOf(const pellux::widgets::Widget& button, const ButtonOverlay& overlay) const override;
    void overlayFeedback(pellux::widgets::Widget& button, bool pressing, double scale) const override;
};

extern const SlicedButtonRenderer slicedbuttonrenderer;

}  // namespace ui::renderer
