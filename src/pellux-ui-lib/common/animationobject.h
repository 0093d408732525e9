// What both kinds of animated object share: the animation table, the sprite inside its own
// display group, the sheet it was cut from (none for an object of a single image), the current
// animation and the destroyed flag.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/display/display_object.h"
#include "qvlib/display/sprite.h"
#include "qvlib/value.h"

namespace pellux::common {

class AnimationObject {
public:
    virtual ~AnimationObject() = default;
    AnimationObject(const AnimationObject&) = delete;
    AnimationObject& operator=(const AnimationObject&) = delete;

    // Starts the named animation; what a name the table lacks and `onDone` do is the kind's own.
    virtual void switchAnimation(const std::string& name, const std::function<void()>& onDone = nullptr) = 0;
    // Pauses the animation; false for a kind that cannot pause.
    virtual bool stopAnimation() { return false; }
    virtual void destroy() = 0;

    // Absent before the first successful switch.
    const std::optional<std::string>& getCurrentAnimation() const { return current_; }
    bool hasAnimation(const std::string& name) const;
    // The current animation's entry; null before the first switch.
    Value getCurrentConfig() const;
    const platform::display::ObjectPtr& getSprite() const { return sprite_; }
    const qvlib::display::sprite::SpriteSheetPtr& getSheet() const { return sheet_; }
    // Moves the sprite inside the group.
    void setPosition(double x, double y);
    platform::display::Point getPosition() const;
    const platform::display::GroupPtr& getDisplayGroup() const { return group_; }

protected:
    // Shows the sprite in a new group.
    AnimationObject(Value animations, qvlib::display::sprite::SpriteSheetPtr sheet, platform::display::ObjectPtr sprite);
    // Forgets the sheet and removes the sprite; switching does nothing from now on.
    void release();
    // The sprite as a legacy sprite; nullptr for an object of a single image.
    qvlib::display::sprite::Sprite* legacySprite() const;

    Value animations_;
    qvlib::display::sprite::SpriteSheetPtr sheet_;
    platform::display::ObjectPtr sprite_;
    platform::display::GroupPtr group_;
    std::optional<std::string> current_;
    bool destroyed_ = false;
};

// The sheet, set (frames 1 to the descriptor's `length`) and sprite of a descriptor; the set gets
// no sequences. Nothing (and a log line) when the descriptor names no drawable sheet.
struct SpriteParts {
    qvlib::display::sprite::SpriteSheetPtr sheet;
    qvlib::display::sprite::SpriteSetPtr set;
    std::shared_ptr<qvlib::display::sprite::Sprite> sprite;
};
std::optional<SpriteParts> makeSpriteParts(const Value& descriptor);

}  // namespace pellux::common
