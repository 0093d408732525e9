/*
 * Scrolls a column of rows by moving one content group: position 0 shows the top, and the lower
 * bound, zero or negative, shows the end. Finger moves set the position directly and leave their
 * last step behind as the speed. The frame callback carries that speed on, draws the group back
 * inside its bounds, places the scrollbar and hides rows outside the band. init must come before
 * addItem, which returns null until then, and each init starts with no rows. Both listeners hang
 * on one lifetime, from which exit cancels them.
 */
#include "ui/components/comp_listview.h"

#include <algorithm>
#include <cmath>

#include "pellux-ui-lib/common/assets.h"
#include "platform/display/shapes.h"
#include "platform/display/stage.h"
#include "platform/input/input.h"
#include "qvlib/valuefields.h"
#include "util/eachframe.h"

namespace ui::components {

namespace {

using platform::display::ObjectPtr;
using platform::display::Stage;
using platform::display::TouchPhase;

constexpr double upperBound = 0;
// Past an end the list follows a fifth of the finger and closes a fifth of the excess per frame.
constexpr double beyondEndDamping = 1.25;
constexpr double springBack = 5;
// Share of the speed kept per frame: a release at 10 coasts 10 + 9 + 8.1 + ..., about 100 in all,
// unless an end comes first.
constexpr double decay = 0.9;
constexpr double scrollbarRestSpeed = 0.5;

// A widget's own height wins when it reports one; otherwise the measured content height counts.
double heightOf(const ObjectPtr& object) {
    if (const auto* widget = dynamic_cast<const pellux::widgets::Widget*>(object.get()))
        if (const auto height = widget->getHeight()) return *height;
    return object->contentHeight();
}

struct Quad {
    double x, y, dx, dy;
};

// Gives centre and half extents: bounds from 0 to 100 become a centre of 50 and a half extent of
// 50.
Quad quadOf(const ObjectPtr& object) {
    if (const auto* widget = dynamic_cast<const pellux::widgets::Widget*>(object.get())) {
        const Value quad = widget->getContentQuad();
        return {quad["x"].get<double>(), quad["y"].get<double>(), quad["dx"].get<double>(), quad["dy"].get<double>()};
    }
    const auto bounds = object->contentBounds();
    return {(bounds.xMin + bounds.xMax) / 2, (bounds.yMin + bounds.yMax) / 2, bounds.width() / 2, bounds.height() / 2};
}

// The culling band lives on the container, so every list on one container shares it.
std::optional<Quad> storedBand(const platform::display::DisplayObject& container) {
    // One key stands for all four, because cull writes them together.
    const auto x = container.tags.find("cq.x");
    if (x == container.tags.end()) return std::nullopt;
    const auto get = [&](const char* key) { return std::get<double>(container.tags.at(key)); };
    return Quad{get("cq.x"), get("cq.y"), get("cq.dx"), get("cq.dy")};
}

}  // namespace

std::shared_ptr<CompListView> CompListView::create(const pellux::widgets::WidgetPtr& container) {
    if (!container) return nullptr;
    const auto own = platform::display::Group::create();
    auto list = own->own(std::make_shared<CompListView>());
    list->self_ = list;
    list->container_ = container;
    // Measured once here, so a container resized later does not change the scroll range.
    list->viewHeight_ = heightOf(container);
    list->lifetime_.bindTo(*own);
    return list;
}

void CompListView::init(const Options& options) {
    // Read before the group is replaced below. The kept position is not clamped to the new rows:
    // at -200 with a new lower bound of -50, the first frame moves it by 150 / 5 to -170.
    const double start = initialised_ && options.stayAtPosition ? position() : 0;
    if (initialised_) exit();
    options_ = options;
    actionGrp_ = platform::display::Group::create();
    actionGrp_->y = start;
    // The content group goes with its screen; the list then stops.
    actionGrp_->addRemovalHook([self = self_] {
        if (const auto alive = self.lock()) alive->exit();
    });
    elems_.clear();
    totalSize_ = lowerBound_ = lastVel_ = 0;
    dragging_ = locked_ = false;
    setupScrollbar(options);
    initialised_ = true;

    frameListener_ = util::eachFrame(lifetime_, [this] { frame(); });
    const auto handler = [self = self_](const platform::display::TouchEvent& event) {
        const auto alive = self.lock();
        return alive && alive->touch(event);
    };
    if (const auto& target = options.touchGrp) {
        const auto id = target->addTouchListener(handler);
        // The listener is undone through a weak pointer, as the touch group may be gone by then.
        touchListener_ = lifetime_.hold([weak = std::weak_ptr<platform::display::DisplayObject>(target), id] {
            if (const auto alive = weak.lock()) alive->removeTouchListener(id);
        });
    } else {
        const auto id = platform::input::Input::getInstance().addTouchListener(handler);
        touchListener_ = lifetime_.hold([id] { platform::input::Input::getInstance().removeTouchListener(id); });
    }
}

void CompListView::setupScrollbar(const Options& options) {
    ObjectPtr bar = options.scrollbarObject;
    if (!bar && qvlib::member(options.scrollbar, "img").is_string())
        bar = pellux::common::Assets::getInstance().getImage(qvlib::stringField(options.scrollbar, "img"));
    if (!bar) return;
    const auto container = container_.lock();
    scrollbarGroup_ = platform::display::Group::create(container.get());
    scrollbarGroup_->insert(bar);
    scrollbarMinY_ = qvlib::numberField(options.scrollbar, "minY").value_or(0);
    bar->x = qvlib::numberField(options.scrollbar, "xOffset").value_or(0) - bar->width() / 2;
    bar->y = scrollbarMinY_;
    bar->alpha = 0;
    // The lowest y of the bar's top, so that its bottom edge stops at maxY: 210 with a bar 40 high
    // gives 170.
    scrollbarBottom_ = qvlib::numberField(options.scrollbar, "maxY").value_or(0) - bar->height();
    scrollbarShown_ = false;
    scrollbar_ = bar;
}

CompListView::ElementPtr CompListView::addItem(const ObjectPtr& widget, const AddOptions& options) {
    if (!initialised_) return nullptr;
    auto element = std::make_shared<Element>();
    element->group = platform::display::Group::create();
    // Counts from 1, like the index that moveToElem and jumpToElem take.
    element->id = static_cast<int>(elems_.size()) + 1;
    if (widget) {
        element->group->insert(widget);
        element->widget = widget;
        element->size = heightOf(widget);
    } else {
        element->size = options.height.value_or(0);
    }
    if (options.forceReferencePoint) {
        element->group->setReferencePoint(platform::display::ReferencePoint::TopLeft);
        element->group->y = totalSize_;
    } else {
        // A centred row lies half its size further down: after 100 of rows, one of size 40 gets y
        // = 120 and the next row starts at 140. The size is taken once, so a row that grows later
        // does not push the others.
        element->group->y = totalSize_ + element->size / 2;
    }
    totalSize_ += element->size;
    elems_.push_back(element);
    actionGrp_->insert(element->group);
    updateLowerBound();
    return element;
}

// Takes off the last row, so the remaining rows need no new y.
void CompListView::remove() {
    if (elems_.empty()) return;
    totalSize_ -= elems_.back()->size;
    elems_.back()->group->removeSelf();
    elems_.pop_back();
    updateLowerBound();
}

// Rows of 500 in a view of 300 give -200; rows of 200 fit and give 0, which leaves no range to
// scroll.
void CompListView::updateLowerBound() { lowerBound_ = upperBound - totalSize_ + std::min(totalSize_, viewHeight_); }

void CompListView::setPosition(double y) {
    if (actionGrp_) actionGrp_->y = y;
}

// Limits the lower end alone: with a bound of -200, -300 becomes -200. A value above 0 is taken as
// it is and drawn back by frame().
void CompListView::moveTo(double y) { setPosition(std::max(y, lowerBound_)); }

// Brings the row's reference point to the offset: a row at y = 120 with offset 10 gives -110. With
// noClamp the target may lie past the end, but frame() pulls the list back from there unless it is
// locked.
void CompListView::moveToElem(int index, double offset, double timeMs, bool noClamp) {
    if (index < 1 || index > static_cast<int>(elems_.size())) return;
    double target = -elems_[index - 1]->group->y + offset;
    if (!noClamp) target = std::max(target, lowerBound_);
    platform::transition::Params params;
    params.time = timeMs;
    params.to = {{platform::transition::Property::y, target}};
    lifetime_.to(actionGrp_, std::move(params));
}

void CompListView::jumpToElem(int index, double offset) {
    if (index < 1 || index > static_cast<int>(elems_.size())) return;
    setPosition(std::max(-elems_[index - 1]->group->y + offset, lowerBound_));
}

bool CompListView::touch(const platform::display::TouchEvent& event) {
    // A lock stops the dragging, yet the callback below still gets the touch and decides the
    // result.
    if (!locked_) {
        auto& stage = Stage::getInstance();
        switch (event.phase) {
            case TouchPhase::began:
                if (options_.stopDragOnTouch) lastVel_ = 0;
                // With the focus, the touch's later phases keep coming to this target when the
                // finger leaves it.
                if (event.target) stage.setFocus(event.target, event.id);
                break;
            case TouchPhase::moved:
                drag(event.y);
                break;
            case TouchPhase::ended:
            case TouchPhase::cancelled:  // a lost touch ends the drag as well
                dragging_ = false;
                // Gives the focus back only if this target still holds it, so a focus taken over
                // by another object stays.
                if (event.target && stage.focus(event.id) == event.target) stage.setFocus(nullptr, event.id);
                break;
        }
    }
    if (options_.touchGrp && options_.touchGrpCallback) return options_.touchGrpCallback(event);
    return false;
}

void CompListView::drag(double y) {
    // The first move just notes where the finger is, as the start of the touch stores no y; a step
    // measured from an old lastY_ would make the list jump. It also ends any coasting.
    if (!dragging_) {
        dragging_ = true;
        lastY_ = y;
        lastVel_ = 0;
        return;
    }
    const double d = (y - lastY_) * options_.speedFactor;
    double next = position() + d;
    // Damps outward moves only: from 0 a step of 10 lands at 10 - 8 = 2, while a step back from
    // past the end counts in full.
    if ((d > 0 && next > upperBound) || (d < 0 && next < lowerBound_)) next -= d / beyondEndDamping;
    setPosition(next);
    lastVel_ = d;
    lastY_ = y;
}

void CompListView::frame() {
    if (!actionGrp_) return;
    // A held list stays where the finger put it; the spring and the coasting wait for the release.
    if (!locked_ && !dragging_) {
        double next = position() + lastVel_;
        if (next > upperBound) next -= (next - upperBound) / springBack;
        else if (next < lowerBound_) next += (lowerBound_ - next) / springBack;
        setPosition(next);
    }
    if (options_.debug) {
        // The former outline goes first, so it is not part of the width measured next.
        if (debugOutline_) debugOutline_->removeSelf();
        const double width = actionGrp_->width();
        auto outline = platform::display::newRect(actionGrp_.get(), -width / 2, 0, width, totalSize_);
        outline->setFillColor(0, 0, 0, 0);
        outline->setStrokeColor(1, 0, 0, 1);
        outline->stroke.width = 1;
        debugOutline_ = outline;
    }
    placeScrollbar();
    // Runs during a drag too, so a finger that rests before letting go leaves little speed. It
    // follows placeScrollbar, which judges by the speed this frame moved with.
    lastVel_ *= decay;
    cull();
}

void CompListView::placeScrollbar() {
    if (!scrollbar_ || !scrollbar_->isVisible) return;
    // Nothing to scroll; this also keeps the division below from dividing by zero.
    if (lowerBound_ == 0) {
        scrollbar_->isVisible = false;
        return;
    }
    // Maps 0 to the lower bound onto minY to the bottom: with minY 10, bottom 170, bound -200 and
    // position -100 the bar stands at 10 + 160 / 2 = 90.
    scrollbar_->y = scrollbarMinY_ - (scrollbarBottom_ - scrollbarMinY_) * position() / (upperBound - lowerBound_);
    if (std::abs(lastVel_) < scrollbarRestSpeed) {
        // Starts the fade once per stop rather than anew in each resting frame.
        if (!scrollbarShown_) return;
        scrollbarShown_ = false;
        platform::transition::Params params;
        params.time = scrollbarFadeMs;
        params.to = {{platform::transition::Property::alpha, 0}};
        scrollbarFade_ = lifetime_.to(scrollbar_, std::move(params));
    } else if (!scrollbarShown_) {
        // A fade still running would go on lowering the alpha set below.
        if (scrollbarFade_) lifetime_.cancel(*std::exchange(scrollbarFade_, std::nullopt));
        scrollbarShown_ = true;
        scrollbar_->alpha = 1;
    }
}

void CompListView::cull() {
    const auto container = container_.lock();
    if (!container) return;
    // Reckoned at the first cull and then reused, so moving the container later does not move the
    // band.
    auto band = storedBand(*container);
    if (!band) {
        const Value quad = container->getContentQuad();
        band = Quad{quad["x"].get<double>(), quad["y"].get<double>(), quad["dx"].get<double>(),
                    bandHeightFactor * viewHeight_};
        container->tags["cq.x"] = band->x;
        container->tags["cq.y"] = band->y;
        container->tags["cq.dx"] = band->dx;
        container->tags["cq.dy"] = band->dy;
    }
    for (const auto& element : elems_) {
        if (!element->widget) continue;  // a placeholder row keeps its visibility
        const Quad row = quadOf(element->widget);
        // Shown while the two boxes overlap: a view of 300 gives a half height of 180, so a row 50
        // high is shown while its centre is less than 205 from the band's centre.
        element->group->isVisible =
            std::abs(row.x - band->x) < row.dx + band->dx && std::abs(row.y - band->y) < row.dy + band->dy;
    }
}

void CompListView::exit() {
    if (!initialised_) return;
    // Cleared before anything is removed: taking the content group away runs its removal hook,
    // which calls exit again and must find nothing left to do.
    initialised_ = false;
    if (frameListener_) lifetime_.cancel(*std::exchange(frameListener_, std::nullopt));
    if (touchListener_) lifetime_.cancel(*std::exchange(touchListener_, std::nullopt));
    if (scrollbarFade_) lifetime_.cancel(*std::exchange(scrollbarFade_, std::nullopt));
    if (scrollbarGroup_) std::exchange(scrollbarGroup_, nullptr)->removeSelf();
    scrollbar_.reset();
    debugOutline_.reset();
    elems_.clear();
    if (actionGrp_) actionGrp_->removeSelf();
}

}  // namespace ui::components
