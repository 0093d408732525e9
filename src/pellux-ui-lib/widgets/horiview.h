// The paged horizontal view: a content group dragged along x that comes to rest on one of its
// waypoints (pages, page 1 at the largest x). A release picks the nearest page or, after a
// flick, the neighbouring one; each frame the content covers a share (`speed`) of the way to the
// current page. Optional page elements are scaled by their page's distance from the content.
// The view hears touches on its touch group or, without one, on the global touch channel.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/display_object.h"
#include "platform/runtime/lifetime.h"

namespace pellux::widgets {

struct HoriViewOptions {
    bool noTouch = false;
    std::string swipeSound{};  // played when a release changes the page or flicks
};

class HoriView : public std::enable_shared_from_this<HoriView> {
public:
    using Options = HoriViewOptions;

    static constexpr double defaultSpeed = 0.4;
    static constexpr double beyondDamping = 1.025;
    static constexpr double flick = 0.5;
    static constexpr double velDecay = 0.8;
    static constexpr double minElemScale = 0.01;

    // Creates the content group (the caller inserts `getGrp()` where it shows it) and starts the
    // per-frame step and, unless `noTouch`, the touch listener.
    void init(Options options = {}, const platform::display::ObjectPtr& touchGrp = nullptr);
    // Adds a page group of `width` after the others (wrapping `content` when given), sets the
    // drag limits and moves the content to the left limit; `elems` are scaled by distance.
    void addGrp(const platform::display::ObjectPtr& content, double width, double leftMargin = 0,
                double rightMargin = 0, std::vector<platform::display::ObjectPtr> elems = {});
    void addWayPoint(double x) { wayPoints.push_back(x); }
    // Puts the content on page i at once; a page that does not exist is logged and changes nothing.
    void goToWayPoint(int i);
    // Makes page i current (limited to the pages there are); the per-frame step slides there.
    void slideToWaypoint(int i);
    int getActualWayPointId() const { return actualWayPoint; }
    void addDragCallback(std::function<void()> fn) { dragCallBack_ = std::move(fn); }
    void addDragCallBack(std::function<void()> fn) { addDragCallback(std::move(fn)); }
    void addDragEndedCallback(std::function<void()> fn) { dragEndedCallBack_ = std::move(fn); }
    void addDragEndedCallBack(std::function<void()> fn) { addDragEndedCallback(std::move(fn)); }
    // While the checker answers false, touches are refused.
    void setEnabledChecker(std::function<bool()> fn) { enabledChecker_ = std::move(fn); }
    void setSliderSpeed(double s) { speed = s; }
    void resetSliderSpeed() { speed = defaultSpeed; }
    bool touchListener(const platform::display::TouchEvent& event);
    void update();
    void reset() { isDragged = false; }
    void lock() { locked = true; }
    void unlock() { locked = false; }
    platform::display::GroupPtr getGrp() const { return actionGrp; }
    // Releases the touch focus, removes the listeners and the content group.
    void exit();

    platform::display::GroupPtr actionGrp;
    std::vector<double> wayPoints;
    int actualWayPoint = 1;
    double speed = defaultSpeed;
    double leftBorder = 0;
    double rightBorder = 0;
    double totalWidth = 0;
    std::vector<platform::display::ObjectPtr> elems;
    double lastX = 0;
    double lastVel = 0;
    bool isDragged = false;
    bool locked = false;
    std::string swipeSound;

private:
    void drag(double x);
    void release();
    // The page nearest to the content's x (the first of equally near ones).
    int nearestPage() const;
    void playSwipe() const;
    bool hasPage(int i) const { return i >= 1 && i <= static_cast<int>(wayPoints.size()); }

    bool initialised_ = false;
    std::optional<int> touchId_;
    std::function<void()> dragCallBack_;
    std::function<void()> dragEndedCallBack_;
    std::function<bool()> enabledChecker_;
    platform::runtime::Lifetime lifetime_;
};
using HoriViewPtr = std::shared_ptr<HoriView>;

HoriViewPtr CreateHoriView();

}  // namespace pellux::widgets
