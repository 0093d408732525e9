/*
 * Plays named lists of sheet frames on one sprite. The factory turns a registered descriptor into
 * an object, `switchAnimation` resets the playback state and starts a repeating timer, and each
 * tick runs `step`, which moves the position and draws. Positions count from 1, and a switch sets
 * 0 so that its first step lands on 1. At most one timer runs, so the old one is cancelled before
 * another is started.
 */
#include "pellux-ui-lib/common/frameanimatedobject.h"

#include "pellux-ui-lib/common/animationdata.h"
#include "qvlib/logging/logger.h"
#include "qvlib/valuefields.h"

namespace pellux::common {

namespace {

const Value& framesOf(const Value& entry) { return qvlib::member(entry, "frames"); }

int frameCount(const Value& entry) {
    const Value& frames = framesOf(entry);
    return frames.is_array() ? static_cast<int>(frames.size()) : 0;
}

}  // namespace

std::shared_ptr<FrameAnimatedObject> FrameAnimatedObject::createAnimationFromData(const std::string& modulePath) {
    const Value descriptor = findAnimationData(modulePath);
    if (descriptor.is_null()) return nullptr;
    auto parts = makeSpriteParts(descriptor);
    if (!parts) return nullptr;
    Value animations = qvlib::member(descriptor, "namedAnimations");
    if (!animations.is_object()) animations = Value::object();
    return std::shared_ptr<FrameAnimatedObject>(new FrameAnimatedObject(std::move(animations), parts->sheet,
                                                                        parts->sprite));
}

FrameAnimatedObject::FrameAnimatedObject(Value animations, qvlib::display::sprite::SpriteSheetPtr sheet,
                                         std::shared_ptr<qvlib::display::sprite::Sprite> sprite)
    : AnimationObject(std::move(animations), std::move(sheet), std::move(sprite)) {
    lifetime_.bindTo(*group_);
    step();
}

void FrameAnimatedObject::switchAnimation(const std::string& name, const std::function<void()>&) {
    if (destroyed_) return;
    // Cancelled before the name is checked, so an unknown name freezes the sprite on its current
    // frame.
    stopTimer();
    if (!hasAnimation(name) || !sheet_) return;
    const Value& entry = animations_[name];
    const int frames = frameCount(entry);
    if (frames == 0) {
        qvlib::logging::log().err("Frame animation has no frames:", name);
        return;
    }
    current_ = name;
    loopMode_ = static_cast<int>(qvlib::numberField(entry, "loopMode").value_or(0));
    passes_ = 1;
    // A positive mode is itself the number of passes, -1 allows one there-and-back pass, and 0 or
    // any other negative mode has no limit.
    maxPasses_ = *loopMode_ > 0 ? std::optional<int>(*loopMode_) : *loopMode_ == -1 ? std::optional<int>(1) : std::nullopt;
    direction_ = 1;
    position_ = 0;
    const double interval = qvlib::numberField(entry, "time").value_or(0) / frames;
    timer_ = lifetime_.repeatWithDelay(interval, 0, *this, &FrameAnimatedObject::step);
    step();
}

void FrameAnimatedObject::step() {
    if (!current_) current_ = "idle";
    const Value& entry = qvlib::member(animations_, *current_);
    const int frames = frameCount(entry);
    if (frames == 0) return;
    const int mode = loopMode_.value_or(0);
    const auto withinPasses = [this] { return !maxPasses_ || passes_ <= *maxPasses_; };
    if (mode == 0) {
        position_ = position_ % frames + 1;
    } else if (mode > 0) {
        if (position_ == frames) ++passes_;
        if (withinPasses()) position_ = position_ % frames + 1;
    } else {
        // At either end the direction turns, and a pass counts only on turning at the front. With
        // 3 frames and mode -1 the positions are 1, 2, 3, 2, 1; the next step makes `passes_` 2
        // and stops the timer.
        if (position_ + direction_ < 1 || position_ + direction_ > frames) {
            if (direction_ < 0) ++passes_;
            direction_ = -direction_;
        }
        if (withinPasses()) position_ += direction_;
    }
    if (mode != 0 && !withinPasses()) stopTimer();
    // A one-frame list in a negative mode reaches position 0 on its way back; returning here keeps
    // the index below from wrapping.
    if (position_ < 1 || position_ > frames) return;
    if (const Value& frame = framesOf(entry)[static_cast<std::size_t>(position_ - 1)]; frame.is_number())
        legacySprite()->setFrame(frame.get<std::size_t>());
}

void FrameAnimatedObject::stopTimer() {
    lifetime_.cancel(timer_);
    timer_ = 0;
}

void FrameAnimatedObject::destroy() {
    destroyed_ = true;
    stopTimer();
    release();
}

}  // namespace pellux::common
