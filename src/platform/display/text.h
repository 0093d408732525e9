// Text objects: one line of natural size, or wrapped in a box of a given width. Created by
// their top-left corner and addressed by their centre; the fill colour is the text colour.
#pragma once

#include <string>

#include "platform/display/display_object.h"
#include "platform/draw/fonts.h"

namespace platform::display {

struct TextOptions {
    std::string text{};
    double left = 0;
    double top = 0;
    double width = 0;   // box width; 0: no box, the text keeps its natural width
    double height = 0;  // box height; 0: as high as the wrapped lines
    std::string font{};  // empty: the system font
    double fontSize = 12;
    draw::TextAlign align = draw::TextAlign::left;
};

class Text : public DisplayObject {
public:
    explicit Text(const TextOptions& options);

    const std::string& text() const { return text_; }
    // Changes the text; the reference point stays where it is.
    void setText(const std::string& text);
    double fontSize() const { return fontSize_; }
    void setFontSize(double size);
    const draw::TextLayout& layout() const { return layout_; }

    double width() const override { return layout_.width; }
    double height() const override { return boxHeight_ > 0 ? boxHeight_ : layout_.height; }
    // Sets the box (a width of 0 returns to the natural width).
    void setSize(double width, double height) override;
    void render(draw::Backend& backend, const Affine& toPixels, float opacity) const override;

private:
    void relayout();

    std::string text_;
    std::string font_;
    double fontSize_;
    double boxWidth_;
    double boxHeight_;
    draw::TextAlign align_;
    draw::TextLayout layout_;
};

std::shared_ptr<Text> newText(Group* parent, const TextOptions& options);

}  // namespace platform::display
