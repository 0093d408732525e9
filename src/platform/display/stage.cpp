/*
 * Fits the content surface to the screen, draws the display list through that mapping, finds the
 * objects under a point and remembers which object holds each touch. setScreenSize derives the
 * scale and origin that contentToPixels combines for both rendering and converting pixels back to
 * content.
 */
#include "platform/display/stage.h"

#include "platform/display/stage_changes.h"
#include "platform/singleton.h"

#include <algorithm>

namespace platform::display {

namespace {

using StageSlot = platform::Singleton<Stage, platform::SingletonTier::display>;

bool shown(const DisplayObject& object) { return object.isVisible && object.alpha > 0; }

// Walks children last to first, carrying the combined transform down. An object neither shown nor
// hit-testable ends the walk there, so its children are not tried either.
void collectHits(const ObjectPtr& object, const Affine& parentToContent, Point content, std::vector<ObjectPtr>& hits) {
    if (!shown(*object) && !object->isHitTestable) return;
    const Affine toContent = parentToContent * object->localTransform();
    if (const auto* group = dynamic_cast<const Group*>(object.get())) {
        const std::size_t before = hits.size();
        const auto& children = group->children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) collectHits(*it, toContent, content, hits);
        // A group has no area of its own here: it is hit only through a child, and comes after it
        // in the list.
        if (hits.size() > before) hits.push_back(object);
        return;
    }
    if (object->containsLocal(toContent.inverse().apply(content))) hits.push_back(object);
}

}  // namespace

Stage& Stage::getInstance() {
    return StageSlot::get([] { return new Stage(); });
}

void Stage::resetForTests() {
    if (auto* stage = StageSlot::find()) stage->root_->removeSelf();
    StageSlot::install(std::unique_ptr<Stage>(new Stage()));
}

Stage::Stage() : root_(Group::create()) {}

void Stage::setScreenSize(int pixelWidth, int pixelHeight) {
    markStageChanged();
    // At least one pixel each way keeps the scale above zero, as it is divided by below.
    pixelWidth_ = std::max(1, pixelWidth);
    pixelHeight_ = std::max(1, pixelHeight);
    // The smaller ratio makes all content fit: 640 x 1136 gives min(2, 2.37) = 2, shows 568 units
    // of height and puts originY_ at -44.
    scale_ = std::min(pixelWidth_ / contentWidth, pixelHeight_ / contentHeight);
    originX_ = -(pixelWidth_ / scale_ - contentWidth) / 2;
    originY_ = -(pixelHeight_ / scale_ - contentHeight) / 2;
}

Affine Stage::contentToPixels() const {
    // The translation applies first: with scale 2 and originY_ -44, content y 0 lands on pixel 88.
    return Affine::scaling(scale_, scale_) * Affine::translation(-originX_, -originY_);
}

std::vector<ObjectPtr> Stage::hitTest(Point content) const {
    std::vector<ObjectPtr> hits;
    const auto& children = root_->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) collectHits(*it, Affine{}, content, hits);
    return hits;
}

void Stage::setFocus(const ObjectPtr& object, int touchId) {
    if (object) {
        focus_[touchId] = object;
    } else {
        focus_.erase(touchId);
    }
}

ObjectPtr Stage::focus(int touchId) const {
    const auto it = focus_.find(touchId);
    if (it == focus_.end()) return nullptr;
    ObjectPtr object = it->second.lock();
    // The weak pointer is empty once the object is destroyed; the second test covers one removed
    // but still held elsewhere.
    return object && !object->_quorvel_object_removed() ? object : nullptr;
}

void Stage::render(draw::Backend& backend) const {
    root_->render(backend, contentToPixels(), 1.0f);
}

}  // namespace platform::display
