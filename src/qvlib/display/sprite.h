// Legacy sprites: a sheet of equal frames laid out in rows over one image file, a set of
// consecutive frames of it with named sequences, and a sprite that shows one frame of its set.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/image.h"

namespace qvlib::display::sprite {

class SpriteSheet {
public:
    // Frames of frameWidth x frameHeight pixels, row by row from the top-left corner.
    SpriteSheet(std::string file, double frameWidth, double frameHeight);
    const std::string& file() const { return file_; }
    double frameWidth() const { return frameWidth_; }
    double frameHeight() const { return frameHeight_; }
    // The pixels of frame `number` (from 1) in the sheet image.
    platform::draw::Bounds frame(std::size_t number) const;

private:
    std::string file_;
    double frameWidth_;
    double frameHeight_;
    std::size_t columns_;
};

using SpriteSheetPtr = std::shared_ptr<SpriteSheet>;

class SpriteSet {
public:
    // The `count` frames of the sheet from frame `first` on.
    SpriteSet(SpriteSheetPtr sheet, std::size_t first, std::size_t count);
    const SpriteSheetPtr& sheet() const { return sheet_; }
    // Sheet frame numbers in the set's order.
    const std::vector<std::size_t>& frames() const { return frames_; }
    // A named run of `count` frames from the set's frame `start` on (both from 1).
    void add(const std::string& name, std::size_t start, std::size_t count);
    // The sheet frames of a named run; the whole set for an unknown name.
    std::vector<std::size_t> sequence(const std::string& name) const;

private:
    SpriteSheetPtr sheet_;
    std::vector<std::size_t> frames_;
    std::map<std::string, std::vector<std::size_t>> sequences_;
};

using SpriteSetPtr = std::shared_ptr<SpriteSet>;

class Sprite : public platform::display::DisplayObject {
public:
    explicit Sprite(SpriteSetPtr set);

    // Shows the first frame of the named run (the whole set for an unknown name).
    void prepare(const std::string& name);
    // The position (from 1) of the shown frame in the current run; out-of-range numbers are ignored.
    std::size_t currentFrame() const { return current_ + 1; }
    void setFrame(std::size_t position);
    // The sheet frame shown, 0 for an empty set.
    std::size_t sheetFrame() const { return run_.empty() ? 0 : run_[current_]; }

    double width() const override { return set_->sheet()->frameWidth(); }
    double height() const override { return set_->sheet()->frameHeight(); }
    void render(platform::draw::Backend& backend, const platform::draw::Affine& toPixels, float opacity) const override;

private:
    SpriteSetPtr set_;
    std::vector<std::size_t> run_;
    std::size_t current_ = 0;
    mutable std::map<std::size_t, std::shared_ptr<platform::display::Image>> frameImages_;
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace qvlib::display::sprite
