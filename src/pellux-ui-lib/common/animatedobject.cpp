/*
 * Builds sprite-sheet animations from descriptors, or a still object from one image, and plays
 * them by name. The descriptor factories share one routine that turns each named animation into a
 * sequence of the sprite set and fills the table consulted by switchAnimation. A switch remembers
 * the sprite it started for a later stop, and completion is timed by lifetime_, not reported by
 * the sprite.
 */
#include "pellux-ui-lib/common/animatedobject.h"

#include "pellux-ui-lib/common/animationdata.h"
#include "qvlib/display/autohd.h"
#include "qvlib/valuefields.h"

namespace pellux::common {

using qvlib::numberField;

std::shared_ptr<AnimatedObject> AnimatedObject::fromDescriptor(const Value& descriptor, bool keepEntries) {
    auto parts = makeSpriteParts(descriptor);
    if (!parts) return nullptr;
    Value animations = Value::object();
    if (const Value& named = qvlib::member(descriptor, "namedAnimations"); named.is_object()) {
        for (const auto& [name, entry] : named.items()) {
            // Missing fields fall back to a sequence of one frame, starting at frame 1, with time
            // 0 and loop mode 0.
            parts->set->add(name, static_cast<std::size_t>(numberField(entry, "startFrame").value_or(1)),
                            static_cast<std::size_t>(numberField(entry, "length").value_or(1)),
                            numberField(entry, "time").value_or(0),
                            static_cast<int>(numberField(entry, "loopMode").value_or(0)));
            // The value true is enough for hasAnimation to find the name, but holds no
            // `totalTime`, so switchAnimation never calls `onDone` for such an object.
            animations[name] = keepEntries ? entry : Value(true);
        }
    }
    return std::shared_ptr<AnimatedObject>(new AnimatedObject(std::move(animations), parts->sheet, parts->sprite));
}

std::shared_ptr<AnimatedObject> AnimatedObject::createAnimationFromData(const std::string& modulePath) {
    const Value descriptor = findAnimationData(modulePath);
    return descriptor.is_null() ? nullptr : fromDescriptor(descriptor, true);
}

std::shared_ptr<AnimatedObject> AnimatedObject::createFromConfig(const Value& config) {
    return fromDescriptor(config, false);
}

std::shared_ptr<AnimatedObject> AnimatedObject::createFromImage(const std::string& path) {
    return std::shared_ptr<AnimatedObject>(
        new AnimatedObject(Value::object(), nullptr, qvlib::display::newImage(nullptr, path)));
}

void AnimatedObject::switchAnimation(const std::string& name, const std::function<void()>& onDone) {
    // Cleared before any check, so after a switch that starts nothing stopAnimation has nothing to
    // pause, even though the earlier sequence still runs.
    lastStarted_ = nullptr;
    if (destroyed_) return;
    if (auto* sprite = legacySprite(); sprite && sheet_ && hasAnimation(name)) {
        sprite->prepare(name);
        sprite->play();
        lastStarted_ = sprite;
        current_ = name;
    }
    // An entry with a `totalTime` of 500 calls `onDone` after 500 ms; without that field the
    // callback is never called.
    if (const auto total = numberField(qvlib::member(animations_, name), "totalTime"); total && onDone)
        lifetime_.performWithDelay(*total, *this, &AnimatedObject::complete, onDone);
}

bool AnimatedObject::stopAnimation() {
    if (lastStarted_) lastStarted_->pause();
    return true;
}

void AnimatedObject::destroy() {
    // This raw pointer refers to the sprite that release() is about to remove, so a later
    // stopAnimation must not find it.
    lastStarted_ = nullptr;
    release();
    group_->removeSelf();
}

}  // namespace pellux::common
