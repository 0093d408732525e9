/*
 * Implements the state common to the animated objects and the building of sprite parts from a
 * descriptor. The constructor puts the sprite into a fresh group, position calls act on the sprite
 * within that group, and release() ends the object's active life.
 */
#include "pellux-ui-lib/common/animationobject.h"

#include "qvlib/display/autohd.h"
#include "qvlib/logging/logger.h"
#include "qvlib/valuefields.h"

namespace pellux::common {

// The sprite must not be null: it is dereferenced here and by the position methods without a
// check.
AnimationObject::AnimationObject(Value animations, qvlib::display::sprite::SpriteSheetPtr sheet,
                                 platform::display::ObjectPtr sprite)
    : animations_(std::move(animations)),
      sheet_(std::move(sheet)),
      sprite_(std::move(sprite)),
      group_(platform::display::Group::create()) {
    sprite_->isVisible = true;
    group_->insert(sprite_);
}

// An entry that is present but null counts as missing.
bool AnimationObject::hasAnimation(const std::string& name) const { return !qvlib::member(animations_, name).is_null(); }

Value AnimationObject::getCurrentConfig() const {
    return current_ ? qvlib::member(animations_, *current_) : Value();
}

void AnimationObject::setPosition(double x, double y) {
    sprite_->x = x;
    sprite_->y = y;
}

platform::display::Point AnimationObject::getPosition() const { return {sprite_->x, sprite_->y}; }

// Only the sheet pointer is dropped. sprite_ stays set, so getPosition and setPosition still have
// an object to work on afterwards.
void AnimationObject::release() {
    destroyed_ = true;
    sheet_.reset();
    sprite_->removeSelf();
}

qvlib::display::sprite::Sprite* AnimationObject::legacySprite() const {
    return dynamic_cast<qvlib::display::sprite::Sprite*>(sprite_.get());
}

std::optional<SpriteParts> makeSpriteParts(const Value& descriptor) {
    auto& display = qvlib::display::AutoHD::getInstance();
    const std::string path = qvlib::stringField(descriptor, "sheet");
    const double length = qvlib::numberField(descriptor, "length").value_or(0);
    SpriteParts parts;
    // A missing path, a length below 1 and a sheet that yields no pointer all leave parts.sheet
    // empty and share the error exit below. The cast further down drops fractions, so a length of
    // 12.9 gives frames 1 to 12.
    if (!path.empty() && length >= 1) parts.sheet = display.newSpriteSheet(path);
    if (!parts.sheet) {
        qvlib::logging::log().err("Animation data names no sprite sheet:", descriptor);
        return std::nullopt;
    }
    parts.set = display.newSpriteSet(parts.sheet, 1, static_cast<std::size_t>(length));
    parts.sprite = display.newSprite(parts.set);
    return parts;
}

}  // namespace pellux::common
