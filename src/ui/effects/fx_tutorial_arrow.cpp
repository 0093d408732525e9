/*
 * Animates the arrow from a phase clock that frame advances by real elapsed time. pulse registers
 * frame as a listener; each call recomputes the end points in the container's coordinates,
 * stretches the line according to the phase and, once the line is full, hands the head to a tween
 * chain, popHead then fadeHead. The id in headTween_ spans both links of that chain and keeps a
 * second one from starting. Both objects are held weakly and looked up anew on each frame, so
 * either may vanish between frames.
 */
#include "ui/effects/fx_tutorial_arrow.h"

#include <algorithm>
#include <optional>

#include "platform/runtime/runtime.h"
#include "qvlib/display/autohd.h"
#include "ui/effects/effect_support.h"
#include "util/eachframe.h"
#include "util/util.h"

namespace ui::effects {

namespace {

using platform::display::DisplayObject;
using platform::display::Group;
using platform::display::Point;
using platform::transition::Property;

// Floor for the line's vertical scale, which would otherwise be 0 at the start of a cycle or when
// both points coincide.
constexpr double minLineScale = 0.01;
constexpr double restartLineScale = 0.001;
constexpr double headStartScale = 0.01;

// An object can still be referenced after its removal from the display, so a null check alone is
// not enough.
bool live(const DisplayObject* object) { return object && !object->_quorvel_object_removed(); }

Point centreOf(const platform::display::Bounds& bounds) {
    return {(bounds.xMin + bounds.xMax) / 2, (bounds.yMin + bounds.yMax) / 2};
}

// The centre of the object on the content surface, leaving out the arrow when it stands inside
// the object: the arrow's own parts must not move the point it starts from.
Point contentCentre(const DisplayObject& object, const DisplayObject* arrow) {
    const auto* group = dynamic_cast<const Group*>(&object);
    if (!group || !arrow || arrow->parent() != group) return centreOf(object.contentBounds());
    std::optional<platform::display::Bounds> bounds;
    for (const auto& child : group->children()) {
        if (child.get() == arrow) continue;
        const auto own = child->contentBounds();
        bounds = bounds ? bounds->united(own) : own;
    }
    // A group with no child but the arrow has no bounds to average, so its own origin stands in.
    return bounds ? centreOf(*bounds) : group->localToContent({0, 0});
}

// A scale of 2 gives 0.5, so the two cancel out; 0 has no inverse and gives 1.
double inverseScale(double scale) { return scale != 0 ? 1 / scale : 1; }

double nowMs() { return platform::runtime::Runtime::getInstance().getTimer(); }

}  // namespace

std::shared_ptr<FxTutorialArrow> FxTutorialArrow::create(const Options& options) {
    if (!live(options.parent.get()) || !live(options.to.get())) {
        effect_support::logger().warn("fx_tutorial_arrow: an arrow needs a live start object and target");
        return nullptr;
    }
    const auto view = Group::create(options.parent.get());
    auto arrow = view->own(std::make_shared<FxTutorialArrow>());
    arrow->view_ = view;
    arrow->lifetime_.bindTo(*view);
    arrow->build(options);
    util::destroyOnRemoval(*view, arrow);
    return arrow;
}

void FxTutorialArrow::build(const Options& options) {
    const auto view = getViewObject();
    view->isVisible = false;
    // Read once here: a later change of the start object's scale is not compensated.
    view->xScale = inverseScale(options.parent->xScale);
    view->yScale = inverseScale(options.parent->yScale);
    // Must come before points, which reads the parent, target and direction stored by update.
    update(options);
    auto& images = qvlib::display::AutoHD::getInstance();
    line_ = images.newImage(view.get(), lineImage);
    head_ = images.newImage(view.get(), headImage);
    // Anchors the line at its foot, so scaling and rotating it leave that end on the start point.
    line_->setReferencePoint(platform::display::ReferencePoint::BottomCenter);
    // The divisor that turns a distance into a vertical scale; 1 replaces a height of 0.
    unitLength_ = line_->height() > 0 ? line_->height() : 1;
    const auto end = points().end;
    head_->x = end.x;
    head_->y = end.y;
}

void FxTutorialArrow::update(const Options& options) {
    if (options.parent) parent_ = options.parent;
    if (options.to) to_ = options.to;
    // Any given string other than "down" switches the vertical mode off; an absent one leaves it
    // as it was.
    if (options.direction) down_ = *options.direction == "down";
}

void FxTutorialArrow::pulse() {
    const auto view = getViewObject();
    if (!live(view.get()) || isHeadTweenRunning()) return;
    // Calling pulse again while it runs adds no second listener, which keeps one frame call per
    // frame.
    if (!isPulsing()) frameListener_ = util::eachFrame(lifetime_, [this] { frame(); });
    view->toBack();
}

void FxTutorialArrow::stopPulsing() {
    lifetime_.cancel(frameListener_);
    lifetime_.cancel(headTween_);
    frameListener_ = headTween_ = 0;
    if (const auto view = getViewObject()) view->isVisible = false;
    shown_ = false;
}

bool FxTutorialArrow::attached() const {
    const auto view = getViewObject();
    return view && live(view->parent()) && live(parent_.lock().get());
}

FxTutorialArrow::Points FxTutorialArrow::points() const {
    const auto view = getViewObject();
    const auto parent = parent_.lock();
    const auto to = to_.lock();
    if (!view || !parent) return {};
    Point start = contentCentre(*parent, view.get());
    // Without a target the end falls on the start, and the line shrinks to its minimum.
    Point end = to ? contentCentre(*to, view.get()) : start;
    // For example, a start of (100, 50) and a target at (160, 300) give an end of (100, 300).
    if (down_) end.x = start.x;
    return {view->contentToLocal(start), view->contentToLocal(end)};
}

void FxTutorialArrow::frame() {
    if (!attached()) {
        // Stops before dispatching, so the event is sent once and a handler finds the arrow
        // already idle.
        stopPulsing();
        if (live(getViewObject().get())) emit(lostParentEvent, {{"name", lostParentEvent}});
        return;
    }
    const double now = nowMs();
    // The first frame adds 0. From -1000 the phase takes a second of frames to reach 0, and until
    // then frame returns early.
    phaseMs_ += now - lastFrameMs_.value_or(now);
    lastFrameMs_ = now;
    if (phaseMs_ < 0) return;

    const auto view = getViewObject();
    if (!shown_) {
        shown_ = true;
        view->isVisible = true;
    }
    if (phaseMs_ >= cycleMs) {
        // Subtracting keeps the remainder, so a phase of 1410 continues at 10 and the cycles don't
        // drift.
        phaseMs_ -= cycleMs;
        line_->alpha = 1;
        line_->yScale = restartLineScale;
    }
    double growth = 1;
    // At phase 300 of 600 the line has half its length; after 600 it stays full and the head takes
    // its turn.
    if (phaseMs_ <= growMs) growth = phaseMs_ / growMs;
    else if (!isHeadTweenRunning()) popHead();

    const auto [start, end] = points();
    line_->x = start.x;
    line_->y = start.y;
    const auto to = to_.lock();
    if (live(to.get())) {
        const Point centre = view->contentToLocal(contentCentre(*to, view.get()));
        head_->x = centre.x;
        head_->y = centre.y;
    }
    const util::Point from{start.x, start.y}, towards{end.x, end.y};
    // With a distance of 120, a picture height of 40 and growth 0.5, the scale is 120 / 40 * 0.5 =
    // 1.5.
    line_->yScale = std::max(util::getDistance(from, towards) / unitLength_ * growth, minLineScale);
    line_->rotation = head_->rotation = util::getAngle(from, towards) + 90;

    // Not null here, because attached tested the same pointer at the top of this frame.
    const auto parent = parent_.lock();
    if (!parent->isVisible || (to && !to->isVisible)) {
        effect_support::logger().info(hiddenTargetLine);
        view->isVisible = false;
    } else {
        // Checked on every frame while the phase goes on, so the arrow reappears in mid-cycle once
        // both objects are visible.
        view->isVisible = true;
    }
}

// Starts at phase 600; pop and fade take 900 ms together and end about 100 ms into the next cycle.
// They must outlast the 800 ms left in this cycle, or frame would pop the head a second time
// before the line restarts.
void FxTutorialArrow::popHead() {
    head_->alpha = 0;
    head_->xScale = head_->yScale = headStartScale;
    platform::transition::Params pop;
    pop.time = headPopMs;
    pop.to = {{Property::xScale, 1}, {Property::yScale, 1}, {Property::alpha, 1}};
    pop.onComplete = lifetime_.guard([this] { fadeHead(); });
    headTween_ = lifetime_.to(head_, std::move(pop));
}

void FxTutorialArrow::fadeHead() {
    platform::transition::Params lineFade;
    lineFade.time = lineFadeMs;
    lineFade.to = {{Property::alpha, 0}};
    // The line's fade ends near phase 1300, before frame sets its alpha back to 1 at 1400.
    lifetime_.to(line_, std::move(lineFade));
    platform::transition::Params headFade;
    headFade.time = headFadeMs;
    headFade.to = {{Property::xScale, 2}, {Property::yScale, 2}, {Property::alpha, 0}};
    headFade.onComplete = lifetime_.guard([this] { headTween_ = 0; });
    // Replaces the pop's id, so isHeadTweenRunning stays true through the fade.
    headTween_ = lifetime_.to(head_, std::move(headFade));
}

}  // namespace ui::effects
