// The display list: every visible thing is a DisplayObject owned by its parent Group.
//
// An object's x and y name its reference point in the parent's coordinates; it is rotated
// (degrees, clockwise) and scaled about that point. Shapes, texts and images default to the
// centre. A group's own coordinates are those its children are placed in; a group with a
// reference point places that point of its children's bounds at its x and y.
//
// Removing an object runs the removal hooks of its subtree: children from the last to the first,
// each child's own children before the child, then the object's own hooks. An object's hooks are
// one list: the `_quorvel_remove` slot is its first entry, then the hooks of `addRemovalHook` in
// the order they were added. Each hook runs once; then the object is marked removed and detached
// from its parent.
//
// An object owns the components built on it (`own`): a component lives exactly as long as its
// view. The component refers to its view weakly, so the two never keep each other alive.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/display/events.h"
#include "platform/draw/backend.h"
#include "platform/draw/geometry.h"

namespace platform::display {

using draw::Affine;
using draw::Bounds;
using draw::Color;
using draw::Point;

enum class ReferencePoint {
    TopLeft, TopCenter, TopRight,
    CenterLeft, Center, CenterRight,
    BottomLeft, BottomCenter, BottomRight,
};
// The point as fractions of the width and height from the top-left corner.
Point anchorOf(ReferencePoint point);

// A small typed property bag for the layers above (marks such as "is an image").
using Tag = std::variant<bool, double, std::string>;

class Group;

class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;
    virtual ~DisplayObject() = default;

    double x = 0;
    double y = 0;
    double xScale = 1;
    double yScale = 1;
    double rotation = 0;
    double alpha = 1;
    bool isVisible = true;
    // Takes touches also while invisible.
    bool isHitTestable = false;
    Color fill{1, 1, 1, 1};
    draw::Stroke stroke;
    // Runs once when the object or an ancestor is removed, before the hooks of `addRemovalHook`.
    std::function<void()> _quorvel_remove;
    std::map<std::string, Tag> tags;
    // The touch and tap listeners that a caller recorded to remove them all at once.
    struct RecordedListener {
        std::string name;  // "touch" or "tap"
        HandlerId id;
    };
    std::vector<RecordedListener> eventListeners;

    void setFillColor(float r, float g, float b, float a = 1) { fill = {r, g, b, a}; }
    void setStrokeColor(float r, float g, float b, float a = 1) { stroke.color = {r, g, b, a}; }

    bool _quorvel_object_removed() const { return removed_; }
    // Adds a hook that runs once when the object or an ancestor is removed (after the hooks added
    // before it); on an object removed already it runs at once.
    void addRemovalHook(std::function<void()> hook);
    // Keeps `component` until the object is destroyed and hands back a handle to it that shares
    // the object's ownership: holding the handle keeps the view, and with it the component, alive.
    template <typename T>
    std::shared_ptr<T> own(std::shared_ptr<T> component) {
        T* const raw = component.get();
        owned_.push_back(std::move(component));
        return std::shared_ptr<T>(shared_from_this(), raw);
    }
    Group* parent() const { return parent_; }
    // Removes the object and its subtree (see above); false when it was already removed.
    bool removeSelf();
    void toFront();
    void toBack();

    ReferencePoint referencePoint() const { return reference_; }
    // Moves the reference point without moving the object: x and y then name the new point.
    void setReferencePoint(ReferencePoint point);

    // The object's own size, before scaling.
    virtual double width() const = 0;
    virtual double height() const = 0;
    // Resizes shapes, texts and images about their reference point; groups ignore it.
    virtual void setSize(double width, double height) { (void)width, (void)height; }
    // The size and box on the content surface, with every scale and rotation applied.
    virtual Bounds contentBounds() const;
    double contentWidth() const { return contentBounds().width(); }
    double contentHeight() const { return contentBounds().height(); }

    // Maps own coordinates to the parent's, and to content coordinates (the top of the tree).
    Affine localTransform() const;
    Affine contentTransform() const;
    Point localToContent(Point local) const { return contentTransform().apply(local); }
    Point contentToLocal(Point content) const { return contentTransform().inverse().apply(content); }

    HandlerId addTouchListener(HandlerList<TouchEvent>::Handler handler) { return touch_.add(std::move(handler)); }
    bool removeTouchListener(HandlerId id) { return touch_.remove(id); }
    bool dispatchTouch(const TouchEvent& event) { return touch_.call(event); }
    HandlerId addTapListener(HandlerList<TapEvent>::Handler handler) { return tap_.add(std::move(handler)); }
    bool removeTapListener(HandlerId id) { return tap_.remove(id); }
    bool dispatchTap(const TapEvent& event) { return tap_.call(event); }

    // --- used by the stage ---
    // The object's box in its own coordinates.
    virtual Bounds localBounds() const;
    // Whether a point in own coordinates lies on the object.
    virtual bool containsLocal(Point p) const { return localBounds().contains(p); }
    virtual void render(draw::Backend& backend, const Affine& toPixels, float opacity) const = 0;

protected:
    explicit DisplayObject(ReferencePoint reference) : reference_(reference) {}
    // Where the reference point lies in own coordinates before the shift of `originShift`.
    virtual Point referenceOffset(ReferencePoint point) const;
    // What own coordinates are shifted by so that the reference point lands on the origin.
    virtual Point originShift() const { return {}; }
    virtual void changeReference(ReferencePoint point) { reference_ = point; }
    // Removes the subtree below the object before the object's own hook runs.
    virtual void removeChildren() {}

private:
    void runRemoval();
    void runRemovalHooks();

    friend class Group;
    Group* parent_ = nullptr;
    ReferencePoint reference_;
    bool removing_ = false;
    bool removed_ = false;
    HandlerList<TouchEvent> touch_;
    HandlerList<TapEvent> tap_;
    std::vector<std::function<void()>> removalHooks_;
    // Declared last among the members, so components are released after the object's own parts.
    std::vector<std::shared_ptr<void>> owned_;
};

using ObjectPtr = std::shared_ptr<DisplayObject>;

// A clip of a group's drawing to a box centred on the group's origin (plus the offset).
struct Mask {
    double width = 0;
    double height = 0;
    double x = 0;
    double y = 0;
    double xScale = 1;
    double yScale = 1;
};

class Group : public DisplayObject {
public:
    static std::shared_ptr<Group> create(Group* parent = nullptr);

    // Appends (on top) or inserts at `index` (0 is the bottom); an object in another group moves.
    // A removed object, the group itself or one of its ancestors is refused.
    bool insert(const ObjectPtr& child);
    bool insert(std::size_t index, const ObjectPtr& child);
    const std::vector<ObjectPtr>& children() const { return children_; }
    std::size_t numChildren() const { return children_.size(); }

    // With a reference point set, the group's x and y name that point of its children's bounds.
    bool anchorsChildren() const { return anchored_; }
    void setMask(std::optional<Mask> mask) { mask_ = mask; }
    const std::optional<Mask>& mask() const { return mask_; }

    // The children's bounds in the group's own coordinates (a point at the origin when empty).
    Bounds childrenBounds() const;
    double width() const override { return childrenBounds().width(); }
    double height() const override { return childrenBounds().height(); }
    Bounds localBounds() const override { return childrenBounds(); }
    // The union of the children's content bounds (the group's origin when it is empty).
    Bounds contentBounds() const override;
    bool containsLocal(Point) const override { return false; }
    void render(draw::Backend& backend, const Affine& toPixels, float opacity) const override;

protected:
    Group() : DisplayObject(ReferencePoint::TopLeft) {}
    Point referenceOffset(ReferencePoint point) const override;
    Point originShift() const override;
    void changeReference(ReferencePoint point) override;
    void removeChildren() override;

private:
    friend class DisplayObject;
    void detach(const DisplayObject* child);

    std::vector<ObjectPtr> children_;
    std::optional<Mask> mask_;
    bool anchored_ = false;
};

using GroupPtr = std::shared_ptr<Group>;

// Inserts a new object into `parent` when one is given, and hands it back.
template <typename T>
std::shared_ptr<T> adopt(Group* parent, std::shared_ptr<T> object) {
    if (parent) parent->insert(object);
    return object;
}

}  // namespace platform::display
