// The first-generation list view: display objects stacked along one axis in a content group the
// finger drags, following at a fifth beyond the ends (unless the borders are hard), gliding on
// after release and springing back, with an optional scroll bar that shows while the list moves.
// The content group's coordinate on the axis is the scroll position: 0 at the start, negative
// when scrolled. The caller inserts `getGrp()` where it shows the list.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/display_object.h"
#include "platform/runtime/lifetime.h"
#include "qvlib/value.h"

namespace pellux::widgets::listview {

using platform::display::GroupPtr;
using platform::display::ObjectPtr;
using platform::display::TouchEvent;

// One entry: a group holding the entry's display object.
class ElementGroup : public platform::display::Group {
public:
    ObjectPtr widget;
    double size = 0;
    int id = 0;

private:
    friend class ListView;
    ElementGroup() = default;
};
using ElementGroupPtr = std::shared_ptr<ElementGroup>;

struct PushOptions {
    std::optional<double> height;  // the size of an entry without a display object
    bool forceReferencePoint = false;  // place the group's top left, not its middle, at its place
};

struct Scrollbar {
    std::string img{};
    ObjectPtr displayObject{};
    double xOffset = 0;
    double minY = 0;
    double maxY = 0;
};

struct Options {
    bool isHorizontal = false;
    bool stayAtPosition = false;
    std::optional<bool> hardBorder{};  // absent: an earlier value stays
    bool stopDragOnTouch = false;
    double speedFactor = 1;
    bool debug = false;
    bool noTouch = false;
    ObjectPtr touchGrp{};  // without it the list hears the global touch channel
    std::function<bool(const TouchEvent&)> touchGrpCallback{};
    std::optional<Scrollbar> scrollbar{};
};

class ListView : public std::enable_shared_from_this<ListView> {
public:
    static constexpr double beyondDamping = 1.25;
    static constexpr double springBack = 5;
    static constexpr double glideDecay = 0.9;
    static constexpr double scrollbarRestSpeed = 0.5;
    static constexpr double scrollbarFadeMs = 500;
    static constexpr double moveMs = 500;

    // Ends an earlier initialisation, then builds the content group (at the old position with
    // `stayAtPosition`, else at 0), the scroll bar, the per-frame step and the touch listener.
    void init(Options options = {});
    ElementGroupPtr push_back(const ObjectPtr& widget, PushOptions options = {});
    ElementGroupPtr push_front(const ObjectPtr& widget, PushOptions options = {});
    // Removes the last entry; an empty list is logged.
    void remove_back();
    // One drag step with the touch's coordinate on the axis (an owner with `noTouch` drives it).
    void drag(double value);
    bool touchListener(const TouchEvent& event);
    // Never below `lowerBorder`.
    void moveTo(double position);
    // Tweens to entry i (1-based) at `offset`, not below `lowerBorder` unless `liftLowerLimit`.
    void moveToElem(int i, double offset = 0, double timeMs = moveMs, bool liftLowerLimit = false);
    void jumpToElem(int i, double offset = 0);
    std::optional<double> getElemPosition(int i) const;
    void moveDown() { setPosition(lowerBorder); }
    GroupPtr getGrp() const { return actionGrp; }
    const std::vector<ElementGroupPtr>& getElems() const { return elems; }
    void lock() { locked = true; }
    void unlock() { locked = false; }
    void setOnDragCallback(std::function<void()> fn) { onDragCallback_ = std::move(fn); }
    void setDragEndedCallback(std::function<void()> fn);
    void exit();
    void update();

    double position() const;

    GroupPtr actionGrp;
    std::vector<ElementGroupPtr> elems;
    int numElems = 0;
    double totalSize = 0;
    double upperBorder = 0;
    double lowerBorder = 0;
    double lastVel = 0;
    double lastValue = 0;
    double lastPosition = 0;
    bool isDragged = false;
    bool locked = false;
    bool hardBorder = false;
    ObjectPtr scrollbar;
    GroupPtr scrollbarGroup;
    bool scrollbarShown = false;

private:
    void setPosition(double position);
    double& axisOf(platform::display::DisplayObject& object) const { return options_.isHorizontal ? object.x : object.y; }
    double sizeOf(const ObjectPtr& widget, const PushOptions& options) const;
    ElementGroupPtr makeGroup(const ObjectPtr& widget, double size);
    void computeLowerBorder();
    void buildScrollbar();
    void placeScrollbar();
    double targetOf(int i, double offset, bool liftLowerLimit) const;

    Options options_;
    bool initialised_ = false;
    double scrollbarMaxY_ = 0;
    ObjectPtr debugOutline_;
    std::optional<int> touchId_;
    std::optional<platform::runtime::Lifetime::Id> scrollbarFade_;
    std::optional<platform::runtime::Lifetime::Id> move_;
    std::function<void()> onDragCallback_;
    std::function<void()> dragEndedCallback_;
    platform::runtime::Lifetime lifetime_;
};
using ListViewPtr = std::shared_ptr<ListView>;

ListViewPtr CreateListView();

}  // namespace pellux::widgets::listview
