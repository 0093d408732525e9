// Buttons of one image with an optional icon on it, one label without shadow and an optional
// text icon beside the label. A press shrinks the button to 0.95 of the scale it has when pressed;
// the toolkit's button dims it while locked.
#pragma once

#include "pellux-ui-lib/renderer/renderer.h"
#include "pellux-ui-lib/widgets/widget.h"

namespace ui::renderer {

class LabeledButtonRenderer : public pellux::renderer::Renderer {
public:
    void init(pellux::widgets::Widget& button, pellux::widgets::WidgetOptions& options) const override;
    void update(pellux::widgets::Widget& button, const pellux::widgets::WidgetOptions& call) const override;
    bool activateBtn(pellux::widgets::Widget& button, const pellux::widgets::WidgetOptions& options) const override;
    bool inActivateBtn(pellux::widgets::Widget& button, const pellux::widgets::WidgetOptions& options) const override;

protected:
    // Whether the creation options' `textX`/`textY` place the label when the layout has none.
    virtual bool labelFollowsOptions() const { return true; }
};

extern const LabeledButtonRenderer labeledbuttonrenderer;

}  // namespace ui::renderer
