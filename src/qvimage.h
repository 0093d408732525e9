// Plain image creation from a file for the whole program: images load at full resolution, the
// double-resolution variant ("name@2.png") is taken when the image index lists it, the image's
// centre is placed at the given position, and image scales are written and read through
// factors that follow the screen's size (both 1 on every screen of the 320 x 480 design).
// `install()` at start-up makes it the display layer's plain image creation, so every image of a
// file the skin's index does not draw is made here.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/display/image.h"
#include "qvlib/value.h"

namespace qvimage {

class QvImage {
public:
    static QvImage& getInstance();
    // A fresh state with the active skin's index, or with the given one.
    static void resetForTests(std::optional<Value> index = std::nullopt);

    // The view editor's mode: images show at a quarter of their scale until the next
    // recomputation.
    void setEditorMode() { writeFactor_ /= 4; }
    // An orientation event of the platform; only portrait ones are taken, and each taken one
    // recomputes the factors.
    void orientationChanged(const std::string& orientation);

    // The image of the file (or of its "@2" variant) centred on (x, y), at scale 1.
    std::shared_ptr<platform::display::Image> newImage(platform::display::Group* parent, const std::string& file,
                                                       double x = 0, double y = 0);
    // The file name the index prefers: its "@2" variant when listed.
    std::string preferredFile(const std::string& file) const;

    // Scale access of the images made here: written values are stored times the write factor,
    // read values are the stored ones times the read factor.
    void setScale(platform::display::DisplayObject& image, double xScale, double yScale) const;
    double xScale(const platform::display::DisplayObject& image) const { return image.xScale * readFactor_; }
    double yScale(const platform::display::DisplayObject& image) const { return image.yScale * readFactor_; }
    // Multiplies both scales, through the factors.
    void scale(platform::display::DisplayObject& image, double sx, double sy) const;

    double writeFactor() const { return writeFactor_; }
    double readFactor() const { return readFactor_; }
    double offsetX() const { return offsetX_; }
    double offsetY() const { return offsetY_; }
    double virtualWidth() const { return virtualWidth_; }
    double virtualHeight() const { return virtualHeight_; }

private:
    struct Bounds {
        double width;
        double height;
    };

    explicit QvImage(Value index);
    void computeFactors();

    Value index_;
    Bounds minimum_{640, 960};
    Bounds maximum_{800, 1280};
    std::string orientationKind_ = "portrait";
    double virtualWidth_ = 0;
    double virtualHeight_ = 0;
    double offsetX_ = 0;
    double offsetY_ = 0;
    double writeFactor_ = 1;
    double readFactor_ = 1;
};

// The active skin's image index (empty for a skin whose index is not built in).
Value skinImageIndex();

// Makes QvImage::newImage the plain image creation of the display layer (qvlib.display.autohd).
void install();

}  // namespace qvimage
