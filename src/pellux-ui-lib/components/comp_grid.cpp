/*
 * Draws translucent bar sets into the parent on demand and takes them away again; showing a
 * direction anew replaces its earlier set, so bars don't pile up and darken.
 */
#include "pellux-ui-lib/components/comp_grid.h"

#include "platform/display/shapes.h"

namespace pellux::components {

namespace {

// Clearing the handle after removal makes a second hide do nothing.
void removeBars(std::weak_ptr<platform::display::Group>& set) {
    if (const auto shown = set.lock()) shown->removeSelf();
    set.reset();
}

}  // namespace

std::shared_ptr<CompGrid> CompGrid::create(const platform::display::GroupPtr& parent) {
    auto grid = std::make_shared<CompGrid>();
    grid->parent_ = parent;
    return grid;
}

// Gives null once the parent is gone; the caller stores that null, which reads as not shown.
platform::display::GroupPtr CompGrid::bars(bool horizontal) const {
    const auto parent = parent_.lock();
    if (!parent) return nullptr;
    auto set = platform::display::Group::create(parent.get());
    set->x = -200;
    set->y = 0;
    const int count = horizontal ? horizontalBars : verticalBars;
    for (int i = 0; i < count; ++i) {
        const double at = spacing * i;
        const auto bar = horizontal ? platform::display::newRect(set.get(), 0, at, 400, barWidth)
                                    : platform::display::newRect(set.get(), at, 0, barWidth, 480);
        bar->setFillColor(160.0f / 255, 120.0f / 255, 1, 35.0f / 255);
    }
    return set;
}

void CompGrid::showGridH() {
    removeBars(gridH_);
    gridH_ = bars(true);
}

void CompGrid::showGridV() {
    removeBars(gridV_);
    gridV_ = bars(false);
}

void CompGrid::hideGridH() { removeBars(gridH_); }

void CompGrid::hideGridV() { removeBars(gridV_); }

// The vertical set is raised last, so it ends above the horizontal one when both are shown.
void CompGrid::toFront() {
    for (const auto& set : {gridH(), gridV()})
        if (set) set->toFront();
}

}  // namespace pellux::components
