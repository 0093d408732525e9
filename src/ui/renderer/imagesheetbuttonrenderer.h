// Tab and wide buttons from slices of one sprite sheet: a main layer of up to three slices (left
// cap, centre, right cap) and three overlays of the same form (basic; highlight, which pulses;
// active, which highlighting fades in), drawn through one image group bound to the centre image's
// sheet; a label with a black shadow copy, its font stepped down until it fits the width limit;
// an optional icon and text icon. Locking hides the highlight and active overlays.
#pragma once

#include "ui/renderer/overlaybuttonrenderer.h"

namespace ui::renderer {

class ImageSheetButtonRenderer : public OverlayButtonRenderer {
public:
    ImageSheetButtonRenderer();
    void init(pellux::widgets::Widget& button, pellux::widgets::WidgetOptions& options) const override;
    void update(pellux::widgets::Widget& button, const pellux::widgets::WidgetOptions& call) const override;

protected:
    Parts partsOf(const pellux::widgets::Widget& button, const ButtonOverlay& overlay) const override;
    void overlayFeedback(pellux::widgets::Widget& button, bool pressing, double scale) const override;
};

extern const ImageSheetButtonRenderer imagesheetbuttonrenderer;

}  // namespace ui::renderer
