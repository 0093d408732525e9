#include "qvlib/display/sprite.h"

#include <algorithm>

namespace qvlib::display::sprite {

SpriteSheet::SpriteSheet(std::string file, double frameWidth, double frameHeight)
    : file_(std::move(file)), frameWidth_(frameWidth), frameHeight_(frameHeight) {
    const auto& image = platform::draw::imageFile(file_);
    columns_ = frameWidth_ > 0 ? std::max<std::size_t>(1, static_cast<std::size_t>(image.width / frameWidth_)) : 1;
}

platform::draw::Bounds SpriteSheet::frame(std::size_t number) const {
    const std::size_t index = number == 0 ? 0 : number - 1;
    const double left = static_cast<double>(index % columns_) * frameWidth_;
    const double top = static_cast<double>(index / columns_) * frameHeight_;
    return {left, top, left + frameWidth_, top + frameHeight_};
}

SpriteSet::SpriteSet(SpriteSheetPtr sheet, std::size_t first, std::size_t count) : sheet_(std::move(sheet)) {
    for (std::size_t i = 0; i < count; ++i) frames_.push_back(first + i);
}

void SpriteSet::add(const std::string& name, std::size_t start, std::size_t count, double time, int loopMode) {
    Sequence run{{}, time, loopMode};
    for (std::size_t position = start; position < start + count; ++position) {
        if (position >= 1 && position <= frames_.size()) run.frames.push_back(frames_[position - 1]);
    }
    sequences_[name] = std::move(run);
}

Sequence SpriteSet::sequence(const std::string& name) const {
    const auto it = sequences_.find(name);
    return it == sequences_.end() ? Sequence{frames_} : it->second;
}

Sprite::Sprite(SpriteSetPtr set)
    : DisplayObject(platform::display::ReferencePoint::Center), set_(std::move(set)), run_{set_->frames()} {
    lifetime_.bindTo(*this);
}

void Sprite::prepare(const std::string& name) {
    lifetime_.cancel(timer_);
    timer_ = 0;
    run_ = set_->sequence(name);
    current_ = 0;
    direction_ = 1;
    passes_ = 0;
}

void Sprite::setFrame(std::size_t position) {
    if (position >= 1 && position <= run_.frames.size()) current_ = position - 1;
}

void Sprite::play() {
    if (lifetime_.resume(timer_)) return;
    if (lifetime_.holds(timer_) || run_.frames.size() < 2 || run_.time <= 0) return;
    timer_ = lifetime_.repeatWithDelay(run_.time / static_cast<double>(run_.frames.size()), 0, *this, &Sprite::step);
}

void Sprite::pause() { lifetime_.pause(timer_); }

void Sprite::step() {
    const auto last = static_cast<int>(run_.frames.size()) - 1;
    auto position = static_cast<int>(current_);
    bool done = false;
    if (run_.loopMode >= 0) {
        position = position < last ? position + 1 : 0;
        if (position == last && run_.loopMode > 0) done = ++passes_ >= run_.loopMode;
    } else {
        if (position + direction_ < 0 || position + direction_ > last) direction_ = -direction_;
        position += direction_;
        done = position == 0 && direction_ < 0 && run_.loopMode == -1;
    }
    current_ = static_cast<std::size_t>(position);
    if (done) {
        lifetime_.cancel(timer_);
        timer_ = 0;
    }
}

void Sprite::render(platform::draw::Backend& backend, const platform::draw::Affine& toPixels, float opacity) const {
    const std::size_t frame = sheetFrame();
    if (frame == 0) return;
    auto& image = frameImages_[frame];
    if (!image) {
        image = std::make_shared<platform::display::Image>(set_->sheet()->file(), set_->sheet()->frame(frame),
                                                           width(), height());
    }
    image->fill = fill;
    image->render(backend, toPixels, opacity);
}

}  // namespace qvlib::display::sprite
