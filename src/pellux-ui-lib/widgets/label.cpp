#include "pellux-ui-lib/widgets/label.h"

#include "pellux-ui-lib/common/locatest.h"
#include "pellux-ui-lib/renderer/rendering.h"

namespace pellux::widgets {

using renderer::numberField;

const LabelRenderer labelRenderer;

namespace {

// The label reports the layout data's size where it has one, else the text's.
void sizeByEntryOr(Widget& label, const Value& entry, const std::shared_ptr<renderer::FixedText>& text) {
    const auto width = numberField(entry, "width");
    const auto height = numberField(entry, "height");
    renderer::sizeByText(label, text);
    if (width) label.widthFunction = [width] { return width; };
    if (height) label.heightFunction = [height] { return height; };
}

}  // namespace

void LabelRenderer::init(Widget& widget, WidgetOptions& options) const {
    const auto text = renderer::makeText(widget, options);
    text->x = text->y = 0;
    widget.renderer.parts["txt"] = text;
    sizeByEntryOr(widget, renderer::readLayout(options, false), text);
    update(widget, options);
}

void LabelRenderer::update(Widget& widget, const WidgetOptions& call) const {
    WidgetOptions& creation = *widget.initOptions;
    if (call.has("layout")) creation.data["layout"] = call.data["layout"];
    const auto text = renderer::textPart(widget, "txt");
    if (!text) return;
    if (renderer::carriesText(call)) {
        const common::LocaTestPass pass(call.data, renderer::textOf(call));
        text->changeText(pass.text());
        text->x = text->y = 0;
        renderer::placeWidget(widget, call);
        const Value anchor = renderer::textAlignment(widget, call);
        widget.x += call.number("labelOffsetX");
        widget.y += call.number("labelOffsetY");
        renderer::alignInWidget(widget, *text, anchor);
        sizeByEntryOr(widget, widget.layoutData, text);
    }
    if (call.has("txtColor")) renderer::applyTextColor(*text, call.data["txtColor"]);
    renderer::applyIterationOffset(widget, call);
    renderer::applyVisibility(widget, call);
}

WidgetPtr createLabel(OptionsPtr options) {
    if (!options) options = std::make_shared<WidgetOptions>();
    if (!options->data.is_object()) options->data = Value::object();
    if (!options->data.contains("txt") || options->data["txt"].is_null()) options->data["txt"] = "";
    return Widgets::getInstance().createWidget(std::move(options), labelRenderer);
}

}  // namespace pellux::widgets
