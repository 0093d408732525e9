// The pinch zoom: makes a display object, or a parallax scroller's panel, pannable with one
// finger, zoomable with two (strictly between the scales 0.4 and 2) and by a double tap, and
// flung on release. It listens to the object's touches itself (a scroller's arrive on its event
// layer) and is owned by the object (a scroller's container), so it lives as long as that.
//
// The bounds of the position are given at scale factor 1 (`setBoundaries`) and grow with the
// factor, the margins added; until they are set they hold the position at 0, 0.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "pellux-ui-lib/components/comp_parallaxscroller.h"
#include "platform/display/display_object.h"
#include "platform/runtime/lifetime.h"

namespace pellux::common {

struct ScaleCheck {
    bool ok = false;
    double sx = 0;
    double sy = 0;
};

// A pan step: the movement and the time of its event.
struct PanStep {
    double x = 0;
    double y = 0;
    double time = 0;
};

class PinchZoom {
public:
    static constexpr double maxScale = 2;
    static constexpr double minScale = 0.4;
    static constexpr double zoomMs = 300;
    static constexpr double flingMs = 500;
    static constexpr double flingWindowMs = 100;
    static constexpr double tapMaxMs = 150;
    static constexpr double tapSlop = 10;
    static constexpr double doubleTapMs = 300;

    bool scalingEnabled = false;
    bool keepEvent = false;
    double originalWidth = 0;
    double originalHeight = 0;
    double topMargin = 0;
    double bottomMargin = 0;
    double leftMargin = 0;
    double rightMargin = 0;
    double boundLeft = 0;
    double boundRight = 0;
    double boundBottom = 0;
    double boundTop = 0;
    platform::runtime::Lifetime::Id softMove = 0;
    double xScaleStart = 1;
    double yScaleStart = 1;
    double xStart = 0;
    double yStart = 0;
    bool isFocus = false;
    double x0 = 0;
    double y0 = 0;
    // The touches of the gesture by id (their last event); none between gestures.
    std::optional<std::map<int, platform::display::TouchEvent>> previousTouches;
    int numPreviousTouches = 0;
    std::optional<platform::display::TouchEvent> firstTouch;
    std::optional<double> distance;  // the fingers' distance when the pinch began
    std::optional<double> xScaleOriginal;
    std::optional<double> yScaleOriginal;
    std::optional<PanStep> lastMoveEvent;
    std::optional<double> tapTime;
    platform::runtime::Lifetime::Id tapDelay = 0;

    static std::shared_ptr<PinchZoom> create(const platform::display::ObjectPtr& object);
    static std::shared_ptr<PinchZoom> create(const components::ParallaxScrollerPtr& scroller);

    void enableScaling() { scalingEnabled = true; }
    void disableScaling() { scalingEnabled = false; }
    // "top", "bottom", "left" or "right"; any other side is ignored.
    void setMargin(const std::string& side, double value);
    void setTotalDimensions(double width, double height);
    void setBoundaries(double left, double right, double bottom, double top);
    // The position's minimum and maximum at scale factor s (the present factor when none).
    std::pair<double, double> getXBoundary(std::optional<double> factor = std::nullopt) const;
    std::pair<double, double> getYBoundary(std::optional<double> factor = std::nullopt) const;
    ScaleCheck checkScaleBoundings(double factor) const;
    // Zooms by `factor` about (x, y) in 300 ms.
    void scale(double factor, double x, double y);
    void reset();
    // The touch listener; true when the gesture took the event.
    bool touch(const platform::display::TouchEvent& event);

    double x() const { return *panel_.x; }
    double y() const { return *panel_.y; }
    double xScale() const { return *panel_.xScale; }
    double yScale() const { return *panel_.yScale; }

private:
    struct Panel {
        double* x;
        double* y;
        double* xScale;
        double* yScale;
    };
    // The object's own operations; each absent one does nothing.
    struct Operations {
        std::function<void(double, double)> setScalingCenter;
        std::function<void(double, double, double, double)> setBoundings;
        std::function<void(std::function<components::Boundings()>)> setConstantBoundingUpdate;
        std::function<void()> originalReset;
    };

    PinchZoom(platform::display::DisplayObject& object, Panel panel, Operations operations, bool hasEventLayer);
    static std::shared_ptr<PinchZoom> attach(const std::shared_ptr<PinchZoom>& pinch,
                                             platform::display::DisplayObject& listener);

    void began(const platform::display::TouchEvent& event, int n);
    void moved(const platform::display::TouchEvent& event, int n);
    void ended(const platform::display::TouchEvent& event);
    void record(const platform::display::TouchEvent& event);
    const platform::display::TouchEvent* otherTouch(int id) const;
    void pinch(const platform::display::TouchEvent& event, const platform::display::TouchEvent& other);
    bool isTap(const platform::display::TouchEvent& event) const;
    void tap(const platform::display::TouchEvent& event);
    void clearPendingTap();
    void fling(double dx, double dy);
    std::pair<double, double> held(double x, double y, std::optional<double> xFactor = std::nullopt,
                                   std::optional<double> yFactor = std::nullopt) const;
    void setBoundings(std::optional<double> xFactor, std::optional<double> yFactor);
    void takeFocus(int touchId);
    void releaseFocus(int touchId);

    platform::display::DisplayObject& object_;
    Panel panel_;
    Operations operations_;
    bool hasEventLayer_;
    bool touched_ = false;
    platform::runtime::Lifetime lifetime_;
};

using PinchZoomPtr = std::shared_ptr<PinchZoom>;

}  // namespace pellux::common
