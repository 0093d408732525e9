// The recycling list view: an adapter turns element records into widgets; the list keeps one
// element group per element id, reuses groups by id and then by element type, stacks them along
// one axis and scrolls them with the finger, with inertia, a rubber band at both ends and an
// optional scrollbar. The list is owned by its scrolling group `actionGrp`.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/display/display_object.h"
#include "platform/runtime/lifetime.h"
#include "qvlib/value.h"

namespace pellux::widgets::listview2 {

using platform::display::GroupPtr;
using platform::display::ObjectPtr;
using platform::display::TouchEvent;

// Set: a list builds its model cooperatively, one new element group per resume of a 5 ms timer,
// instead of within `updateModel`. Nothing in the game sets it.
inline bool USE_MULTI_THREADING = false;

// One group per element inside `actionGrp`; it holds what `getParent` gave for its widget.
class ElementGroup : public platform::display::Group {
public:
    ObjectPtr widget;

private:
    friend class ListView;
    ElementGroup() = default;
};
using ElementGroupPtr = std::shared_ptr<ElementGroup>;

class Adapter {
public:
    virtual ~Adapter() = default;
    // Unique within one model.
    virtual Value getElementId(const Value& element) = 0;
    // Groups are reused only among elements of the same type.
    virtual std::string getElementType(const Value& element) = 0;
    virtual ObjectPtr createWidget(const Value& element, const std::string& type) = 0;
    virtual ObjectPtr getParent(const ObjectPtr& widget) { return widget; }
    // `rebound`: the group showed another element (or none) before.
    virtual void updateWidget(const ObjectPtr& widget, const Value& element, const std::string& type, bool rebound) = 0;
    // The widget's extent along the scroll axis.
    virtual double getSize(const ObjectPtr& widget) = 0;
    virtual void exitWidget(const ObjectPtr&, const ElementGroupPtr&) {}
};

struct Options {
    bool isHorizontal = false;
    double marginTop = 0;
    double marginBottom = 0;  // only for the end bound; may be negative
    double padding = 0;       // added to every extent, half before and half after
    double spawnTime = 100;   // fade-in of a new element group, ms
    ObjectPtr touchGrp{};       // without it the list hears touches on the whole stage
    std::function<bool(const TouchEvent&)> touchGrpCallback{};
    bool noTouch = false;
    bool noFocus = false;
    bool stopDragOnTouch = false;
    double speedFactor = 1;
    bool keepVel = false;
    bool hardBorder = false;  // no rubber band: clamped to the bounds
    // Scrollbar: `img` or `displayObject`, with `xOffset`, `minY` and `maxY` in `scrollbar`.
    ObjectPtr scrollbarObject{};
    Value scrollbar{};
    bool debug = false;
};

class ListView {
public:
    static constexpr double scrollbarFadeMs = 500;

    // `parent` (optional) receives `actionGrp`. The handle shares the ownership of `actionGrp`.
    static std::shared_ptr<ListView> create(const GroupPtr& parent, Options options = {});

    // The group that owns the list; it outlives the list, so the list refers to it plainly.
    platform::display::Group* actionGrp = nullptr;
    GroupPtr scrollbarGroup;
    ObjectPtr scrollbar;
    bool isHorizontal = false;
    double upperBorder = 0;
    double lowerBorder = 0;
    double totalSize = 0;
    int numElems = 0;
    double lastVel = 0;
    bool isDragged = false;
    bool animated = false;
    bool locked = false;

    // With `USE_MULTI_THREADING`, the build pauses this long after each group it creates.
    static constexpr double cooperativeResumeMs = 5;

    void setAdapter(std::shared_ptr<Adapter> adapter) { adapter_ = std::move(adapter); }
    void updateModel(const std::vector<Value>& model, const std::function<void()>& onDone = nullptr);
    const std::vector<ElementGroupPtr>& getElements() const { return elements_; }
    // The widget of the group known under `id`, shown or idle; nullptr when none is.
    ObjectPtr getElement(const Value& id) const;
    void setMarginTop(double margin) { options_.marginTop = margin; }
    void setMarginBottom(double margin) { options_.marginBottom = margin; }
    GroupPtr getGrp() const {
        return std::static_pointer_cast<platform::display::Group>(actionGrp->shared_from_this());
    }

    double position() const;
    // During a build the position is applied when the build ends; never below `lowerBorder`.
    void moveTo(double position);
    void setPosition(double position);
    void moveDown() { setPosition(lowerBorder); }
    // Tweens the position; the list glides and springs back again only after a touch ends.
    void startTransition(double timeMs, double position);
    void setUpdateCallback(std::function<void(double, const std::vector<ElementGroupPtr>&)> callback) {
        updateCallback_ = std::move(callback);
    }
    void lock() { locked = true; }
    void unlock() { locked = false; }
    // Removes and adds the per-frame work; touches still drag a hidden list.
    void hide();
    void show();
    // Calls `exitWidget` for the shown elements, releases the touch focus and the listeners,
    // and removes every element group and the scrollbar.
    void exit();
    bool touchListener(const TouchEvent& event);

private:
    struct Known {
        std::string type;
        ElementGroupPtr group;
    };

    ListView() = default;
    void setupScrollbar();
    // Places the model's elements from the next one on, pausing cooperatively after a creation.
    void continueBuild();
    ElementGroupPtr groupFor(const Value& element, const Value& id, const std::string& type, bool& rebound);
    void layOut(const ElementGroupPtr& group);
    void drag(double coordinate);
    void frame();
    void placeScrollbar();
    double& axisOf(platform::display::DisplayObject& object) const { return isHorizontal ? object.x : object.y; }

    Options options_;
    std::shared_ptr<Adapter> adapter_;
    std::vector<ElementGroupPtr> elements_;
    std::map<Value, Known> known_;
    std::map<std::string, std::vector<Value>> idle_;
    struct Build {
        std::vector<Value> model;
        std::size_t next = 0;
        std::function<void()> onDone;
    };
    Build build_;
    std::optional<platform::runtime::Lifetime::Id> resume_;
    bool building_ = false;
    std::optional<double> pendingPosition_;
    std::optional<double> dragCoordinate_;
    std::function<void(double, const std::vector<ElementGroupPtr>&)> updateCallback_;
    std::optional<platform::runtime::Lifetime::Id> frameListener_;
    std::optional<platform::runtime::Lifetime::Id> touchSubscription_;
    std::optional<platform::runtime::Lifetime::Id> scrollbarFade_;
    std::set<int> touchIds_;
    ObjectPtr debugOutline_;
    double maxTravel_ = 0;
    bool scrollbarShown_ = false;
    platform::runtime::Lifetime lifetime_;
};
using ListViewPtr = std::shared_ptr<ListView>;

}  // namespace pellux::widgets::listview2
