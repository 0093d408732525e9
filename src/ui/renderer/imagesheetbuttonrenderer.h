// Tab and wide buttons from slices of one sprite sheet: a main layer of up to three slices (left
// cap, centre, right cap) and three overlays of the same form (basic; highlight, which pulses;
// active, which highlighting fades in), drawn through one image group bound to the centre image's
// sheet; a label with a black shadow copy, its font stepped down until it fits the width limit;
// an optional icon and text icon. Locking hides the highlight and active overlays.
#pragma once

#include "pellux-ui-lib/renderer/renderer.h"
#include "pellux-ui-lib/widgets/widget.h"

namespace ui::renderer {

class ImageSheetButtonRenderer : public pellux::renderer::Renderer {
public:
    static constexpr double highlightFadeTime = 100;
    static constexpr double pulseStepTime = 750;

    void init(pellux::widgets::Widget& button, pellux::widgets::WidgetOptions& options) const override;
    void update(pellux::widgets::Widget& button, const pellux::widgets::WidgetOptions& call) const override;
    bool activateBtn(pellux::widgets::Widget& button, const pellux::widgets::WidgetOptions& options) const override;
    bool inActivateBtn(pellux::widgets::Widget& button, const pellux::widgets::WidgetOptions& options) const override;
    bool lock(pellux::widgets::Widget& button) const override;
    bool unlock(pellux::widgets::Widget& button) const override;
    bool highLightOn(pellux::widgets::Widget& button) const override;
    bool highLightOff(pellux::widgets::Widget& button) const override;
    bool pulsingOn(pellux::widgets::Widget& button) const override;
    bool pulsingOff(pellux::widgets::Widget& button) const override;
};

extern const ImageSheetButtonRenderer imagesheetbuttonrenderer;

}  // namespace ui::renderer
