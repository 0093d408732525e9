/*
 * Shows a label as one text part, `txt`, kept in the widget's renderer. init stores the layout
 * entry, builds the part and then hands the creation options to update, so creation and later
 * changes share one path. update changes the text and its colour only when the call carries them,
 * and does nothing once the part is gone.
 */
#include "pellux-ui-lib/renderer/textfieldlabelrenderer.h"

#include "pellux-ui-lib/common/locatest.h"
#include "pellux-ui-lib/renderer/rendering.h"

namespace pellux::renderer {

const TextfieldLabelRenderer textfieldlabelrenderer;

void TextfieldLabelRenderer::init(Widget& widget, WidgetOptions& options) const {
    widget.layoutData = readLayout(options);
    // An entry without a size gets a single line of natural size.
    widget.renderer.parts["txt"] = makeText(widget, options, numberField(widget.layoutData, "width"),
                                            numberField(widget.layoutData, "height"));
    // Read on each request, so a changed entry shows in the reported size.
    const Value* layoutData = &widget.layoutData;
    widget.widthFunction = [layoutData] { return numberField(*layoutData, "width"); };
    widget.heightFunction = [layoutData] { return numberField(*layoutData, "height"); };
    placeWidget(widget, WidgetOptions{}, false);
    update(widget, options);
}

void TextfieldLabelRenderer::update(Widget& widget, const WidgetOptions& call) const {
    const auto text = textPart(widget, "txt");
    if (!text) return;
    if (carriesText(call)) {
        const common::LocaTestPass pass(call.data, textOf(call));
        text->changeText(pass.text());
        text->x = text->y = 0;
        // Taken from the creation options; a `txtAlign` in a later call has no effect.
        text->align = stringField(widget.initOptions->data, "txtAlign");
        if (!call.has("noUpdateLayout")) placeWidget(widget, call);
    }
    if (call.has("txtColor")) applyTextColor(*text, call.data["txtColor"]);
    applyIterationOffset(widget, call);
    applyVisibility(widget, call);
}

}  // namespace pellux::renderer
