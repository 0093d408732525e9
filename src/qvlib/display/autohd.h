// The resolution-aware image and text layer. Until the image index and sprite sheets are wired
// in, every image is the display layer's plain image of its file.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/display/image.h"
#include "platform/display/text.h"

namespace qvlib::display {

// A text whose text-change operation keeps its left or right edge for `align` "left"/"right",
// whatever its reference point and scale.
class FixedText : public platform::display::Text {
public:
    using Text::Text;
    std::string align = "center";
    void changeText(const std::string& text);
};

// A mask of the size of the image of `path`.
platform::display::Mask newMask(const std::string& path);

// The image of `path`, addressed by its centre; its top-left corner at (x, y) when given.
std::shared_ptr<platform::display::Image> newImage(platform::display::Group* parent, const std::string& path,
                                                   std::optional<double> x = std::nullopt,
                                                   std::optional<double> y = std::nullopt);

// A text with its top-left corner at (x, y), then addressed by its centre. With a box, width
// and height are widened to the next multiple of 4 device pixels above them and the text wraps.
std::shared_ptr<FixedText> newTextFixed(platform::display::Group* parent, const std::string& text, double x, double y,
                                        std::optional<double> width, std::optional<double> height,
                                        const std::string& font, std::optional<double> size,
                                        const std::string& align = "center");

}  // namespace qvlib::display
