/*
 * Builds a label from one or two text parts that share a layout box. Creation makes the parts,
 * fixes the widget's size functions, places the widget and then runs the ordinary update, so first
 * showing and later calls follow one path. The parts are found again by their names, txt and txt2.
 */
#include "ui/renderer/textfieldlabelrenderer.h"

#include "pellux-ui-lib/renderer/rendering.h"

namespace ui::renderer {

const TextfieldLabelRenderer textfieldlabelrenderer(true);
const TextfieldLabelRenderer textfieldlabelrenderernoshadow(false);

namespace {

using namespace pellux::renderer;
using platform::display::ReferencePoint;

// The text's centre at `x`, `y` of the label.
void centreAt(FixedText& text, double x, double y) {
    text.setReferencePoint(ReferencePoint::Center);
    text.x = x;
    text.y = y;
}

}  // namespace

void TextfieldLabelRenderer::init(pellux::widgets::Widget& label, pellux::widgets::WidgetOptions& options) const {
    label.layoutData = readLayout(options);
    const auto width = numberField(label.layoutData, "width");
    const auto height = numberField(label.layoutData, "height");
    if (shadowed_) label.renderer.parts["txt2"] = makeText(label, options, width, height);
    label.renderer.parts["txt"] = makeText(label, options, width, height);
    // The label reports the size of its layout box, whatever the length of the text in it.
    label.widthFunction = [width] { return width; };
    label.heightFunction = [height] { return height; };
    placeWidget(label, pellux::widgets::WidgetOptions{}, false);
    update(label, options);
}

void TextfieldLabelRenderer::update(pellux::widgets::Widget& label, const pellux::widgets::WidgetOptions& call) const {
    const auto text = textPart(label, "txt");
    if (!text) return;
    // A call without text leaves both strings and their positions as they are.
    if (carriesText(call)) {
        text->changeText(textOf(call));
        centreAt(*text, 0, 0);
    }
    if (const auto shadow = textPart(label, "txt2")) {
        if (carriesText(call)) {
            shadow->changeText(textOf(call));
            centreAt(*shadow, 1, 1);
        }
        // The shadow is made from the same options as the text, so its black is set here and a
        // txtColor in the call reaches only the text.
        applyTextColor(*shadow, {{"r", 0}, {"g", 0}, {"b", 0}});
        shadow->alpha = call.number("shadowAlpha", 1);
    }
    if (call.has("txtColor")) applyTextColor(*text, call.data["txtColor"]);
    applyVisibility(label, call);
}

}  // namespace ui::renderer
