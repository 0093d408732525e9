/*
 * Pans, pinches, flings and double-tap zooms by writing straight into the position and scale
 * fields of the object or scroller it was created for. touch() is the entry: it stops a running
 * fling, keeps the start values on the first touch, counts the fingers and hands the event to
 * began(), moved() or ended(). These share the anchor x0, y0 (how far the finger, or the midpoint
 * of two, lies from the panel's position), the map of recorded touches, and the starting distance,
 * which is set just while a pinch runs. Positions from a pan, pinch, zoom or fling pass through
 * held(), which keeps them in bounds.
 */
#include "pellux-ui-lib/common/pinchzoom.h"

#include <algorithm>
#include <cmath>

#include "platform/display/stage.h"
#include "platform/transition/easing.h"
#include "qvlib/logging/logger.h"

namespace pellux::common {

namespace {

using platform::display::Stage;
using platform::display::TouchEvent;
using platform::display::TouchPhase;

struct Centre {
    double x;
    double y;
    double length;
};

// The fingers' midpoint, each coordinate taken down to a whole number, and their distance.
Centre between(const TouchEvent& a, const TouchEvent& b) {
    // The distance comes from the unrounded coordinates: touches at (10, 20) and (13, 24) give the
    // midpoint 11, 22 and the distance 5.
    return {std::floor((a.x + b.x) / 2), std::floor((a.y + b.y) / 2), std::hypot(b.x - a.x, b.y - a.y)};
}

// A touch as the gesture keeps it: without its target, which would keep the zoomed object (the
// gesture's owner) alive.
TouchEvent kept(const TouchEvent& event) {
    TouchEvent copy = event;
    copy.target.reset();
    return copy;
}

}  // namespace

// Keeps a plain reference to the object and plain pointers to its four fields, so the gesture must
// not outlive them.
PinchZoom::PinchZoom(platform::display::DisplayObject& object, Panel panel, Operations operations, bool hasEventLayer)
    : object_(object), panel_(panel), operations_(std::move(operations)), hasEventLayer_(hasEventLayer) {}

std::shared_ptr<PinchZoom> PinchZoom::create(const platform::display::ObjectPtr& object) {
    auto& o = *object;
    // With no operations given, the zoom of a plain object works through x, y and the two scales
    // alone.
    auto pinch = std::shared_ptr<PinchZoom>(new PinchZoom(o, {&o.x, &o.y, &o.xScale, &o.yScale}, {}, false));
    pinch->originalWidth = o.width();
    pinch->originalHeight = o.height();
    return attach(object->own(pinch), o);
}

std::shared_ptr<PinchZoom> PinchZoom::create(const components::ParallaxScrollerPtr& scroller) {
    // The scroller's own x, y and scales are moved, while its container owns the gesture and its
    // event layer brings the touches. The callbacks hold the scroller by reference, so it must
    // live as long as the gesture does.
    auto& s = *scroller;
    // The scroller has no `setBoundings`: only the bounds function reaches its layers.
    Operations operations{
        [&s](double x, double y) { s.setScalingCenter(x, y); },
        nullptr,
        [&s](std::function<components::Boundings()> fn) { s.setConstantBoundingUpdate(std::move(fn)); },
        [&s] { s.reset(); },
    };
    auto pinch = std::shared_ptr<PinchZoom>(
        new PinchZoom(*s.container, {&s.x, &s.y, &s.xScale, &s.yScale}, std::move(operations), true));
    pinch->originalWidth = s.width;
    pinch->originalHeight = s.height;
    return attach(s.container->own(pinch), *s.eventHandlerLayer);
}

std::shared_ptr<PinchZoom> PinchZoom::attach(const std::shared_ptr<PinchZoom>& pinch,
                                             platform::display::DisplayObject& listener) {
    pinch->lifetime_.bindTo(pinch->object_);
    // A weak pointer keeps the listener from becoming a second owner; once the gesture is gone,
    // events are reported as not taken.
    listener.addTouchListener([weak = std::weak_ptr<PinchZoom>(pinch)](const TouchEvent& event) {
        const auto alive = weak.lock();
        return alive && alive->touch(event);
    });
    return pinch;
}

void PinchZoom::setMargin(const std::string& side, double value) {
    if (side == "top") topMargin = value;
    else if (side == "bottom") bottomMargin = value;
    else if (side == "left") leftMargin = value;
    else if (side == "right") rightMargin = value;
}

void PinchZoom::setTotalDimensions(double width, double height) {
    originalWidth = width;
    originalHeight = height;
}

// Stores the limits without moving the panel; they take effect at the next pan, pinch, zoom or
// fling.
void PinchZoom::setBoundaries(double left, double right, double bottom, double top) {
    boundLeft = left;
    boundRight = right;
    boundBottom = bottom;
    boundTop = top;
    qvlib::logging::log().msg("boundaries set to ", left, right);
}

// The right margin shifts the minimum and the left margin the maximum. With bounds -200 to 0,
// factor 1.5, right margin 10 and left margin 20 the result is -290 to 20.
std::pair<double, double> PinchZoom::getXBoundary(std::optional<double> factor) const {
    const double s = factor.value_or(xScale() / xScaleStart);
    return {boundLeft * s + rightMargin, boundRight * s + leftMargin};
}

std::pair<double, double> PinchZoom::getYBoundary(std::optional<double> factor) const {
    const double s = factor.value_or(yScale() / yScaleStart);
    return {boundBottom * s + topMargin, boundTop * s + bottomMargin};
}

// During a pinch the factor is applied to the scale the pinch began with, not to the present one,
// because the finger distance is also compared with its starting value; otherwise each move would
// multiply the zoom again. The limits themselves do not pass: a result of exactly 2 is not ok.
ScaleCheck PinchZoom::checkScaleBoundings(double factor) const {
    const double sx = xScaleOriginal.value_or(xScale()) * factor;
    const double sy = yScaleOriginal.value_or(yScale()) * factor;
    const bool ok = sx > minScale && sx < maxScale && sy > minScale && sy < maxScale;
    return {ok, sx, sy};
}

std::pair<double, double> PinchZoom::held(double x, double y, std::optional<double> xFactor,
                                          std::optional<double> yFactor) const {
    const auto [xMin, xMax] = getXBoundary(xFactor);
    const auto [yMin, yMax] = getYBoundary(yFactor);
    // The maximum is applied last, so it wins if the minimum should ever lie above it.
    return {std::min(std::max(x, xMin), xMax), std::min(std::max(y, yMin), yMax)};
}

void PinchZoom::setBoundings(std::optional<double> xFactor, std::optional<double> yFactor) {
    if (!operations_.setBoundings) return;
    const auto [xMin, xMax] = getXBoundary(xFactor);
    const auto [yMin, yMax] = getYBoundary(yFactor);
    operations_.setBoundings(xMin, xMax, yMin, yMax);
}

// Relies on x0, y0 being the offset of (x, y) from the panel, as began() leaves them for the
// tapped point. With the panel at 0, a tap at 100 and factor 2, the target is 100 - 100 * 2 =
// -100, which keeps the tapped point under the finger.
void PinchZoom::scale(double factor, double x, double y) {
    if (operations_.setScalingCenter) operations_.setScalingCenter(x, y);
    // A fling still running would write x and y against the zoom.
    lifetime_.cancel(std::exchange(softMove, 0));
    const double xFactor = xScale() * factor;
    const double yFactor = yScale() * factor;
    setBoundings(xFactor, yFactor);
    // The target scale is passed in because the panel still has its old one; without it the target
    // would be held to the limits of the unzoomed panel.
    const auto [targetX, targetY] = held(x - x0 * factor, y - y0 * factor, xFactor, yFactor);
    if (operations_.setConstantBoundingUpdate) {
        // The limits grow or shrink with the scale at every step of the zoom, so the scroller gets
        // a function to ask instead of fixed numbers; onComplete takes it away again.
        operations_.setConstantBoundingUpdate([this] {
            const auto [xMin, xMax] = getXBoundary();
            const auto [yMin, yMax] = getYBoundary();
            return components::Boundings{xMin, xMax, yMin, yMax};
        });
    }
    platform::transition::ValueParams zoom;
    zoom.time = zoomMs;
    zoom.easing = platform::transition::easing::inOutQuad;
    zoom.from = {{"xScale", xScale()}, {"yScale", yScale()}, {"x", this->x()}, {"y", this->y()}};
    zoom.to = {{"xScale", xScale() * factor}, {"yScale", yScale() * factor}, {"x", targetX}, {"y", targetY}};
    zoom.onUpdate = [this](const platform::transition::Values& values) {
        *panel_.xScale = values.at("xScale");
        *panel_.yScale = values.at("yScale");
        *panel_.x = values.at("x");
        *panel_.y = values.at("y");
    };
    zoom.onComplete = [this] {
        if (operations_.setConstantBoundingUpdate) operations_.setConstantBoundingUpdate(nullptr);
    };
    lifetime_.tweenValues(std::move(zoom));
}

void PinchZoom::reset() {
    // Has to come before the map of touches is emptied, since the ids to release are read from it.
    // Touch id 1 stands in when no finger has been seen yet.
    releaseFocus(firstTouch ? firstTouch->id : 1);
    // Before the first touch no start values have been kept, so only the position goes back, to 0,
    // 0.
    if (!touched_) {
        *panel_.x = *panel_.y = 0;
        return;
    }
    *panel_.x = xStart;
    *panel_.y = yStart;
    *panel_.xScale = xScaleStart;
    *panel_.yScale = yScaleStart;
    previousTouches.emplace();
    numPreviousTouches = 0;
    isFocus = false;
    // Comes after the scales are restored, because the factors passed are read from the panel.
    setBoundings(xScale(), yScale());
    x0 = y0 = 0;
    distance.reset();
    if (operations_.originalReset) operations_.originalReset();
}

bool PinchZoom::touch(const TouchEvent& event) {
    lifetime_.cancel(std::exchange(softMove, 0));
    // Kept once, for the whole life of the gesture: reset() returns to these values, and the
    // bounds' default factor is the present scale divided by the starting one.
    if (!touched_) {
        touched_ = true;
        xScaleStart = xScale();
        yScaleStart = yScale();
        xStart = x();
        yStart = y();
    }
    int n = 1;
    // Counts the fingers with this one included, whether or not it is recorded. A second finger
    // coming down gives 1 + 1 - 0 = 2; a move of one of two recorded fingers gives 1 + 2 - 1 = 2.
    if (scalingEnabled && previousTouches) n = 1 + numPreviousTouches - (previousTouches->count(event.id) ? 1 : 0);

    switch (event.phase) {
        case TouchPhase::began:
            began(event, n);
            return true;
        case TouchPhase::moved:
            // A move without a touch-down that the gesture took is left to other listeners.
            if (!isFocus) return false;
            moved(event, n);
            return true;
        case TouchPhase::ended:
        case TouchPhase::cancelled:
            if (!isFocus) return false;
            ended(event);
            return true;
    }
    return false;
}

void PinchZoom::began(const TouchEvent& event, int n) {
    keepEvent = false;
    // Each finger coming down forgets the last pan step, so a fling can only follow a pan made
    // after it.
    lastMoveEvent.reset();
    // Without scaling each touch-down starts a new pan from its own finger, so the old focus is
    // dropped first.
    if (!scalingEnabled) {
        releaseFocus(event.id);
        isFocus = false;
    }
    if (!isFocus) {
        takeFocus(event.id);
        isFocus = true;
        // The anchor stays fixed during the pan: a finger at 120 on a panel at 50 gives 70, and
        // moving it to 130 puts the panel at 60.
        x0 = event.x - x();
        y0 = event.y - y();
        previousTouches.emplace();
        numPreviousTouches = 0;
        firstTouch = kept(event);
    } else if (!distance && scalingEnabled && n >= 2) {
        if (const TouchEvent* other = otherTouch(event.id)) {
            const Centre centre = between(*other, event);
            // pinch() divides by this distance, so two touches on the same spot start no pinch.
            if (centre.length > 0) {
                if (operations_.setScalingCenter) operations_.setScalingCenter(centre.x, centre.y);
                distance = centre.length;
                xScaleOriginal = xScale();
                yScaleOriginal = yScale();
                // From here the anchor belongs to the midpoint, no longer to the first finger.
                x0 = centre.x - x();
                y0 = centre.y - y();
            }
        }
    }
    if (scalingEnabled) {
        // Each of our stage's touches has its own focus: every finger of the gesture keeps it.
        takeFocus(event.id);
        record(event);
    }
}

void PinchZoom::moved(const TouchEvent& event, int n) {
    const bool panning = firstTouch && firstTouch->id == event.id;
    if (distance) {
        // With a third finger down the panel stands still, since the pinch is defined for exactly
        // two.
        if (n == 2) {
            if (const TouchEvent* other = otherTouch(event.id)) pinch(event, *other);
        }
    } else if (panning) {
        const auto [newX, newY] = held(event.x - x0, event.y - y0);
        // The step is measured after the position is held, so pushing against a bound records no
        // movement and gives no fling. It must be taken before x and y are overwritten.
        lastMoveEvent = PanStep{newX - x(), newY - y(), event.time};
        *panel_.x = newX;
        *panel_.y = newY;
        keepEvent = true;
    }
    if (panning) firstTouch = kept(event);
    if (scalingEnabled) record(event);
}

void PinchZoom::pinch(const TouchEvent& event, const TouchEvent& other) {
    const Centre centre = between(other, event);
    // Fingers 100 apart at the start and 150 now give 1.5. With the midpoint at 200 and x0 at 150,
    // x becomes 200 - 150 * 1.5 = -25, so the point that was under the midpoint stays there.
    const double factor = centre.length / *distance;
    if (factor <= 0) return;
    const ScaleCheck check = checkScaleBoundings(factor);
    if (operations_.setScalingCenter) operations_.setScalingCenter(centre.x, centre.y);
    if (check.ok) {
        const auto [newX, newY] = held(centre.x - x0 * factor, centre.y - y0 * factor);
        *panel_.xScale = check.sx;
        *panel_.yScale = check.sy;
        *panel_.x = newX;
        *panel_.y = newY;
        keepEvent = true;
    } else {
        // At a limit the scale stops there and the pinch ends.
        *panel_.xScale = check.sx < minScale ? minScale : maxScale;
        *panel_.yScale = check.sy < minScale ? minScale : maxScale;
        // Without a starting distance later moves no longer scale; a new pinch needs another
        // finger to come down.
        distance.reset();
    }
}

void PinchZoom::ended(const TouchEvent& event) {
    // Tested before the touch is erased below, because isTap() looks up its recorded event.
    if (isTap(event)) {
        tap(event);
    } else {
        releaseFocus(event.id);
        isFocus = false;
    }
    if (previousTouches && previousTouches->erase(event.id)) numPreviousTouches = std::max(0, numPreviousTouches - 1);

    if (numPreviousTouches == 1 && previousTouches && !previousTouches->empty()) {
        distance.reset();
        const TouchEvent& remaining = previousTouches->begin()->second;
        firstTouch = remaining;
        x0 = remaining.x - x();
        y0 = remaining.y - y();
    } else if (numPreviousTouches == 0) {
        // Reached when no recorded finger is left, and at every lift while scaling is off, since
        // nothing is recorded then.
        releaseFocus(event.id);
        isFocus = false;
        distance.reset();
        xScaleOriginal.reset();
        yScaleOriginal.reset();
        previousTouches.reset();
        if (lastMoveEvent) {
            // The sooner the release follows the last pan step, the farther the fling: a step of 6
            // points released 20 ms later gives dt = 80 and a glide of 6 * 80 / 10 = 48 points.
            // From 100 ms on there is none.
            const double dt = flingWindowMs - (event.time - lastMoveEvent->time);
            if (dt > 0) fling(lastMoveEvent->x * dt / 10, lastMoveEvent->y * dt / 10);
        }
    }
}

void PinchZoom::fling(double dx, double dy) {
    // The target is held in bounds beforehand, so the glide eases out at the edge instead of being
    // cut off there.
    const auto [targetX, targetY] = held(x() + dx, y() + dy);
    platform::transition::ValueParams glide;
    glide.time = flingMs;
    glide.easing = platform::transition::easing::outExpo;
    glide.from = {{"x", x()}, {"y", y()}};
    glide.to = {{"x", targetX}, {"y", targetY}};
    glide.onUpdate = [this](const platform::transition::Values& values) {
        *panel_.x = values.at("x");
        *panel_.y = values.at("y");
    };
    // The id is kept so that the next touch or zoom can stop the glide.
    softMove = lifetime_.tweenValues(std::move(glide));
}

bool PinchZoom::isTap(const TouchEvent& event) const {
    if (!scalingEnabled || !previousTouches) return false;
    const auto last = previousTouches->find(event.id);
    if (last == previousTouches->end()) return false;
    // The 150 ms run from the touch's last recorded event, a move included, while the slop is
    // measured from where the finger came down.
    return event.time - last->second.time < tapMaxMs && std::abs(event.x - event.xStart) < tapSlop &&
           std::abs(event.y - event.yStart) < tapSlop;
}

// A first tap waits 300 ms for its second; the second zooms in, or back out from scale 2.
void PinchZoom::tap(const TouchEvent& event) {
    if (!tapTime) {
        tapTime = event.time;
        tapDelay = lifetime_.performWithDelay(doubleTapMs, *this, &PinchZoom::clearPendingTap);
    } else if (event.time - *tapTime < doubleTapMs) {
        // The timer must go, or it could clear the first tap of the next pair. With tapTime empty
        // as well, a third tap starts a new pair.
        lifetime_.cancel(std::exchange(tapDelay, 0));
        tapTime.reset();
        // A double tap at scale 1 goes to 2, and the next one to 2 * 0.5 = 1.
        scale(xScale() >= maxScale ? 0.5 : 2, event.x, event.y);
    }
}

void PinchZoom::clearPendingTap() {
    tapTime.reset();
    // The timer has fired, so its id must not be cancelled later.
    tapDelay = 0;
}

void PinchZoom::record(const TouchEvent& event) {
    if (!previousTouches) previousTouches.emplace();
    // Only a new id raises the count, which keeps it equal to the size of the map.
    if (previousTouches->insert_or_assign(event.id, kept(event)).second) ++numPreviousTouches;
}

const TouchEvent* PinchZoom::otherTouch(int id) const {
    if (!previousTouches) return nullptr;
    for (const auto& [touchId, last] : *previousTouches) {
        if (touchId != id) return &last;
    }
    return nullptr;
}

void PinchZoom::takeFocus(int touchId) {
    // On a scroller the event layer receives the touches, so the stage focus is left alone.
    if (hasEventLayer_) return;
    Stage::getInstance().setFocus(object_.shared_from_this(), touchId);
}

// Releases every touch of the gesture that this object holds.
void PinchZoom::releaseFocus(int touchId) {
    if (hasEventLayer_) return;
    auto& stage = Stage::getInstance();
    auto release = [&](int id) {
        // Focus that another object has taken for the same touch is not disturbed.
        if (stage.focus(id).get() == &object_) stage.setFocus(nullptr, id);
    };
    release(touchId);
    if (firstTouch) release(firstTouch->id);
    if (previousTouches) {
        for (const auto& [id, last] : *previousTouches) release(id);
    }
}

}  // namespace pellux::common
