// Legacy sprites: a sheet of equal frames laid out in rows over one image file, a set of
// consecutive frames of it with named sequences, and a sprite that shows one frame of its set
// and plays a sequence on the runtime clock.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/image.h"
#include "platform/runtime/lifetime.h"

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

// A named run of sheet frames with its timing: `time` ms for one pass over the frames, and the
// loop mode: 0 repeats without end, n > 0 plays n passes and stops on the last frame, -1 plays
// forward and back once and stops on the first frame, any other negative value bounces forever.
struct Sequence {
    std::vector<std::size_t> frames;
    double time = 0;
    int loopMode = 0;
};

class SpriteSet {
public:
    // The `count` frames of the sheet from frame `first` on.
    SpriteSet(SpriteSheetPtr sheet, std::size_t first, std::size_t count);
    const SpriteSheetPtr& sheet() const { return sheet_; }
    // Sheet frame numbers in the set's order.
    const std::vector<std::size_t>& frames() const { return frames_; }
    // A named run of `count` frames from the set's frame `start` on (both from 1), played in
    // `time` ms per pass with the loop mode (see Sequence).
    void add(const std::string& name, std::size_t start, std::size_t count, double time = 0, int loopMode = 0);
    // The named run; the whole set, untimed, for an unknown name.
    Sequence sequence(const std::string& name) const;

private:
    SpriteSheetPtr sheet_;
    std::vector<std::size_t> frames_;
    std::map<std::string, Sequence> sequences_;
};

using SpriteSetPtr = std::shared_ptr<SpriteSet>;

class Sprite : public platform::display::DisplayObject {
public:
    explicit Sprite(SpriteSetPtr set);

    // Stops playing and shows the first frame of the named run (the whole set for an unknown name).
    void prepare(const std::string& name);
    // Steps through the prepared run every `time` / frames ms by its loop mode, or resumes where
    // `pause` stopped; a run of one frame or without time stays still. Removal ends the playing.
    void play();
    void pause();
    // The position (from 1) of the shown frame in the current run; out-of-range numbers are ignored.
    std::size_t currentFrame() const { return current_ + 1; }
    void setFrame(std::size_t position);
    // The sheet frame shown, 0 for an empty set.
    std::size_t sheetFrame() const { return run_.frames.empty() ? 0 : run_.frames[current_]; }

    double width() const override { return set_->sheet()->frameWidth(); }
    double height() const override { return set_->sheet()->frameHeight(); }
    void render(platform::draw::Backend& backend, const platform::draw::Affine& toPixels, float opacity) const override;

private:
    // One tick of the playing run.
    void step();

    SpriteSetPtr set_;
    Sequence run_;
    std::size_t current_ = 0;
    int direction_ = 1;
    int passes_ = 0;
    platform::runtime::Lifetime::Id timer_ = 0;
    mutable std::map<std::size_t, std::shared_ptr<platform::display::Image>> frameImages_;
    platform::runtime::Lifetime lifetime_;
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace qvlib::display::sprite
