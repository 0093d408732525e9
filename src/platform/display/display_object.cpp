/*
 * Places, orders, draws and removes the nodes of the display tree. Transforms are rebuilt on
 * demand from the public fields, walking up the parents for content coordinates, while rendering
 * walks down and multiplies transforms and opacity on the way. A group's child list owns the
 * children and each child's raw parent pointer mirrors it, so insert and detach change both
 * together.
 */
#include "platform/display/display_object.h"

#include <algorithm>
#include <utility>

namespace platform::display {

Point anchorOf(ReferencePoint point) {
    // Relies on the enumeration's row-by-row order: CenterRight is 5, so 5 % 3 = 2 gives x 1 and 5
    // / 3 = 1 gives y 0.5.
    const int index = static_cast<int>(point);
    return {(index % 3) * 0.5, (index / 3) * 0.5};
}

bool DisplayObject::removeSelf() {
    if (removed_ || removing_) return false;
    // Detaching drops the parent's reference, which may be the last one, so this one keeps the
    // object alive until the removal is done.
    const auto keepAlive = shared_from_this();
    runRemoval();
    return true;
}

void DisplayObject::runRemoval() {
    if (removed_ || removing_) return;
    // Keeps a hook that calls removeSelf from starting the removal again. removed_ stays false
    // meanwhile, so a hook added now joins the list.
    removing_ = true;
    removeChildren();
    runRemovalHooks();
    removed_ = true;
    removing_ = false;
    touch_.clear();
    tap_.clear();
    if (parent_) parent_->detach(this);
}

void DisplayObject::runRemovalHooks() {
    // Each hook is dropped once it has run: hooks often hold the object itself. A hook may add
    // another, which then runs in its turn.
    if (auto first = std::exchange(_quorvel_remove, nullptr)) first();
    for (std::size_t i = 0; i < removalHooks_.size(); ++i) {
        if (auto hook = std::exchange(removalHooks_[i], nullptr)) hook();
    }
    removalHooks_.clear();
    _quorvel_remove = nullptr;
}

void DisplayObject::addRemovalHook(std::function<void()> hook) {
    if (!hook) return;
    if (removed_) {
        hook();
        return;
    }
    removalHooks_.push_back(std::move(hook));
}

void DisplayObject::toFront() {
    if (parent_) parent_->insert(shared_from_this());
}

void DisplayObject::toBack() {
    if (!parent_) return;
    parent_->insert(0, shared_from_this());
}

Point DisplayObject::referenceOffset(ReferencePoint point) const {
    const Bounds box = localBounds();
    const Point a = anchorOf(point);
    return {box.xMin + a.x * box.width(), box.yMin + a.y * box.height()};
}

void DisplayObject::setReferencePoint(ReferencePoint point) {
    // Where the new point lies now, in the parent's coordinates, becomes the new x and y.
    const Point there = localTransform().apply(referenceOffset(point));
    // The offset and the transform both depend on the current reference, so this must come after
    // them. An unrotated, unscaled 100 by 50 object centred at (200, 100) gets x 150 and y 75 for
    // TopLeft.
    changeReference(point);
    x = there.x;
    y = there.y;
}

Bounds DisplayObject::localBounds() const {
    const double w = width(), h = height();
    const Point a = anchorOf(reference_);
    return {-a.x * w, -a.y * h, (1 - a.x) * w, (1 - a.y) * h};
}

Affine DisplayObject::localTransform() const {
    const Point shift = originShift();
    // The rightmost factor acts first: shift the reference point to the origin, scale, rotate,
    // then move to x and y.
    return Affine::translation(x, y) * Affine::rotationDegrees(rotation) * Affine::scaling(xScale, yScale) *
           Affine::translation(-shift.x, -shift.y);
}

Affine DisplayObject::contentTransform() const {
    Affine m = localTransform();
    for (const Group* g = parent_; g; g = g->parent_) m = g->localTransform() * m;
    return m;
}

Bounds DisplayObject::contentBounds() const { return contentTransform().mapBounds(localBounds()); }

// --- Group ---

std::shared_ptr<Group> Group::create(Group* parent) {
    return adopt(parent, std::shared_ptr<Group>(new Group()));
}

bool Group::insert(const ObjectPtr& child) { return insert(children_.size(), child); }

bool Group::insert(std::size_t index, const ObjectPtr& child) {
    if (!child || child->removed_ || _quorvel_object_removed()) return false;
    for (const Group* g = this; g; g = g->parent_) {
        if (g == child.get()) return false;
    }
    // The argument may refer to the very list element that detach erases, so a copy of the pointer
    // is taken first.
    const ObjectPtr keep = child;
    if (child->parent_) child->parent_->detach(child.get());
    child->parent_ = this;
    // The index is clamped after the detachment: toFront on one of three children passes 3, but
    // two are left, so it lands at 2.
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(std::min(index, children_.size())), keep);
    return true;
}

void Group::detach(const DisplayObject* child) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](const ObjectPtr& c) { return c.get() == child; });
    if (it == children_.end()) return;
    (*it)->parent_ = nullptr;
    children_.erase(it);
}

Bounds Group::childrenBounds() const {
    std::optional<Bounds> all;
    for (const auto& child : children_) {
        const Bounds b = child->localTransform().mapBounds(child->localBounds());
        all = all ? all->united(b) : b;
    }
    return all.value_or(Bounds{});
}

Bounds Group::contentBounds() const {
    std::optional<Bounds> all;
    for (const auto& child : children_) {
        const Bounds b = child->contentBounds();
        all = all ? all->united(b) : b;
    }
    if (all) return *all;
    const Point origin = localToContent({0, 0});
    return {origin.x, origin.y, origin.x, origin.y};
}

Point Group::referenceOffset(ReferencePoint point) const {
    const Bounds box = childrenBounds();
    const Point a = anchorOf(point);
    return {box.xMin + a.x * box.width(), box.yMin + a.y * box.height()};
}

Point Group::originShift() const {
    return anchored_ ? referenceOffset(referencePoint()) : Point{};
}

void Group::changeReference(ReferencePoint point) {
    DisplayObject::changeReference(point);
    anchored_ = true;
}

void Group::removeChildren() {
    // Removing a child erases it from children_ through detach, so the loop walks a copy, which
    // also keeps the children alive.
    const auto snapshot = children_;
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) (*it)->runRemoval();
}

void Group::render(draw::Backend& backend, const Affine& toPixels, float opacity) const {
    const bool clipped = mask_.has_value();
    if (clipped) {
        const Mask& m = *mask_;
        const Affine maskMap = toPixels * Affine::translation(m.x, m.y) * Affine::scaling(m.xScale, m.yScale);
        backend.pushClip(maskMap.mapBounds({-m.width / 2, -m.height / 2, m.width / 2, m.height / 2}));
    }
    for (const auto& child : children_) {
        if (!child->isVisible || child->alpha <= 0) continue;
        // Alpha reaches descendants by multiplication: 0.5 on a group and 0.5 on its child draw
        // the child at 0.25.
        child->render(backend, toPixels * child->localTransform(), opacity * static_cast<float>(child->alpha));
    }
    if (clipped) backend.popClip();
}

}  // namespace platform::display
