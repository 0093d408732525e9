/*
 * Keeps a label in one boxed text part, `txt`. init builds it from the layout entry and passes the
 * creation options to update, which replaces the text, places the widget and aligns the text
 * within it whenever a call carries text.
 */
#include "pellux-ui-lib/renderer/wrappedtextrenderer.h"

#include "pellux-ui-lib/renderer/rendering.h"

namespace pellux::renderer {

const WrappedTextRenderer wrappedtextrenderer;

namespace {

// The widget reports the layout data's size where it has one, else the text's.
void sizeByEntryOrText(Widget& widget, const std::shared_ptr<FixedText>& text) {
    // Weak, so the size functions do not keep a removed text alive; with the text gone and no size
    // in the entry they report none.
    std::weak_ptr<FixedText> weak = text;
    const Value* layoutData = &widget.layoutData;
    widget.widthFunction = [weak, layoutData]() -> std::optional<double> {
        if (const auto width = numberField(*layoutData, "width")) return width;
        if (const auto t = weak.lock()) return t->width();
        return std::nullopt;
    };
    widget.heightFunction = [weak, layoutData]() -> std::optional<double> {
        if (const auto height = numberField(*layoutData, "height")) return height;
        if (const auto t = weak.lock()) return t->height();
        return std::nullopt;
    };
}

}  // namespace

void WrappedTextRenderer::init(Widget& widget, WidgetOptions& options) const {
    const Value entry = readLayout(options, false);
    const auto text = makeText(widget, options, numberField(entry, "width"), numberField(entry, "height"));
    widget.renderer.parts["txt"] = text;
    // Holds until an update with text installs the entry-or-text size.
    sizeByText(widget, text);
    update(widget, options);
}

void WrappedTextRenderer::update(Widget& widget, const WidgetOptions& call) const {
    const auto text = textPart(widget, "txt");
    if (!text) return;
    if (carriesText(call)) {
        text->changeText(textOf(call));
        text->x = text->y = 0;
        placeWidget(widget, call);
        alignInWidget(widget, *text, textAlignment(widget, call));
        // Set last, so on the first update with text, placing and aligning still run with the size
        // functions from init.
        sizeByEntryOrText(widget, text);
    }
    if (call.has("txtColor")) applyTextColor(*text, call.data["txtColor"]);
    applyVisibility(widget, call);
}

}  // namespace pellux::renderer
