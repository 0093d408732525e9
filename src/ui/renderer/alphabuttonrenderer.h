// The labeled button's layers with another press: the button fades to alpha 0.6 and shrinks from
// its rest scale (`defaultScale`, 1) by its press scale (`scale`, 0.95); it can pulse its alpha.
#pragma once

#include "ui/renderer/labeledbuttonrenderer.h"

namespace ui::renderer {

class AlphaButtonRenderer : public LabeledButtonRenderer {
public:
    static constexpr double pressedAlpha = 0.6;
    static constexpr double pulseStepTime = 1000;

    bool activateBtn(pellux::widgets::Widget& button, const pellux::widgets::WidgetOptions& options) const override;
    bool inActivateBtn(pellux::widgets::Widget& button, const pellux::widgets::WidgetOptions& options) const override;
    bool pulsingOn(pellux::widgets::Widget& button) const override;
    bool pulsingOff(pellux::widgets::Widget& button) const override;

protected:
    bool labelFollowsOptions() const override { return false; }
};

extern const AlphaButtonRenderer alphabuttonrenderer;

}  // namespace ui::renderer
