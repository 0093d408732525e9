/*
 * Lays text out whenever its content, font size or box changes, and draws the stored layout.
 * Rendering does no layout, so a setter that alters an input must call relayout.
 */
#include "platform/display/text.h"

#include "platform/display/shapes.h"

namespace platform::display {

Text::Text(const TextOptions& options)
    : DisplayObject(ReferencePoint::Center),
      text_(options.text),
      font_(options.font),
      fontSize_(options.fontSize > 0 ? options.fontSize : 12),
      boxWidth_(options.width > 0 ? options.width : 0),
      boxHeight_(options.height > 0 ? options.height : 0),
      align_(options.align) {
    relayout();
}

// The box is placed about the reference point, so the reference point stays in place.
void Text::relayout() {
    // The box height is not passed: it changes height() and so the placing, not the wrapping.
    layout_ = draw::layoutText(font_, fontSize_, text_, boxWidth_, align_);
}

void Text::setText(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    relayout();
}

void Text::setFontSize(double size) {
    // A size of zero or less is ignored and the old one kept.
    if (size <= 0) return;
    fontSize_ = size;
    relayout();
}

void Text::setSize(double width, double height) {
    boxWidth_ = width > 0 ? width : 0;
    boxHeight_ = height > 0 ? height : 0;
    relayout();
}

void Text::render(draw::Backend& backend, const Affine& toPixels, float opacity) const {
    const Bounds box = localBounds();
    backend.text(toPixels, layout_, {box.xMin, box.yMin}, faded(fill, opacity));
}

std::shared_ptr<Text> newText(Group* parent, const TextOptions& options) {
    auto text = std::make_shared<Text>(options);
    // The constructor has already laid the text out, so width() is known: left 10 and width 50
    // give x 35.
    text->x = options.left + text->width() / 2;
    text->y = options.top + text->height() / 2;
    return adopt(parent, text);
}

}  // namespace platform::display
