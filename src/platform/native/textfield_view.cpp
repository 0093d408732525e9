/*
 * Draws the text fields and turns touches into focus or caret changes. lineViewOf computes the
 * font, scroll and line position from the field's current caret; drawing and offsetAt share it, so
 * a touch is measured against the same layout that is on screen. Nothing is cached between frames:
 * each draw reads the fields from the TextFields registry again.
 */
#include "platform/native/textfield_view.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/draw/fonts.h"

namespace platform::native {

namespace {

using draw::Bounds;
using draw::Color;

constexpr double padding = 3;
constexpr double caretWidth = 1;
constexpr Color boxColor{1, 1, 1, 1};
constexpr Color frameColor{0.55f, 0.55f, 0.6f, 1};
constexpr Color selectionColor{0.6f, 0.75f, 1, 1};

// Maps 0 to 255 channels to 0 to 1, fully opaque: 51 becomes 0.2.
Color colorOf(const platform::native::Color& color) {
    return {static_cast<float>(color.r) / 255, static_cast<float>(color.g) / 255, static_cast<float>(color.b) / 255, 1};
}

// Where a single line of the field stands: its font, the x of its first character (scrolled so
// the caret shows) and the top of the line.
struct LineView {
    std::string font;
    double size = 0;
    double left = 0;
    double top = 0;

    // The x of a byte offset is the width of the text before it, so the offset must be a character
    // boundary or the prefix would end in a broken character.
    double xAt(const std::string& text, std::size_t offset) const {
        return left + draw::measureLine(font, size, text.substr(0, offset));
    }
};

LineView lineViewOf(const TextField& field) {
    LineView view;
    view.font = draw::resolveFontFile(field.font);
    // A size of zero or less falls back to 11, the default of TextField.
    view.size = field.fontSize > 0 ? field.fontSize : 11;
    const double height = draw::lineHeight(view.font, view.size);
    // A single line is centred vertically: a 14 high line in a 30 high field starts 8 below its
    // top.
    view.top = field.multiline ? field.y + padding : field.y + (field.height - height) / 2;
    const double inner = std::max(0.0, field.width - 2 * padding);
    const double caretX = draw::measureLine(view.font, view.size, field.text.substr(0, field.caret()));
    // The text shifts left just by what the caret overshoots. At width 100 the inner width is 94;
    // a caret at 120 shifts the text by 26 and shows at 97 from the field's left edge. A caret
    // within 94 causes no shift.
    view.left = field.x + padding - std::max(0.0, caretX - inner);
    return view;
}

void drawSingleLine(draw::Backend& backend, const draw::Affine& toPixels, const TextField& field) {
    const LineView view = lineViewOf(field);
    const double height = draw::lineHeight(view.font, view.size);
    // Drawn before the text, which would otherwise be hidden behind the selection colour.
    if (field.hasFocus() && field.hasSelection()) {
        const double from = view.xAt(field.text, std::min(field.caret(), field.selectionAnchor()));
        const double to = view.xAt(field.text, std::max(field.caret(), field.selectionAnchor()));
        backend.rect(toPixels, {from, view.top, to, view.top + height}, selectionColor, {});
    }
    const draw::TextLayout layout = draw::layoutText(view.font, view.size, field.text, 0, draw::TextAlign::left);
    backend.text(toPixels, layout, {view.left, view.top}, colorOf(field.textColor));
    if (field.hasFocus()) {
        const double x = view.xAt(field.text, field.caret());
        backend.rect(toPixels, {x, view.top, x + caretWidth, view.top + height}, colorOf(field.textColor), {});
    }
}

void drawTextBox(draw::Backend& backend, const draw::Affine& toPixels, const TextField& field) {
    const LineView view = lineViewOf(field);
    // The wrap width is kept at 1 or more, even for a box narrower than its padding.
    const draw::TextLayout layout = draw::layoutText(view.font, view.size, field.text,
                                                     std::max(1.0, field.width - 2 * padding), draw::TextAlign::left);
    const double left = field.x + padding;
    backend.text(toPixels, layout, {left, view.top}, colorOf(field.textColor));
    if (!field.hasFocus()) return;
    const double lineHeight = layout.lineHeight > 0 ? layout.lineHeight : draw::lineHeight(view.font, view.size);
    // An empty text still counts as one line, so the caret has a place. With 3 lines of height 14,
    // the caret's top is 28 below the first line's.
    const double lines = static_cast<double>(std::max<std::size_t>(layout.lines.size(), 1));
    const double x = left + (layout.lines.empty() ? 0 : layout.lines.back().width);
    const double top = view.top + (lines - 1) * lineHeight;
    backend.rect(toPixels, {x, top, x + caretWidth, top + lineHeight}, colorOf(field.textColor), {});
}

}  // namespace

void drawTextFields(draw::Backend& backend, const draw::Affine& contentToPixels) {
    // Creation order puts newer fields on top, matching fieldAt, which gives a touch to the
    // newest.
    for (const auto& held : TextFields::getInstance().fields()) {
        const TextField& field = *held;
        if (field.width <= 0 || field.height <= 0) continue;
        const Bounds box{field.x, field.y, field.x + field.width, field.y + field.height};
        if (field.hasBackground) backend.rect(contentToPixels, box, boxColor, {frameColor, 1});
        // Keeps scrolled or overlong text inside the box. The clip is given in pixels, hence the
        // mapping, and each push needs the popClip below.
        backend.pushClip(contentToPixels.mapBounds(box));
        if (field.multiline) drawTextBox(backend, contentToPixels, field);
        else drawSingleLine(backend, contentToPixels, field);
        backend.popClip();
    }
}

std::size_t offsetAt(const TextField& field, double contentX) {
    const LineView view = lineViewOf(field);
    std::size_t best = 0;
    // Starts with offset 0, the only candidate when the text is empty.
    double bestDistance = std::abs(contentX - view.left);
    for (std::size_t offset = 1; offset <= field.text.size(); ++offset) {
        // Skips offsets inside a UTF-8 character, so the result is a boundary that placeCaret
        // keeps as it is.
        if (offset < field.text.size() && (static_cast<unsigned char>(field.text[offset]) & 0xC0) == 0x80) continue;
        const double distance = std::abs(contentX - view.xAt(field.text, offset));
        // On a tie the earlier offset stays. With boundaries at 0, 6 and 12 from the left, a touch
        // at 8 is 8, 2 and 4 away and picks the second.
        if (distance < bestDistance) {
            best = offset;
            bestDistance = distance;
        }
    }
    return best;
}

bool touchTextField(double x, double y) {
    auto& fields = TextFields::getInstance();
    TextField* field = fields.fieldAt(x, y);
    if (!field) return false;
    if (field->hasFocus()) field->placeCaret(offsetAt(*field, x));
    else fields.setFocus(field);
    return true;
}

}  // namespace platform::native
