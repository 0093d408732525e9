#include "qvlib/display/autohd.h"

#include <cmath>

#include "platform/display/stage.h"

namespace qvlib::display {

namespace {

// The next multiple of 4 device pixels strictly above `size` (0 stays 0), in content units.
double widenToDevicePixels(double size, double contentScale) {
    if (size <= 0) return 0;
    const double pixels = size / contentScale;
    return (std::floor(pixels / 4) + 1) * 4 * contentScale;
}

}  // namespace

void FixedText::changeText(const std::string& newText) {
    const double oldWidth = width();
    setText(newText);
    // The reference point stays; move it so the aligned edge stays where it was.
    const double anchor = platform::display::anchorOf(referencePoint()).x;
    const double grown = (width() - oldWidth) * xScale;
    if (align == "left") x += anchor * grown;
    else if (align == "right") x -= (1 - anchor) * grown;
}

platform::display::Mask newMask(const std::string& path) {
    const auto image = platform::display::newImage(nullptr, path, 0, 0);
    return {image->width(), image->height()};
}

std::shared_ptr<platform::display::Image> newImage(platform::display::Group* parent, const std::string& path,
                                                   std::optional<double> x, std::optional<double> y) {
    auto image = platform::display::newImage(parent, path, 0, 0);
    image->tags["isImage"] = true;
    if (x && y) {
        image->x = *x + image->width() / 2;
        image->y = *y + image->height() / 2;
    } else {
        image->x = 0;
        image->y = 0;
    }
    return image;
}

std::shared_ptr<FixedText> newTextFixed(platform::display::Group* parent, const std::string& text, double x, double y,
                                        std::optional<double> width, std::optional<double> height,
                                        const std::string& font, std::optional<double> size,
                                        const std::string& align) {
    const auto& stage = platform::display::Stage::getInstance();
    platform::display::TextOptions options;
    options.text = text;
    options.font = font;
    options.fontSize = size.value_or(12);
    options.align = align == "left"    ? platform::draw::TextAlign::left
                    : align == "right" ? platform::draw::TextAlign::right
                                       : platform::draw::TextAlign::center;
    if (width && height) {
        options.width = widenToDevicePixels(*width, stage.contentScaleX());
        options.height = widenToDevicePixels(*height, stage.contentScaleY());
    }
    auto object = std::make_shared<FixedText>(options);
    object->align = align;
    object->x = x + object->width() / 2;
    object->y = y + object->height() / 2;
    if (parent) parent->insert(object);
    return object;
}

}  // namespace qvlib::display
