/*
 * Moves and scales a set of layers by different shares of one common change, which gives an
 * impression of depth. Callers set the scroller's position and scale; once per frame the handler
 * compares them with the values of the last frame and passes the difference, times its velocity,
 * to each layer. A transparent rectangle over the content area takes the touches. Layers are moved
 * here just while `selfManaged` is set.
 */
#include "pellux-ui-lib/components/comp_parallaxscroller.h"

#include <algorithm>
#include <utility>

#include "platform/display/stage.h"
#include "platform/runtime/runtime.h"

namespace pellux::components {

namespace {

using platform::display::Group;
using platform::display::Stage;

}  // namespace

std::shared_ptr<ParallaxScroller> ParallaxScroller::create() {
    auto group = Group::create();
    auto scroller = group->own(std::make_shared<ParallaxScroller>());
    scroller->container = group.get();
    scroller->eventHandlerLayer = platform::display::newRect(group.get(), 0, 0, Stage::contentWidth, Stage::contentHeight);
    scroller->eventHandlerLayer->setFillColor(1, 0, 0, 0);
    // An object with zero alpha gets no touches by default; this flag lets the unseen rectangle
    // receive them.
    scroller->eventHandlerLayer->isHitTestable = true;
    scroller->lifetime_.bindTo(*group);
    scroller->init();
    return scroller;
}

platform::display::GroupPtr ParallaxScroller::getContainer() const {
    return std::static_pointer_cast<Group>(container->shared_from_this());
}

void ParallaxScroller::addLayer(int index, const platform::display::ObjectPtr& element, double velocity) {
    // Set before x and y are read, so the start position kept for reset() is that of the top left
    // corner.
    element->setReferencePoint(platform::display::ReferencePoint::TopLeft);
    layer[index] = {element, element->x, element->y, velocity, false};
    container->insert(element);
    width = container->width();
    height = container->height();
}

platform::display::HandlerId ParallaxScroller::addEventListener(
    platform::display::HandlerList<platform::display::TouchEvent>::Handler listener) {
    return eventHandlerLayer->addTouchListener(std::move(listener));
}

// The last values are set along with the current ones; otherwise the next frame would see a
// difference and shift the layers off their start positions.
void ParallaxScroller::reset() {
    x = lastX = originalX;
    y = lastY = originalY;
    xScale = yScale = lastXScale = lastYScale = 1;
    for (auto& [index, entry] : layer) {
        entry.element->xScale = entry.element->yScale = 1;
        entry.element->x = entry.xStart;
        entry.element->y = entry.yStart;
    }
}

std::vector<LayerPosition> ParallaxScroller::getLayerPositions() const {
    std::vector<LayerPosition> positions;
    for (const auto& [index, entry] : layer) {
        positions.push_back({entry.element->x, entry.element->y, entry.element->xScale, entry.velocity});
    }
    return positions;
}

void ParallaxScroller::frameHandler() {
    // The limits are refreshed first because applyScale() clamps to them in this same frame.
    if (selfManaged && constantBoundingUpdate) boundings = constantBoundingUpdate();
    if (xScale != lastXScale || yScale != lastYScale) applyScale();
    if (x != lastX || y != lastY) applyMove();
    lastX = x;
    lastY = y;
}

// Each layer scales by its share of the change about the scaling centre, which stays in place.
void ParallaxScroller::applyScale() {
    if (selfManaged) {
        // Last minus new, so growth is negative and subtracting it enlarges. From 1 to 1.5 at
        // velocity 0.5, a layer goes from 1 to 1.25; with the centre at 100 and the layer at 60,
        // its new x is 100 − 40 × 1.25 = 50.
        const double dxScale = lastXScale - xScale;
        const double dyScale = lastYScale - yScale;
        for (auto& [index, entry] : layer) {
            auto& element = *entry.element;
            const double offsetX = scalingCenter.x - element.x;
            const double offsetY = scalingCenter.y - element.y;
            const double oldXScale = element.xScale;
            const double oldYScale = element.yScale;
            element.xScale -= dxScale * entry.velocity;
            element.yScale -= dyScale * entry.velocity;
            double newX = scalingCenter.x - offsetX * element.xScale / oldXScale;
            double newY = scalingCenter.y - offsetY * element.yScale / oldYScale;
            if (boundings) {
                // std::clamp needs a lower bound no greater than the upper one; for a reversed
                // range the max makes both `xMin`, which pins the layer there.
                newX = std::clamp(newX, boundings->xMin, std::max(boundings->xMin, boundings->xMax));
                newY = std::clamp(newY, boundings->yMin, std::max(boundings->yMin, boundings->yMax));
            }
            element.x = newX;
            element.y = newY;
        }
    }
    // Recorded even when the layers were left alone, so turning `selfManaged` on later does not
    // replay old changes.
    lastXScale = xScale;
    lastYScale = yScale;
}

void ParallaxScroller::applyMove() {
    if (!selfManaged) return;
    const double dx = lastX - x;
    const double dy = lastY - y;
    for (auto& [index, entry] : layer) {
        // Leaves the layer out of one move and then clears itself. The missed distance is not made
        // up, since the last position advances for all layers.
        if (entry.skipIt) {
            entry.skipIt = false;
            continue;
        }
        // With x going from 0 to 10, dx is −10 and a layer of velocity 0.5 moves 5 to the right.
        entry.element->x -= dx * entry.velocity;
        entry.element->y -= dy * entry.velocity;
    }
}

// A second call while the listener runs does nothing, so a frame is not handled twice.
void ParallaxScroller::init() {
    if (frameListener_) return;
    auto& runtime = platform::runtime::Runtime::getInstance();
    const auto id = runtime.addFrameListener(lifetime_.guard([this] { frameHandler(); }));
    frameListener_ = lifetime_.hold([id] { platform::runtime::Runtime::getInstance().removeFrameListener(id); });
}

void ParallaxScroller::destroy() {
    // Empties the member before cancelling, so a repeated call does nothing and init() can start
    // the listener again.
    if (frameListener_) lifetime_.cancel(*std::exchange(frameListener_, std::nullopt));
}

}  // namespace pellux::components
