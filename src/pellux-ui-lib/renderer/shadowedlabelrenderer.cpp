/*
 * Keeps two text parts in step, the shadow being written from the same call as the label. Creation
 * makes both and sizes the widget by the label, because placing and aligning in the update depend
 * on that size.
 */
#include "pellux-ui-lib/renderer/shadowedlabelrenderer.h"

#include "pellux-ui-lib/renderer/rendering.h"
#include "qvlib/display/colors.h"

namespace pellux::renderer {

const ShadowedLabelRenderer shadowedlabelrenderer;

void ShadowedLabelRenderer::init(Widget& widget, WidgetOptions& options) const {
    // Created first so that the shadow lies under the label.
    widget.renderer.parts["txt2"] = makeText(widget, options);
    const auto text = makeText(widget, options);
    widget.renderer.parts["txt"] = text;
    sizeByText(widget, text, 0);
    update(widget, options);
}

void ShadowedLabelRenderer::update(Widget& widget, const WidgetOptions& call) const {
    WidgetOptions& creation = *widget.initOptions;
    // placeWidget reads the creation options, so a new layout is stored there; it takes effect
    // with a call that carries text.
    if (call.has("layout")) creation.data["layout"] = call.data["layout"];
    const auto text = textPart(widget, "txt");
    const auto shadow = textPart(widget, "txt2");
    if (!text || !shadow) return;
    if (carriesText(call)) {
        text->changeText(textOf(call));
        text->x = text->y = 0;
        placeWidget(widget, call);
        alignInWidget(widget, *text, textAlignment(widget, call));
        shadow->changeText(textOf(call));
        shadow->x = text->x + 1;
        shadow->y = text->y + 1;
        // `bgcolor` colours the shadow text, which is black without it.
        if (call.has("bgcolor")) qvlib::display::setFillColor(*shadow, call.data["bgcolor"]);
        else qvlib::display::setTextColor(*shadow, 0, 0, 0);
        shadow->alpha = call.number("shadowAlpha", 1);
        // Set after placing, so the first text is aligned without the extra point; a text 80 wide
        // then reports 81.
        sizeByText(widget, text, 1);
    }
    if (call.has("txtColor")) applyTextColor(*text, call.data["txtColor"]);
    applyVisibility(widget, call);
}

}  // namespace pellux::renderer
