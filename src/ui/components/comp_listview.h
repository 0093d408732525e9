// The inertial list view: a vertical list of rows that the finger drags, that coasts and slows
// down after the release, springs back when pulled past either end, can show a scrollbar that
// fades out at rest, and each frame hides the rows outside a band around its container.
//
// It is prepared by `init` (again to refill it) and torn down by `exit`; callers insert the
// content group that `getGrp()` returns. The list is owned by a group of its own, which nothing
// inserts anywhere; the handle `create` returns keeps it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "pellux-ui-lib/widgets/widget.h"
#include "platform/runtime/lifetime.h"
#include "qvlib/value.h"

namespace ui::components {

struct ListViewOptions {
    bool stayAtPosition = false;
    bool stopDragOnTouch = false;
    double speedFactor = 1;
    // Without a touch group the list hears every touch of the screen.
    platform::display::ObjectPtr touchGrp{};
    // Decides whether a touch of the touch group goes on to the objects below.
    std::function<bool(const platform::display::TouchEvent&)> touchGrpCallback{};
    // {img, xOffset, minY, maxY}; `scrollbarObject` stands for `img` when given.
    Value scrollbar{};
    platform::display::ObjectPtr scrollbarObject{};
    bool debug = false;
};
struct ListViewAddOptions {
    bool forceReferencePoint = false;  // placed by the top-left corner rather than the centre
    std::optional<double> height{};      // the size of a row without a widget
};

class CompListView {
public:
    static constexpr double scrollbarFadeMs = 500;
    static constexpr double bandHeightFactor = 0.6;  // of the view height, on each side

    using Options = ListViewOptions;
    using AddOptions = ListViewAddOptions;
    struct Element {
        platform::display::GroupPtr group;
        platform::display::ObjectPtr widget;
        double size = 0;
        int id = 0;
    };
    using ElementPtr = std::shared_ptr<Element>;

    // The container must report its height and content quad.
    static std::shared_ptr<CompListView> create(const pellux::widgets::WidgetPtr& container);

    void init(const Options& options = {});
    ElementPtr addItem(const platform::display::ObjectPtr& widget, const AddOptions& options = {});
    void remove();
    void moveTo(double y);
    void moveToElem(int index, double offset = 0, double timeMs = 500, bool noClamp = false);
    void jumpToElem(int index, double offset = 0);
    void moveDown() { setPosition(lowerBound_); }
    void lock() { locked_ = true; }
    void unlock() { locked_ = false; }
    platform::display::GroupPtr getGrp() const { return actionGrp_; }
    const std::vector<ElementPtr>& getElems() const { return elems_; }
    void enter() {}
    void exit();
    void destroy() { exit(); }

    double position() const { return actionGrp_ ? actionGrp_->y : 0; }
    double lowerBound() const { return lowerBound_; }
    double totalSize() const { return totalSize_; }
    double velocity() const { return lastVel_; }
    const platform::display::ObjectPtr& scrollbar() const { return scrollbar_; }

private:
    bool touch(const platform::display::TouchEvent& event);
    void drag(double y);
    void frame();
    void placeScrollbar();
    void cull();
    void setupScrollbar(const Options& options);
    void setPosition(double y);
    void updateLowerBound();

    std::weak_ptr<pellux::widgets::Widget> container_;
    std::weak_ptr<CompListView> self_;
    double viewHeight_ = 0;
    platform::display::GroupPtr actionGrp_;
    std::vector<ElementPtr> elems_;
    double totalSize_ = 0;
    double lowerBound_ = 0;
    double lastVel_ = 0;
    bool dragging_ = false;
    double lastY_ = 0;
    bool locked_ = false;
    Options options_;
    bool initialised_ = false;
    platform::display::GroupPtr scrollbarGroup_;
    platform::display::ObjectPtr scrollbar_;
    double scrollbarMinY_ = 0;
    double scrollbarBottom_ = 0;
    bool scrollbarShown_ = false;
    std::optional<platform::runtime::Lifetime::Id> scrollbarFade_;
    platform::display::ObjectPtr debugOutline_;
    std::optional<platform::runtime::Lifetime::Id> touchListener_;
    std::optional<platform::runtime::Lifetime::Id> frameListener_;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace ui::components
