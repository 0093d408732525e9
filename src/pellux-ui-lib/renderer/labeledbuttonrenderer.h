// A button of a label over an optional face image and icon, with an optional shadow text and a
// small image beside the label. Until it has an image it stands at its entry's raw x and y with
// the entry's size; an image sizes it and places it by the entry's anchor, an icon sizes it
// anew. A press shrinks the option `animationTarget` (else the button) to 0.95.
#pragma once

#include "pellux-ui-lib/renderer/renderer.h"
#include "qvlib/value.h"

namespace pellux::renderer {

class LabeledButtonRenderer : public Renderer {
public:
    static constexpr double shadowOffset = 2;
    static constexpr double textIconGap = 5;

    void init(Widget& widget, WidgetOptions& options) const override;
    void update(Widget& widget, const WidgetOptions& call) const override;
    bool activateBtn(Widget& widget, const WidgetOptions& options) const override;
    bool inActivateBtn(Widget& widget, const WidgetOptions& options) const override;
};

extern const LabeledButtonRenderer labeledbuttonrenderer;

// The shadow colour of the options' `shadowColor`: a colour record {r, g, b} or a list of three
// numbers; 50, 50, 50 when absent.
Value shadowColor(const Value& option);

}  // namespace pellux::renderer
