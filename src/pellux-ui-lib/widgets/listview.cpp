#include "pellux-ui-lib/widgets/listview.h"

#include <algorithm>
#include <cmath>

#include "pellux-ui-lib/common/assets.h"
#include "pellux-ui-lib/widgets/widget.h"
#include "platform/display/shapes.h"
#include "platform/display/stage.h"
#include "platform/input/input.h"
#include "platform/runtime/runtime.h"
#include "qvlib/logging/logger.h"

namespace pellux::widgets::listview {

using platform::display::Stage;
using platform::display::TouchPhase;
using platform::transition::Property;

ListViewPtr CreateListView() { return std::make_shared<ListView>(); }

void ListView::init(Options options) {
    const double previous = actionGrp ? position() : 0;
    exit();
    const bool keep = options.stayAtPosition;
    if (options.hardBorder) hardBorder = *options.hardBorder;
    options_ = std::move(options);
    actionGrp = platform::display::Group::create();
    setPosition(keep ? previous : 0);
    elems.clear();
    numElems = 0;
    totalSize = 0;
    lastVel = 0;
    isDragged = false;
    computeLowerBorder();
    if (options_.scrollbar) buildScrollbar();
    initialised_ = true;

    auto& runtime = platform::runtime::Runtime::getInstance();
    const auto frame = runtime.addFrameListener(lifetime_.guard([this] { update(); }));
    lifetime_.hold([frame] { platform::runtime::Runtime::getInstance().removeFrameListener(frame); });
    if (options_.noTouch) return;
    auto handler = [weak = weak_from_this()](const TouchEvent& event) {
        const auto list = weak.lock();
        return list && list->touchListener(event);
    };
    if (const auto& target = options_.touchGrp) {
        const auto id = target->addTouchListener(handler);
        std::weak_ptr<platform::display::DisplayObject> weakTarget = target;
        lifetime_.hold([weakTarget, id] {
            if (const auto held = weakTarget.lock()) held->removeTouchListener(id);
        });
    } else {
        const auto id = platform::input::Input::getInstance().addTouchListener(handler);
        lifetime_.hold([id] { platform::input::Input::getInstance().removeTouchListener(id); });
    }
}

void ListView::buildScrollbar() {
    const Scrollbar& bar = *options_.scrollbar;
    scrollbarGroup = platform::display::Group::create(&Stage::getInstance().root());
    scrollbar = bar.displayObject ? bar.displayObject : common::Assets::getInstance().getImage(bar.img);
    scrollbarGroup->insert(scrollbar);
    scrollbar->x = bar.xOffset - scrollbar->width() / 2;
    scrollbar->y = bar.minY;
    scrollbarMaxY_ = bar.maxY - scrollbar->height();
    scrollbarShown = false;
    scrollbar->alpha = 0;
}

void ListView::exit() {
    if (!initialised_) return;
    if (touchId_) Stage::getInstance().setFocus(nullptr, *touchId_);
    touchId_.reset();
    lifetime_.cancelAll();
    options_.touchGrp.reset();
    if (actionGrp) actionGrp->removeSelf();
    if (scrollbarGroup) scrollbarGroup->removeSelf();
    scrollbarGroup.reset();
    scrollbar.reset();
    initialised_ = false;
}

double ListView::position() const {
    if (!actionGrp) return 0;
    return options_.isHorizontal ? actionGrp->x : actionGrp->y;
}

void ListView::setPosition(double position) {
    if (actionGrp) axisOf(*actionGrp) = position;
}

double ListView::sizeOf(const ObjectPtr& widget, const PushOptions& options) const {
    if (!widget) return options.height.value_or(0);
    if (const auto* sized = dynamic_cast<const Widget*>(widget.get())) {
        const auto size = options_.isHorizontal ? sized->getWidth() : sized->getHeight();
        if (size) return *size;
    }
    return options_.isHorizontal ? widget->width() : widget->height();
}

ElementGroupPtr ListView::makeGroup(const ObjectPtr& widget, double size) {
    ElementGroupPtr group(new ElementGroup());
    if (widget) group->insert(widget);
    group->widget = widget;
    group->size = size;
    return group;
}

void ListView::computeLowerBorder() {
    const double screen = options_.isHorizontal ? Stage::contentWidth : Stage::contentHeight;
    lowerBorder = upperBorder - totalSize + std::min(totalSize, screen);
}

ElementGroupPtr ListView::push_back(const ObjectPtr& widget, PushOptions options) {
    if (!actionGrp) return nullptr;
    const double size = sizeOf(widget, options);
    auto group = makeGroup(widget, size);
    if (options.forceReferencePoint) {
        group->setReferencePoint(platform::display::ReferencePoint::TopLeft);
        axisOf(*group) = totalSize;
    } else {
        axisOf(*group) = totalSize + size / 2;
    }
    group->id = ++numElems;
    totalSize += size;
    actionGrp->insert(group);
    elems.push_back(group);
    computeLowerBorder();
    return group;
}

ElementGroupPtr ListView::push_front(const ObjectPtr& widget, PushOptions options) {
    if (!actionGrp) return nullptr;
    const double size = sizeOf(widget, options);
    auto group = makeGroup(widget, size);
    axisOf(*group) = size / 2;
    group->id = 1;
    for (const auto& elem : elems) axisOf(*elem) += size;
    ++numElems;
    totalSize += size;
    actionGrp->insert(0, group);
    elems.insert(elems.begin(), group);
    computeLowerBorder();
    return group;
}

void ListView::remove_back() {
    if (elems.empty()) {
        qvlib::logging::log().err("listview: remove_back on an empty list");
        return;
    }
    const auto last = elems.back();
    elems.pop_back();
    --numElems;
    totalSize -= last->size;
    last->removeSelf();
    computeLowerBorder();
}

void ListView::drag(double value) {
    if (!isDragged) {
        isDragged = true;
        lastValue = value;
        lastVel = 0;
        return;
    }
    double d = (value - lastValue) * options_.speedFactor;
    double position = this->position() + d;
    lastPosition = position;
    if ((d > 0 && position > upperBorder) || (d < 0 && position < lowerBorder)) position -= d / beyondDamping;
    if (hardBorder && (position > upperBorder || position < lowerBorder)) {
        position = std::clamp(position, lowerBorder, upperBorder);
        d = 0;
    }
    setPosition(position);
    lastVel = d;
    lastValue = value;
    if (onDragCallback_) onDragCallback_();
}

bool ListView::touchListener(const TouchEvent& event) {
    if (!locked) {
        auto& stage = Stage::getInstance();
        switch (event.phase) {
            case TouchPhase::began:
                if (options_.stopDragOnTouch) lastVel = 0;
                if (!options_.noTouch && event.target) {
                    stage.setFocus(event.target, event.id);
                    touchId_ = event.id;
                }
                break;
            case TouchPhase::moved:
                drag(options_.isHorizontal ? event.x : event.y);
                break;
            case TouchPhase::ended:
                if (dragEndedCallback_) dragEndedCallback_();
                isDragged = false;
                if (!options_.noTouch) stage.setFocus(nullptr, event.id);
                touchId_.reset();
                break;
            case TouchPhase::cancelled:
                break;
        }
    }
    if (options_.touchGrp && options_.touchGrpCallback) return options_.touchGrpCallback(event);
    return false;
}

void ListView::moveTo(double position) { setPosition(std::max(position, lowerBorder)); }

double ListView::targetOf(int i, double offset, bool liftLowerLimit) const {
    const double target = -*getElemPosition(i) + offset;
    return liftLowerLimit ? target : std::max(target, lowerBorder);
}

void ListView::moveToElem(int i, double offset, double timeMs, bool liftLowerLimit) {
    if (!getElemPosition(i)) return;
    if (move_) lifetime_.cancel(*move_);
    platform::transition::Params params;
    params.time = timeMs;
    params.to = {{options_.isHorizontal ? Property::x : Property::y, targetOf(i, offset, liftLowerLimit)}};
    move_ = lifetime_.to(actionGrp, std::move(params));
}

void ListView::jumpToElem(int i, double offset) {
    if (getElemPosition(i)) setPosition(targetOf(i, offset, false));
}

std::optional<double> ListView::getElemPosition(int i) const {
    if (i < 1 || i > static_cast<int>(elems.size())) return std::nullopt;
    return axisOf(*elems[i - 1]);
}

void ListView::setDragEndedCallback(std::function<void()> fn) {
    qvlib::logging::log().msg("set drag ended");
    dragEndedCallback_ = std::move(fn);
}

void ListView::update() {
    if (!actionGrp) return;
    if (!locked && !isDragged) {
        const double before = position();
        double position = before + lastVel;
        if (position > upperBorder) position = hardBorder ? upperBorder : position - (position - upperBorder) / springBack;
        if (position < lowerBorder) position = hardBorder ? lowerBorder : position + (lowerBorder - position) / springBack;
        setPosition(position);
        if (position != before && onDragCallback_) onDragCallback_();
    }
    if (options_.debug) {
        if (debugOutline_) debugOutline_->removeSelf();
        const double width = actionGrp->width();
        auto outline = platform::display::newRect(actionGrp.get(), -width / 2, 0, width, totalSize);
        outline->setFillColor(0, 0, 0, 0);
        outline->setStrokeColor(1, 0, 0, 1);
        outline->stroke.width = 1;
        debugOutline_ = outline;
    }
    placeScrollbar();
    lastVel *= glideDecay;
}

void ListView::placeScrollbar() {
    if (!scrollbar) return;
    if (lowerBorder == 0) {
        scrollbar->isVisible = false;
        return;
    }
    const double minY = options_.scrollbar->minY;
    axisOf(*scrollbar) = minY - (scrollbarMaxY_ - minY) * position() / (upperBorder - lowerBorder);
    if (!scrollbar->isVisible) return;
    if (std::abs(lastVel) < scrollbarRestSpeed) {
        if (!scrollbarShown) return;
        scrollbarShown = false;
        platform::transition::Params params;
        params.time = scrollbarFadeMs;
        params.to = {{Property::alpha, 0}};
        scrollbarFade_ = lifetime_.to(scrollbar, std::move(params));
    } else if (!scrollbarShown) {
        if (scrollbarFade_) lifetime_.cancel(*scrollbarFade_);
        scrollbarFade_.reset();
        scrollbarShown = true;
        scrollbar->alpha = 1;
    }
}

}  // namespace pellux::widgets::listview
