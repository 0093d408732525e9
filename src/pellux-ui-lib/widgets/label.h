// Text labels: one line of text anchored inside the label's box by `txtAlign`, placed by the
// layout entry at every text update.
#pragma once

#include "pellux-ui-lib/renderer/renderer.h"
#include "pellux-ui-lib/widgets/widget.h"

namespace pellux::widgets {

// The label's own renderer: one text (role `txt`).
class LabelRenderer : public renderer::Renderer {
public:
    void init(Widget& widget, WidgetOptions& options) const override;
    void update(Widget& widget, const WidgetOptions& call) const override;
};

extern const LabelRenderer labelRenderer;

// Sets `txt` to "" when the options have none.
WidgetPtr createLabel(OptionsPtr options);
inline WidgetPtr createLabeledIcon(OptionsPtr options) { return createLabel(std::move(options)); }

}  // namespace pellux::widgets
