/*
 * Makes plain images from files and keeps the factors through which their scales are stored and
 * read. The factors are derived from the stage's pixel size when the instance is built and again
 * after each accepted orientation event. A new image gets its file name from the index, then its
 * scale through the write factor, then its position. Once install has run, the display layer's
 * plain image creation comes through here.
 */
#include "qvimage.h"

#include <algorithm>
#include <cmath>

#include "imagedata_kestrune.h"
#include "kestrune.h"
#include "platform/display/stage.h"
#include "qvlib/display/autohd.h"
#include "platform/singleton.h"

namespace qvimage {

namespace {

using platform::display::Stage;

constexpr const char* defaultOrientation = "portrait";
constexpr const char* supportedOrientations[] = {"portrait"};

// The number cut after its first decimal.
double toOneDecimal(double value) { return std::floor(value * 10 + 1e-9) / 10; }

using QvImageSlot = platform::Singleton<QvImage>;

}  // namespace

// This build carries only the second game's index.
Value skinImageIndex() { return kestrune::enabled() ? imagedata_kestrune::getImageData() : Value(Value::object()); }

// The index is fetched on the first call and kept until the instance is reset.
QvImage& QvImage::getInstance() {
    return QvImageSlot::get([] { return new QvImage(skinImageIndex()); });
}

void QvImage::resetForTests(std::optional<Value> index) {
    QvImageSlot::reset();
    if (index) QvImageSlot::install(std::unique_ptr<QvImage>(new QvImage(std::move(*index))));
}

QvImage::QvImage(Value index) : index_(std::move(index)) { computeFactors(); }

// Fits the screen into the bounds, then derives offsets and factors from that virtual size. A 1600
// x 2560 screen has fit 0.5 and becomes 800 x 1280; with 320 x 480 content the offsets are 40 and
// 80, the ratio is 400 / 800 = 0.5 and both factors are 1.
void QvImage::computeFactors() {
    const Stage& stage = Stage::getInstance();
    // The whole screen in device pixels, letterbox bands included.
    const double width = stage.pixelWidth();
    const double height = stage.pixelHeight();
    double fit = 1;
    if (width > maximum_.width || height > maximum_.height) {
        // The larger ratio brings one side to its maximum, and the other may still exceed its own.
        fit = std::max(maximum_.width / width, maximum_.height / height);
    } else if (width < minimum_.width || height < minimum_.height) {
        fit = std::min(minimum_.width / width, minimum_.height / height);
    }
    virtualWidth_ = std::ceil(width * fit);
    virtualHeight_ = std::ceil(height * fit);
    offsetX_ = std::ceil((virtualWidth_ - minimum_.width) * (Stage::contentWidth / minimum_.width) * 0.5);
    offsetY_ = std::ceil((virtualHeight_ - minimum_.height) * (Stage::contentHeight / minimum_.height) * 0.5);
    const double ratio = std::max((Stage::contentWidth + 2 * offsetX_) / virtualWidth_,
                                  (Stage::contentHeight + 2 * offsetY_) / virtualHeight_);
    // Rounding the offsets up can lift the ratio a little above 0.5, as in 402 / 801; cutting it
    // to one decimal brings it back, so the factor stays 1.
    writeFactor_ = 2 * toOneDecimal(ratio);
    readFactor_ = toOneDecimal(1 / writeFactor_);
}

void QvImage::orientationChanged(const std::string& orientation) {
    const bool supported = orientation == defaultOrientation ||
                           std::find(std::begin(supportedOrientations), std::end(supportedOrientations),
                                     orientation) != std::end(supportedOrientations);
    if (!supported) return;
    const std::string kind = orientation.find("landscape") != std::string::npos ? "landscape" : "portrait";
    if (kind != orientationKind_) {
        orientationKind_ = kind;
        std::swap(minimum_.width, minimum_.height);
        std::swap(maximum_.width, maximum_.height);
    }
    // Runs for a repeated orientation as well, which picks up the stage's present size and ends
    // the editor mode.
    computeFactors();
}

std::string QvImage::preferredFile(const std::string& file) const {
    const auto dot = file.rfind('.');
    if (dot == std::string::npos) return file;
    const std::string variant = file.substr(0, dot) + "@2." + file.substr(dot + 1);
    return index_.is_object() && index_.contains(variant) ? variant : file;
}

std::shared_ptr<platform::display::Image> QvImage::newImage(platform::display::Group* parent,
                                                            const std::string& file, double x, double y) {
    auto image = platform::display::newImage(parent, preferredFile(file));
    if (!image) return nullptr;
    image->tags["_qvimage"] = true;
    // Scale 1 still has to pass through the write factor, so it is set here and not left at the
    // image's default.
    setScale(*image, 1, 1);
    image->x = x;
    image->y = y;
    return image;
}

void QvImage::setScale(platform::display::DisplayObject& image, double xScale, double yScale) const {
    image.xScale = xScale * writeFactor_;
    image.yScale = yScale * writeFactor_;
}

void QvImage::scale(platform::display::DisplayObject& image, double sx, double sy) const {
    // Reads through one factor and writes through the other, so callers multiply the scale they
    // see, not the stored one.
    setScale(image, xScale(image) * sx, yScale(image) * sy);
}

void install() {
    qvlib::display::AutoHD::getInstance().setPlainImageCreation(
        [](platform::display::Group* parent, const std::string& file, std::optional<double> x,
           std::optional<double> y) -> platform::display::ObjectPtr {
            // The instance is looked up for each image, so one replaced by resetForTests takes
            // effect without installing again. A missing coordinate counts as 0.
            return QvImage::getInstance().newImage(parent, file, x.value_or(0), y.value_or(0));
        });
}

}  // namespace qvimage
