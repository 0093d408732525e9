// Three-slice buttons from separate images: a centre slice with left and right caps, three
// overlay groups of up to three slices over it (basic; highlight, which pulses; active, which
// highlighting fades in), a label with a black shadow copy stepped down to a width limit, an
// optional icon and text icon. With `autoScaleForText` the slices stretch to the label. A press
// shrinks the button, or with `overlayBtn` only the highlight group, the label and the icon.
#pragma once

#include "pellux-ui-lib/renderer/renderer.h"
#include "pellux-ui-lib/widgets/widget.h"

namespace ui::renderer {

class SlicedButtonRenderer : public pellux::renderer::Renderer {
public:
    static constexpr double highlightFadeTime = 500;
    static constexpr double pulseStepTime = 1000;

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

extern const SlicedButtonRenderer slicedbuttonrenderer;

}  // namespace ui::renderer
