// The parallax scroller: layers of display objects that follow the position and scale of a
// panel, each by its own factor (`velocity`), so that near layers move more than far ones. Its
// owner (typically the pinch zoom) sets the panel's `x`, `y`, `xScale` and `yScale`; the
// per-frame step carries the changes to the layers, scaling about the scaling centre. A
// full-screen transparent event layer at the bottom of the container receives the touches.
//
// The scroller is owned by its container: its per-frame step ends when the container is removed.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/display/shapes.h"
#include "platform/runtime/lifetime.h"

namespace pellux::components {

struct Boundings {
    double xMin = 0;
    double xMax = 0;
    double yMin = 0;
    double yMax = 0;
};

struct ParallaxLayer {
    platform::display::ObjectPtr element;
    double xStart = 0;
    double yStart = 0;
    double velocity = 0;
    // Set by the owner: the layer sits out the next position change once.
    bool skipIt = false;
};

struct LayerPosition {
    double x = 0;
    double y = 0;
    double scale = 1;
    double velocity = 0;
};

class ParallaxScroller {
public:
    double x = 0;
    double y = 0;
    double xScale = 1;
    double yScale = 1;
    double lastX = 0;
    double lastY = 0;
    double lastXScale = 1;
    double lastYScale = 1;
    double originalX = 0;
    double originalY = 0;
    // The group that owns the scroller and holds the event layer and the layers.
    platform::display::Group* container = nullptr;
    std::shared_ptr<platform::display::Rect> eventHandlerLayer;
    // Limits of the layer positions, applied in frames in which the scale changes.
    std::optional<Boundings> boundings;
    std::map<int, ParallaxLayer> layer;  // from 1, without gaps
    platform::display::Point scalingCenter{0, 0};
    std::function<Boundings()> constantBoundingUpdate;
    bool selfManaged = true;
    double width = 0;
    double height = 0;

    // A scroller with its container and event layer, its per-frame step running; the handle
    // shares the container's ownership.
    static std::shared_ptr<ParallaxScroller> create();

    platform::display::GroupPtr getContainer() const;
    // Puts the element's reference point at its top left and appends it as layer `index`.
    void addLayer(int index, const platform::display::ObjectPtr& element, double velocity);
    platform::display::HandlerId addEventListener(
        platform::display::HandlerList<platform::display::TouchEvent>::Handler listener);
    void setScalingCenter(double cx, double cy) { scalingCenter = {cx, cy}; }
    void setBoundaries(double xMin, double xMax, double yMin, double yMax) { boundings = Boundings{xMin, xMax, yMin, yMax}; }
    void setConstantBoundingUpdate(std::function<Boundings()> fn) { constantBoundingUpdate = std::move(fn); }
    void reset();
    std::vector<LayerPosition> getLayerPositions() const;
    LayerPosition getPanelData() const { return {x, y, xScale, 0}; }

    void frameHandler();
    // Starts (done by `create`) and ends the per-frame step.
    void init();
    void destroy();
    // Layer following off and on; changes made meanwhile count as applied.
    void disable() { selfManaged = false; }
    void enable() { selfManaged = true; }

private:
    void applyScale();
    void applyMove();

    std::optional<platform::runtime::Lifetime::Id> frameListener_;
    platform::runtime::Lifetime lifetime_;
};

using ParallaxScrollerPtr = std::shared_ptr<ParallaxScroller>;

}  // namespace pellux::components
