// Drag and drop of items between drop containers, one controller per screen. A drag lifts the
// item into a full-screen drag layer, where it follows the finger, eases towards its lift target
// (an offset, a scale and a tilt) and hovers over the container that would take it; the release
// drops it there or sends it back to its source. The controller is owned by its drag layer,
// which starts on the stage root until its screen moves it into its view.
//
// Containers and items are records of functions: registration refuses a container that lacks
// one of its functions, and a drag refuses an item that lacks `getDragNDropType` or is no widget.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "pellux-ui-lib/widgets/widget.h"
#include "platform/display/events.h"
#include "platform/runtime/lifetime.h"
#include "qvlib/eventdispatcher.h"
#include "qvlib/value.h"

namespace ui::common {

// Centre and half extents in content coordinates.
struct ContentQuad {
    double x = 0;
    double y = 0;
    double dx = 0;
    double dy = 0;
};
ContentQuad quadOf(const Value& quad);
// The overlapping area of two quads, 0 when they are apart (touching counts as 0 too).
double overlapOf(const ContentQuad& a, const ContentQuad& b);

struct DragItem {
    // The widget that is dragged; the item record does not keep it alive.
    std::weak_ptr<platform::display::DisplayObject> view;
    std::function<std::string()> getDragNDropType;  // "card" for cards
    std::function<void(bool dropped)> objectDragged;  // optional
    std::function<void(bool dropped)> dragEnded;      // optional
    Value eventid;                                     // optional
    // The component that offers the item, for containers that need more than the widget (a
    // card's record); optional.
    std::weak_ptr<qvlib::EventDispatcher> owner;
};
using DragItemPtr = std::shared_ptr<DragItem>;

struct DragOver {
    bool over = false;
    double x = 0;        // the touch, while over
    double y = 0;
    DragItemPtr item;    // the item, while over
};

struct Acceptance {
    bool accepts = false;
    Value reason;  // a refusal's reason, shown by the source; null when none
};

struct DropContainer {
    // The container's display group: its depth in the display tree decides between nested
    // containers, and a cancelled drag puts the item back into it.
    std::weak_ptr<platform::display::Group> view;
    std::function<ContentQuad()> getContentQuad;
    std::function<void(const DragOver&)> onDragOver;
    std::function<Acceptance(const DragItemPtr& item, const DropContainer& source)> acceptsDropable;
    // Takes the item and gives back what it held before, or nothing.
    std::function<DragItemPtr(const DragItemPtr& item)> onDropedItem;
    std::function<void(const DragItemPtr& item, const Value& reason)> dragCancelled;
    std::function<void(const DragItemPtr& item, const DragItemPtr& returned)> dragSucceeded;
    Value eventid;  // optional, for the allowed checker
    // The kind of container ("cardslot" for card slots); optional.
    std::function<std::string()> getType;
};
using DropContainerPtr = std::shared_ptr<DropContainer>;

// Where the dragged item eases to: an offset from the finger, a scale and a rotation (degrees).
struct LiftTarget {
    double x = 0;
    double y = 0;
    double scale = 1;
    double rotation = 0;
};

class DragNDrop {
public:
    // The controller of the screen `key`; without a key, of the top live screen (an overlay's
    // while one is live). Built on first request.
    static std::shared_ptr<DragNDrop> getInstance(const std::optional<std::string>& key = std::nullopt);
    // Answers whether the drag named by a drag id ("drag_<item>_<target>", "drag_from_<source>
    // _to_<target>") may end in a drop; unset by default.
    static void setAllowedChecker(std::function<bool(const std::string&)> checker);

    bool isDragNDropActive() const { return dragging_; }
    // Keeps the container (held weakly) with its depth; refuses one that lacks a function.
    void registerDropContainer(const DropContainerPtr& container);
    void unregisterDropContainer(const DropContainerPtr& container);
    void startDragging(const DropContainerPtr& source, const DragItemPtr& item, bool allowDropOnSource,
                       const LiftTarget& lift);
    // Clears the dragging flag only.
    void finishDragging() { dragging_ = false; }
    // On the first move of a drag: the distance the item keeps to the finger.
    void calculateDragOffset(double x, double y);
    // One touch of the drag layer; true while a drag runs.
    bool touchHandler(const platform::display::TouchEvent& event);
    void cleanup();
    // The drag layer starts and stops hearing touches.
    void enter();
    void exit();
    // Forgets every container and this controller, so its key builds a new one next time.
    void destroy();

    pellux::widgets::WidgetPtr getViewObject() const { return layer_.lock(); }
    const std::string& key() const { return key_; }

private:
    struct Registered {
        std::weak_ptr<DropContainer> container;
        int depth = 0;
    };

    DragNDrop() = default;
    void frame();
    DropContainerPtr chooseTarget(const DragItemPtr& item, const DropContainerPtr& source);
    const ContentQuad& cachedQuad(const DropContainerPtr& container);
    ContentQuad itemQuad() const;
    bool allowedToDrop(const DropContainerPtr& source, const DropContainerPtr& target) const;
    void drop(const DragItemPtr& item, const DropContainerPtr& source);
    void cancel(const DragItemPtr& item, const DropContainerPtr& source);
    void leaveHover();
    pellux::widgets::WidgetPtr itemWidget() const;

    std::string key_;
    std::weak_ptr<DragNDrop> self_;
    std::weak_ptr<pellux::widgets::Widget> layer_;
    std::vector<Registered> containers_;
    std::map<const DropContainer*, ContentQuad> quadCache_;
    bool dragging_ = false;
    std::weak_ptr<DropContainer> source_;
    DragItemPtr item_;
    platform::display::Point startPosition_;
    std::optional<platform::display::Point> dragOffset_;
    std::weak_ptr<DropContainer> hover_;
    bool allowDropOnSource_ = false;
    std::optional<LiftTarget> lift_;
    platform::display::Point smoothing_;
    Value rejectionReason_;
    std::optional<platform::runtime::Lifetime::Id> easing_;
    std::optional<platform::runtime::Lifetime::Id> touchListener_;
    platform::runtime::Lifetime lifetime_;
};
using DragNDropPtr = std::shared_ptr<DragNDrop>;

// A drop container's registration with the drag controller of the top screen: made at most once,
// and undone with the controller it was made with.
class DropRegistration {
public:
    void set(const DropContainerPtr& container, bool on);
    bool isOn() const { return on_; }
    // The controller the registration was last made with, while it lives.
    DragNDropPtr manager() const { return manager_.lock(); }

private:
    std::weak_ptr<DragNDrop> manager_;
    bool on_ = false;
};

}  // namespace ui::common
