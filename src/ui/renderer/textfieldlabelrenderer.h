// The game's boxed label renderers: a multi-line text wrapped in its layout entry's box, placed
// once at creation and centred on the label's origin; the shadowed one draws a black copy 1 point
// right of and below the text. Kept apart from the toolkit's renderer of the same name.
#pragma once

#include "pellux-ui-lib/renderer/renderer.h"
#include "pellux-ui-lib/widgets/widget.h"

namespace ui::renderer {

class TextfieldLabelRenderer : public pellux::renderer::Renderer {
public:
    explicit TextfieldLabelRenderer(bool shadowed) : shadowed_(shadowed) {}

    void init(pellux::widgets::Widget& label, pellux::widgets::WidgetOptions& options) const override;
    // Text (and shadow text), the shadow's alpha (`shadowAlpha`, else 1, on every update), the
    // text colour and visibility; never the position.
    void update(pellux::widgets::Widget& label, const pellux::widgets::WidgetOptions& call) const override;

private:
    bool shadowed_;
};

extern const TextfieldLabelRenderer textfieldlabelrenderer;
extern const TextfieldLabelRenderer textfieldlabelrenderernoshadow;

}  // namespace ui::renderer
