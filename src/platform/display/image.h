// Images from files or from frames of an image sheet. A file that is missing draws a
// placeholder of the requested size: a tinted box labelled with the picture's own name (the
// logical path a sheet frame was asked for by, else the file's path), logged once per name.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/display/display_object.h"
#include "platform/draw/fonts.h"
#include "platform/draw/images.h"

namespace platform::display {

// A frame's rectangle in pixels of the sheet image.
struct Frame {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

class ImageSheet {
public:
    ImageSheet(std::string file, std::vector<Frame> frames) : file_(std::move(file)), frames_(std::move(frames)) {}
    const std::string& file() const { return file_; }
    std::size_t frameCount() const { return frames_.size(); }
    // Frames are numbered from 1 in sheet order; nullptr for a number out of range.
    const Frame* frame(std::size_t number) const {
        return number >= 1 && number <= frames_.size() ? &frames_[number - 1] : nullptr;
    }

private:
    std::string file_;
    std::vector<Frame> frames_;
};

using ImageSheetPtr = std::shared_ptr<ImageSheet>;
ImageSheetPtr newImageSheet(const std::string& file, std::vector<Frame> frames);

class Image : public DisplayObject {
public:
    // Draws `source` (pixels of the file) at width x height; `name` is the picture's own name
    // when it differs from the file (a frame of a sheet).
    Image(std::string path, Bounds source, double width, double height, std::string name = {});

    const std::string& path() const { return path_; }
    // The name a placeholder shows and the log names.
    const std::string& name() const { return name_.empty() ? path_ : name_; }
    bool isPlaceholder() const { return !file_->found(); }
    const ImageSheetPtr& sheet() const { return sheet_; }
    void setSheet(ImageSheetPtr sheet) { sheet_ = std::move(sheet); }

    double width() const override { return width_; }
    double height() const override { return height_; }
    void setSize(double width, double height) override;
    void render(draw::Backend& backend, const Affine& toPixels, float opacity) const override;

private:
    void layoutPlaceholder();

    std::string path_;
    std::string name_;
    const draw::ImageFile* file_;
    ImageSheetPtr sheet_;
    Bounds source_;
    double width_;
    double height_;
    Color placeholderTint_;
    draw::TextLayout placeholderLabel_;
};

// Size of the placeholder of a missing file whose size nobody gave.
inline constexpr double placeholderSize = 32;

// The image at its own size, its top-left corner at (left, top).
std::shared_ptr<Image> newImage(Group* parent, const std::string& path, double left = 0, double top = 0);
// The image at the given size, centred on (0, 0).
std::shared_ptr<Image> newImageRect(Group* parent, const std::string& path, double width, double height);
// A frame of a sheet (numbered from 1) at its own size or at the given size, centred on (0, 0);
// nullptr for a frame number the sheet does not have.
std::shared_ptr<Image> newImage(Group* parent, const ImageSheetPtr& sheet, std::size_t frame);
std::shared_ptr<Image> newImageRect(Group* parent, const ImageSheetPtr& sheet, std::size_t frame, double width,
                                    double height);

}  // namespace platform::display
