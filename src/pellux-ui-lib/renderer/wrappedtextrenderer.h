// Draws a label as one boxed text of its layout entry's size (read against the screen); the
// widget takes the entry's size, else the text's.
#pragma once

#include "pellux-ui-lib/renderer/renderer.h"

namespace pellux::renderer {

class WrappedTextRenderer : public Renderer {
public:
    void init(Widget& widget, WidgetOptions& options) const override;
    void update(Widget& widget, const WidgetOptions& call) const override;
};

extern const WrappedTextRenderer wrappedtextrenderer;

}  // namespace pellux::renderer
