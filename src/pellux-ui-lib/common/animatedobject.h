// The animated object: a sprite-sheet animation whose named animations are sequences of the
// legacy sprite, played on the sprite's own clock.
#pragma once

#include "pellux-ui-lib/common/animationobject.h"
#include "platform/runtime/lifetime.h"

namespace pellux::common {

class AnimatedObject : public AnimationObject {
public:
    // From the registered descriptor of the module path; nullptr (and a log line) when there is
    // none or its sheet cannot be drawn.
    static std::shared_ptr<AnimatedObject> createAnimationFromData(const std::string& modulePath);
    // From a table of the descriptor's shape; its animations carry no `totalTime`.
    static std::shared_ptr<AnimatedObject> createFromConfig(const Value& config);
    // A single image without animations or sheet.
    static std::shared_ptr<AnimatedObject> createFromImage(const std::string& path);

    // Plays the named sequence from its first frame; a name the table lacks leaves the running
    // sequence running. With the entry's `totalTime`, `onDone` runs once after it, also when the
    // object is destroyed meanwhile (never after the object itself is gone).
    void switchAnimation(const std::string& name, const std::function<void()>& onDone = nullptr) override;
    // Pauses the sequence started last, if the last switch started one.
    bool stopAnimation() override;
    void replay(const std::function<void()>& onDone = nullptr) { switchAnimation(current_.value_or(""), onDone); }
    // Replaces the group the object hands out and removes.
    void setDisplayGroup(platform::display::GroupPtr group) { group_ = std::move(group); }
    // Forgets the sheet, removes the sprite and the display group.
    void destroy() override;

private:
    AnimatedObject(Value animations, qvlib::display::sprite::SpriteSheetPtr sheet, platform::display::ObjectPtr sprite)
        : AnimationObject(std::move(animations), std::move(sheet), std::move(sprite)) {}
    static std::shared_ptr<AnimatedObject> fromDescriptor(const Value& descriptor, bool keepEntries);
    void complete(std::function<void()> onDone) { onDone(); }

    qvlib::display::sprite::Sprite* lastStarted_ = nullptr;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace pellux::common
