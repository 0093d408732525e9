/*
 * Keeps five birds in the air by chaining transitions: `enter` starts one random flight per bird,
 * and each flight's completion starts the next for the same bird. A flight comes from a random
 * point and angle, whose line is cut to the area by `crossing`, and `doFlying` turns it into a
 * position, a rotation and a timed move. The transitions run through `lifetime_`, so `exit` breaks
 * the chain by cancelling them.
 */
#include "ui/components/comp_bird.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "pellux-ui-lib/renderer/animatedcontainerrenderer.h"
#include "pellux-ui-lib/widgets/ui.h"
#include "qvlib/utils/random.h"
#include "qvlib/valuefields.h"
#include "ui/animations/bird.h"
#include "util/util.h"

namespace ui::components {

namespace {

using platform::display::Point;

double degrees(double radians) { return radians * 180 / std::numbers::pi; }

// Where the line p + t·d meets the vertical x, or, when that lies above or below the area,
// where it meets the top or bottom edge.
Point crossing(Point p, Point d, double x, double height) {
    // Only the ratio of the direction's parts counts, so 45° and 225° give the same line. At 90°
    // the computed cosine is tiny but not zero: y becomes huge and the edge below is used.
    const Point onVertical{x, p.y + (x - p.x) / d.x * d.y};
    if (onVertical.y >= 0 && onVertical.y <= height) return onVertical;
    // With p (100, 50), 45° and height 600, x = 0 gives y = -50, so the start is (50, 0); x = 3000
    // gives y = 2950, so the end is (650, 600).
    const double edge = onVertical.y < 0 ? 0 : height;
    return {p.x + (edge - p.y) / d.y * d.x, edge};
}

}  // namespace

CompBird::Flight CompBird::flightThrough(Point through, double angleDegrees, double height) {
    const double radians = angleDegrees * std::numbers::pi / 180;
    const Point direction{std::cos(radians), std::sin(radians)};
    return {crossing(through, direction, 0, height), crossing(through, direction, farEdge, height), 0};
}

std::shared_ptr<CompBird> CompBird::create(const pellux::widgets::WidgetOptions& options) {
    auto viewOptions = std::make_shared<pellux::widgets::WidgetOptions>();
    viewOptions->data = {{"layout", options.data.value("layout", Value("default.center"))}};
    viewOptions->parent = options.parent;
    const auto view = pellux::widgets::Ui::createContainer(viewOptions);
    if (!view) return nullptr;
    auto birds = std::make_shared<CompBird>();
    birds->view_ = view;
    birds->width_ = qvlib::numberField(options.data, "width").value_or(0);
    birds->height_ = qvlib::numberField(options.data, "height").value_or(0);
    birds->lifetime_.bindTo(*view);
    // `birds` is moved from here on, so the remaining steps use `handle`. The view owns the
    // object, which refers back to it only weakly.
    const auto handle = view->own(std::move(birds));
    util::destroyOnRemoval(*view, handle);
    handle->build(view);
    return handle;
}

void CompBird::build(const pellux::widgets::WidgetPtr& view) {
    for (auto& bird : birds_) {
        auto options = std::make_shared<pellux::widgets::WidgetOptions>();
        options->data = {{"anim", animations::bird::modulePath}};
        options->parent = view;
        options->renderer = &pellux::renderer::animatedcontainerrenderer;
        bird = pellux::widgets::Ui::createContainer(options);
        // A bird that could not be made leaves its slot empty, and `doFlying` skips that slot.
        if (bird) bird->switchAnimation("idle");
    }
    // The container stays hidden until the first flight shows it.
    view->isVisible = false;
    view->alpha = 0;
}

void CompBird::enter() {
    for (int k = 0; k < birdCount; ++k) newFlight(k);
}

void CompBird::exit() {
    if (const auto view = getViewObject()) view->isVisible = false;
    lifetime_.cancelAll();
}

void CompBird::newFlight(int bird) {
    // The lower bound of 1 keeps the random range valid when width or height is absent and
    // therefore 0.
    const Point through{static_cast<double>(qvlib::utils::randomInt(1, static_cast<std::int64_t>(std::max(1.0, width_)))),
                        static_cast<double>(qvlib::utils::randomInt(1, static_cast<std::int64_t>(std::max(1.0, height_))))};
    Flight flight = flightThrough(through, static_cast<double>(qvlib::utils::randomInt(1, 360)), height_);
    flight.bird = bird;
    doFlying(flight);
}

void CompBird::doFlying(const Flight& flight) {
    const auto view = getViewObject();
    if (!view || flight.bird < 0 || flight.bird >= birdCount || !birds_[flight.bird]) return;
    view->isVisible = true;
    view->alpha = 1;
    const auto& bird = birds_[flight.bird];
    const Point from = flight.startPosition;
    const Point to = flight.endPosition;
    bird->x = from.x;
    bird->y = from.y;
    // A path from (50, 0) to (650, 600) runs at 45°, which gives a rotation of 15.
    bird->rotation = degrees(std::atan2(to.y - from.y, to.x - from.x)) - headingOffset;
    bird->switchAnimation("fly");
    platform::transition::Params params;
    // Time grows with distance, so the speed is the same on every path: 600 points take 24000 ms.
    params.time = std::hypot(to.x - from.x, to.y - from.y) * msPerPoint;
    params.to = {{platform::transition::Property::x, to.x}, {platform::transition::Property::y, to.y}};
    // The index is copied because `flight` is a reference that need not outlast this call.
    params.onComplete = [this, index = flight.bird] { newFlight(index); };
    lifetime_.to(bird, std::move(params));
}

}  // namespace ui::components
