/*
 * Builds pictures from a whole image file or a sheet frame, and draws a labelled box instead when
 * the file is not found. The factories work out a source rectangle and a size, construct the Image
 * and hand it to adopt with the parent. The constructor keeps a pointer to the looked-up file, and
 * setSize and render branch on whether that file was found.
 */
#include "platform/display/image.h"

#include <algorithm>
#include <functional>
#include <set>

#include "platform/display/shapes.h"
#include "platform/log.h"

namespace platform::display {

namespace {

// A muted colour of its own for each name, so neighbouring placeholders can be told apart.
Color tintFor(const std::string& name) {
    // Three bytes of the hash give red, green and blue, each between 0.25 (byte 0) and 0.6 (byte
    // 255), dark enough for the white label.
    const std::size_t h = std::hash<std::string>{}(name);
    auto part = [&](int shift) { return 0.25f + 0.35f * static_cast<float>((h >> shift) & 0xff) / 255.0f; };
    return {part(0), part(8), part(16), 1};
}

}  // namespace

ImageSheetPtr newImageSheet(const std::string& file, std::vector<Frame> frames) {
    return std::make_shared<ImageSheet>(file, std::move(frames));
}

// path_ is declared before file_, so the lookup already sees the moved-in path; swapping the
// members would break that.
Image::Image(std::string path, Bounds source, double width, double height, std::string ownName)
    : DisplayObject(ReferencePoint::Center),
      path_(std::move(path)),
      name_(std::move(ownName)),
      file_(&draw::imageFile(path_)),
      source_(source),
      width_(width),
      height_(height) {
    if (isPlaceholder()) {
        static std::set<std::string> logged;
        if (logged.insert(name()).second) {
            const std::string file = name_.empty() ? "" : " (file " + path_ + ")";
            platform::log(platform::LogLevel::warning, "draw: image " + name() + file + " is missing, drawing a placeholder");
        }
        layoutPlaceholder();
    }
}

void Image::layoutPlaceholder() {
    placeholderTint_ = tintFor(name());
    // The label scales with the box within 4 to 14: 32 x 32 gives min(4, 10.7) = 4, while 160 x 60
    // gives 20, cut to 14.
    const double size = std::clamp(std::min(width_ / 8, height_ / 3), 4.0, 14.0);
    // The wrap width stays at least 1, because Text uses a width of 0 to mean no wrapping.
    placeholderLabel_ = draw::layoutText(draw::systemFont, size, name(), std::max(1.0, width_ - 4), draw::TextAlign::center);
}

// The source rectangle is untouched, so a found picture stretches; a placeholder's label depends
// on the size and is laid out again.
void Image::setSize(double width, double height) {
    width_ = std::max(0.0, width);
    height_ = std::max(0.0, height);
    if (isPlaceholder()) layoutPlaceholder();
}

void Image::render(draw::Backend& backend, const Affine& toPixels, float opacity) const {
    const Bounds box = localBounds();
    if (!isPlaceholder()) {
        backend.image(toPixels, *file_, source_, box, faded(fill, opacity));
        return;
    }
    backend.rect(toPixels, box, faded(placeholderTint_, opacity), draw::Stroke{{1, 1, 1, 0.5f * opacity}, 1});
    const Point labelTopLeft{box.xMin + (box.width() - placeholderLabel_.width) / 2,
                             box.yMin + (box.height() - placeholderLabel_.height) / 2};
    backend.text(toPixels, placeholderLabel_, labelTopLeft, Color{1, 1, 1, 0.85f * opacity});
}

std::shared_ptr<Image> newImage(Group* parent, const std::string& path, double left, double top) {
    const draw::ImageFile& file = draw::imageFile(path);
    const double w = file.found() ? file.width : placeholderSize;
    const double h = file.found() ? file.height : placeholderSize;
    auto image = std::make_shared<Image>(path, Bounds{0, 0, w, h}, w, h);
    // The position is the centre: left 10 with a width of 100 puts x at 60.
    image->x = left + w / 2;
    image->y = top + h / 2;
    return adopt(parent, image);
}

std::shared_ptr<Image> newImageRect(Group* parent, const std::string& path, double width, double height) {
    const draw::ImageFile& file = draw::imageFile(path);
    return adopt(parent, std::make_shared<Image>(path, Bounds{0, 0, double(file.width), double(file.height)}, width, height));
}

std::shared_ptr<Image> newImage(Group* parent, const ImageSheetPtr& sheet, std::size_t frame) {
    const Frame* f = sheet ? sheet->frame(frame) : nullptr;
    // An unknown frame goes on with size 0, leaving the log entry and the nullptr to newImageRect.
    return newImageRect(parent, sheet, frame, f ? f->width : 0, f ? f->height : 0);
}

std::shared_ptr<Image> newImageRect(Group* parent, const ImageSheetPtr& sheet, std::size_t frame, double width,
                                    double height) {
    const Frame* f = sheet ? sheet->frame(frame) : nullptr;
    if (!f) {
        platform::log(platform::LogLevel::error, "display: no frame " + std::to_string(frame) + " in image sheet " + (sheet ? sheet->file() : std::string("(none)")));
        return nullptr;
    }
    // Corner and size become two corners: a 16 x 16 frame at (32, 0) gives 32, 0, 48, 16.
    auto image = std::make_shared<Image>(sheet->file(), Bounds{f->x, f->y, f->x + f->width, f->y + f->height}, width, height);
    image->setSheet(sheet);
    return adopt(parent, image);
}

}  // namespace platform::display
