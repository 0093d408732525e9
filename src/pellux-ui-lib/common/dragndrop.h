// The toolkit's drag and drop (apart from the game's): one manager per scene name, itself a
// full-screen layer ("dragndrop.container", the palette's `transparent`) that the dragged item
// rides in above everything. The item follows the finger at the offset where it was grabbed and
// drifts towards the requested offset, scale and rotation (mix 0.6 per frame for offset and
// scale, 0.9 for rotation). The drop target is the deepest accepting container that the item
// overlaps, at equal depth the one it overlaps most, at equal overlap the one registered first.
// A release drops the item there unless the shared allowed checker refuses both move ids
// ("drag_<item>_<target>", then "drag_from_<source>_to_<target>"); otherwise the item goes back
// to its source with the last refusal message.
//
// A container's depth is the number of display objects from its view up to the root, both
// counted, measured when it registers; it is not refreshed when the view moves later. Warnings go
// through the debug logger and print in debug builds only.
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

namespace pellux::common::dragndrop {

// {x, y} the centre in screen coordinates, {dx, dy} the half extents.
struct Quad {
    double x = 0;
    double y = 0;
    double dx = 0;
    double dy = 0;
};
Quad quadOf(const Value& quad);
// The overlap measure: 0 for quads apart or only touching, largest when the centres coincide.
double overlap(const Quad& a, const Quad& b);

struct DragItem {
    std::weak_ptr<widgets::Widget> widget;       // the item must be a toolkit widget
    std::function<std::string()> getDragNDropType;
    Value eventid{};                                // optional
    std::function<void(bool dragged)> objectDragged{};  // optional
    std::function<void(bool success)> dragEnded{};      // optional
};

struct Acceptance {
    bool ok = false;
    Value message;  // a refusal's message, passed on to the source; null when none
};

// What `onDropedItem` returns: passed to the source, and told `objectDragged(true)` when it can.
struct DropResult {
    Value value;
    std::function<void(bool dragged)> objectDragged;
};

struct DropContainer;
using DropContainerPtr = std::shared_ptr<DropContainer>;

// A container offers the six operations; registration refuses one that lacks any of them. `view`
// is where its depth is measured and where a failed drag gives the item back.
struct DropContainer {
    std::weak_ptr<platform::display::Group> view;
    Value eventid;  // optional
    std::function<Value()> getContentQuad;
    std::function<Acceptance(const DragItem& item, const DropContainer& source)> acceptsDropable;
    // (true, x, y, item) on every move while it is the target; (false, 0, 0, nullptr) when it stops.
    std::function<void(bool isOver, double x, double y, const DragItem* item)> onDragOver;
    std::function<DropResult(const DragItem& item)> onDropedItem;
    std::function<void(const DragItem& item, const Value& message)> dragCancelled;
    std::function<void(const DragItem& item, const DropResult& result)> dragSucceeded;
};

class Manager {
public:
    // Takes its layer off the display.
    ~Manager();
    Manager(const Manager&) = delete;
    Manager& operator=(const Manager&) = delete;

    bool registerDropContainer(const DropContainerPtr& container);
    void unregisterDropContainer(const DropContainerPtr& container);
    // `target` {x, y, scale, rotation}: what the item drifts towards; a missing field counts 0.
    void startDragging(const DropContainerPtr& source, const std::shared_ptr<DragItem>& item,
                       bool allowDropOnSource = false, std::optional<Value> target = std::nullopt);
    bool isDragNDropActive() const { return dragging_; }
    // Ignores the following touches; the item stays where it is until `cleanup`.
    void finishDragging() { dragging_ = false; }
    void calculateDragOffset(double x, double y);
    // The layer's touch listener; true (the touch is taken) while a drag runs.
    bool touchHandler(const platform::display::TouchEvent& event);
    void cleanup();
    void enter();
    void exit();
    // Forgets the containers and leaves the module's map: the next `getInstance` builds anew.
    // Called from a callback of the manager's own touch dispatch, the manager lives on until that
    // dispatch has ended.
    void destroy();

    const widgets::WidgetPtr& layer() const { return layer_; }
    const DropContainerPtr& currentTarget() const { return target_; }
    std::optional<int> depthOf(const DropContainerPtr& container) const;

private:
    friend Manager& getInstance(const std::optional<std::string>& sceneName);
    explicit Manager(std::string sceneName);

    bool handleTouch(const platform::display::TouchEvent& event);
    bool isRegistered(const DropContainerPtr& container) const;
    const Quad& quadFor(const DropContainerPtr& container);
    Quad itemQuad() const;
    DropContainerPtr chooseTarget();
    void stopHovering();
    void smooth();
    void fail();
    void succeed();
    // Whether the allowed checker lets the item onto the current target.
    bool allowed() const;

    std::string sceneName_;
    widgets::WidgetPtr layer_;
    std::vector<DropContainerPtr> containers_;
    std::map<const DropContainer*, int> depths_;
    std::map<const DropContainer*, Quad> quads_;
    bool dragging_ = false;
    DropContainerPtr source_;
    std::shared_ptr<DragItem> item_;
    platform::display::Point start_;
    std::optional<platform::display::Point> dragOffset_;
    DropContainerPtr target_;
    bool dropOnSource_ = false;
    std::optional<Value> targetRecord_;
    platform::display::Point smoothing_;
    Value lastRefusal_;
    platform::display::HandlerId touchListener_ = 0;
    platform::runtime::Lifetime::Id frames_ = 0;
    int dispatching_ = 0;   // touch dispatches running on this manager
    bool retired_ = false;  // destroyed during one of them
    platform::runtime::Lifetime lifetime_;
};

// The manager of the scene name, or of the scene manager's current scene; built on first use.
Manager& getInstance(const std::optional<std::string>& sceneName = std::nullopt);
// Shared by every manager; nothing (the default) allows every move.
void setAllowedChecker(std::function<bool(const std::string& moveId)> checker);

}  // namespace pellux::common::dragndrop
