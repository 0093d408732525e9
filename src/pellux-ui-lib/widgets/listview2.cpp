/*
 * Stacks a model's elements along one axis and scrolls them by moving the group that holds them.
 * `updateModel` marks unused groups as idle and starts `continueBuild`, which takes a group per
 * element from `groupFor`, has the adapter fill it and lets `layOut` stack it and extend
 * `lowerBorder`. Touches reach `drag` through `touchListener` and set the position and `lastVel`;
 * `frame` then glides on, springs back past a bound and places the scrollbar. The position is 0 at
 * the start and `lowerBorder`, zero or negative, at the end. Without an adapter `updateModel` does
 * nothing.
 */
#include "pellux-ui-lib/widgets/listview2.h"

#include <algorithm>
#include <cmath>

#include "pellux-ui-lib/common/assets.h"
#include "platform/display/shapes.h"
#include "platform/display/stage.h"
#include "platform/input/input.h"
#include "platform/runtime/runtime.h"
#include "qvlib/valuefields.h"

namespace pellux::widgets::listview2 {

using platform::display::Stage;
using platform::display::TouchPhase;
using platform::transition::Property;

namespace {

// A linear tween of one property to `value` over `timeMs`.
platform::transition::Params tweenOf(double timeMs, Property property, double value) {
    platform::transition::Params params;
    params.time = timeMs;
    params.to = {{property, value}};
    return params;
}

// Beyond a bound the list follows the finger at a fifth of its motion and closes a fifth of
// the excess per frame; a release glides on, slowing by 0.9 per frame.
constexpr double beyondBoundDamping = 1.25;
constexpr double springBack = 5;
constexpr double glideDecay = 0.9;
// In position units per frame. A glide released at 20 per frame drops below this after 36 frames
// (20 * 0.9^36 is about 0.45), and the scrollbar then starts to fade.
constexpr double scrollbarRestSpeed = 0.5;

}  // namespace

std::shared_ptr<ListView> ListView::create(const GroupPtr& parent, Options options) {
    const auto actionGrp = platform::display::Group::create(parent.get());
    std::shared_ptr<ListView> list = actionGrp->own(std::shared_ptr<ListView>(new ListView()));
    list->actionGrp = actionGrp.get();
    list->isHorizontal = options.isHorizontal;
    list->options_ = std::move(options);
    list->lifetime_.bindTo(*actionGrp);
    ListView* self = list.get();
    // The scrollbar lives at the top level; it goes with the list.
    actionGrp->addRemovalHook([self] {
        if (self->scrollbarGroup) self->scrollbarGroup->removeSelf();
    });
    list->setupScrollbar();
    list->show();
    if (!list->options_.noTouch) {
        // The lifetime takes the listener off when the list goes.
        const auto handler = [weak = std::weak_ptr<ListView>(list)](const TouchEvent& event) {
            // The locked handle keeps the list alive for the whole call, even if a callback inside
            // it ends the list. The stored weak pointer alone does not prolong its life.
            const auto alive = weak.lock();
            return alive && alive->touchListener(event);
        };
        if (const auto& target = list->options_.touchGrp) {
            const auto id = target->addTouchListener(handler);
            std::weak_ptr<platform::display::DisplayObject> weak = target;
            list->touchSubscription_ = list->lifetime_.hold([weak, id] {
                if (const auto object = weak.lock()) object->removeTouchListener(id);
            });
        } else {
            auto& input = platform::input::Input::getInstance();
            const auto id = input.addTouchListener(handler);
            list->touchSubscription_ =
                list->lifetime_.hold([id] { platform::input::Input::getInstance().removeTouchListener(id); });
        }
    }
    return list;
}

void ListView::setupScrollbar() {
    const Value& bar = options_.scrollbar;
    ObjectPtr object = options_.scrollbarObject;
    if (!object && qvlib::member(bar, "img").is_string())
        object = common::Assets::getInstance().getImage(qvlib::stringField(bar, "img"));
    if (!object) return;
    scrollbarGroup = platform::display::Group::create(&Stage::getInstance().root());
    scrollbarGroup->insert(object);
    scrollbar = object;
    // `minY` is where the bar's own y starts, while `maxTravel_` is the y at which its lower edge
    // reaches `maxY`. With `minY` 10, `maxY` 300 and a bar 40 high, y runs from 10 to 260.
    const double minY = qvlib::numberField(bar, "minY").value_or(0);
    object->x = qvlib::numberField(bar, "xOffset").value_or(0) - object->width() / 2;
    object->y = minY;
    object->alpha = 0;
    maxTravel_ = qvlib::numberField(bar, "maxY").value_or(0) - object->height();
}

void ListView::updateModel(const std::vector<Value>& model, const std::function<void()>& onDone) {
    if (!adapter_) return;
    // A cooperative build still under way is abandoned.
    if (const auto resume = std::exchange(resume_, std::nullopt)) lifetime_.cancel(*resume);
    // The scroll position itself is kept across models. If it lies outside the new bounds, `frame`
    // springs it back.
    numElems = 0;
    isDragged = false;
    upperBorder = lowerBorder = 0;
    if (!options_.keepVel) lastVel = 0;
    totalSize = options_.marginTop;
    elements_.clear();
    building_ = true;

    // Ids missing from the new model offer their groups for reuse by type. Every group is hidden
    // first, and `continueBuild` shows again those it places, so leftover idle groups stay in
    // `known_` unseen for a later model.
    std::set<Value> marked;
    for (const auto& element : model) marked.insert(adapter_->getElementId(element));
    idle_.clear();
    for (const auto& [id, known] : known_) {
        if (!marked.count(id)) idle_[known.type].push_back(id);
        known.group->isVisible = false;
    }
    // Replacing the record also drops the `onDone` of an abandoned build, which is then not
    // called. A position waiting in `pendingPosition_` survives and is applied when this build
    // ends.
    build_ = {model, 0, onDone};
    continueBuild();
}

void ListView::continueBuild() {
    resume_.reset();
    while (build_.next < build_.model.size()) {
        // `next` advances before any pause, so a resumed build goes on with the following element.
        // A pause after the last element leaves just the closing steps to the resume.
        const Value& element = build_.model[build_.next++];
        const Value id = adapter_->getElementId(element);
        const std::string type = adapter_->getElementType(element);
        bool rebound = false;
        // Only a newly created group makes `known_` grow. Rebinding an idle group swaps one entry
        // for another, so it causes no pause.
        const std::size_t knownBefore = known_.size();
        const auto group = groupFor(element, id, type, rebound);
        adapter_->updateWidget(group->widget, element, type, rebound);
        group->isVisible = true;
        layOut(group);
        elements_.push_back(group);
        // Cooperatively, each new group's creation is followed by a pause of its own.
        if (USE_MULTI_THREADING && known_.size() > knownBefore) {
            resume_ = lifetime_.performWithDelay(cooperativeResumeMs, *this, &ListView::continueBuild);
            return;
        }
    }

    // Cleared before `moveTo`, which would otherwise store the position again instead of applying
    // it. `build_` is emptied before `onDone` runs, so that callback can start another model.
    building_ = false;
    const auto onDone = std::exchange(build_, {}).onDone;
    if (const auto pending = std::exchange(pendingPosition_, std::nullopt)) moveTo(*pending);
    if (onDone) onDone();
}

ElementGroupPtr ListView::groupFor(const Value& element, const Value& id, const std::string& type, bool& rebound) {
    if (const auto it = known_.find(id); it != known_.end()) {
        rebound = false;
        return it->second.group;
    }
    rebound = true;
    if (auto pool = idle_.find(type); pool != idle_.end() && !pool->second.empty()) {
        const Value oldId = pool->second.back();
        pool->second.pop_back();
        // This copy of the pointer holds the group while its old entry is erased and the new id is
        // entered.
        const auto group = known_[oldId].group;
        known_.erase(oldId);
        known_[id] = {type, group};
        return group;
    }
    ElementGroupPtr group(new ElementGroup());
    actionGrp->insert(group);
    group->widget = adapter_->createWidget(element, type);
    if (const auto shown = adapter_->getParent(group->widget)) group->insert(shown);
    known_[id] = {type, group};
    // Only new groups fade in; kept and rebound ones are shown again with the alpha they have.
    group->alpha = 0;
    lifetime_.to(group, tweenOf(options_.spawnTime, Property::alpha, 1));
    return group;
}

void ListView::layOut(const ElementGroupPtr& group) {
    // The group is placed by its middle. With no top margin, sizes of 80 and a padding of 10, the
    // first two groups sit at 45 and 135, and `totalSize` becomes 180.
    const double extent = adapter_->getSize(group->widget) + options_.padding;
    axisOf(*group) = totalSize + extent / 2;
    totalSize += extent;
    ++numElems;
    const double length = isHorizontal ? Stage::contentWidth : Stage::contentHeight;
    // The position at which the content's end meets the end of the stage. Content of 900 with a
    // bottom margin of 20 on a length of 480 gives -440; content that fits gives 0, so there is
    // nothing to scroll.
    lowerBorder = std::min(0.0, length - (totalSize + options_.marginBottom));
}

ObjectPtr ListView::getElement(const Value& id) const {
    const auto it = known_.find(id);
    return it == known_.end() ? nullptr : it->second.group->widget;
}

double ListView::position() const { return isHorizontal ? actionGrp->x : actionGrp->y; }

void ListView::setPosition(double position) { axisOf(*actionGrp) = position; }

void ListView::moveTo(double position) {
    if (building_) {
        pendingPosition_ = position;
        return;
    }
    // Only the end bound is enforced here. A position above `upperBorder` is set as given and left
    // to `frame` to pull back.
    setPosition(std::max(position, lowerBorder));
}

void ListView::startTransition(double timeMs, double position) {
    // While this is set, `frame` does not write the position, which would fight the tween.
    animated = true;
    lifetime_.to(getGrp(), tweenOf(timeMs, isHorizontal ? Property::x : Property::y, position));
}

void ListView::hide() {
    if (!frameListener_) return;
    lifetime_.cancel(*frameListener_);
    frameListener_.reset();
}

void ListView::show() {
    // A second listener would move the list and slow the glide twice per frame.
    if (frameListener_) return;
    auto& runtime = platform::runtime::Runtime::getInstance();
    const auto id = runtime.addFrameListener(lifetime_.guard([this] { frame(); }));
    frameListener_ = lifetime_.hold([id] { platform::runtime::Runtime::getInstance().removeFrameListener(id); });
}

void ListView::drag(double coordinate) {
    // The first call of a drag only records where the finger is, so the list does not jump to it,
    // and stops any glide.
    if (!isDragged) {
        isDragged = true;
        dragCoordinate_ = coordinate;
        lastVel = 0;
        return;
    }
    double step = (coordinate - dragCoordinate_.value_or(coordinate)) * options_.speedFactor;
    double position = this->position() + step;
    // Only outward motion is damped; pulling back towards the content moves at full rate. A step
    // that crosses the bound is damped whole: from -4 with `upperBorder` 0, a step of 10 gives 6,
    // then 6 - 8 = -2.
    if ((step > 0 && position > upperBorder) || (step < 0 && position < lowerBorder))
        position -= step / beyondBoundDamping;
    if (options_.hardBorder && (position > upperBorder || position < lowerBorder)) {
        position = std::clamp(position, lowerBorder, upperBorder);
        step = 0;
    }
    setPosition(position);
    // The undamped step becomes the glide speed on release. At a hard border it is 0, so the list
    // rests there.
    lastVel = step;
    dragCoordinate_ = coordinate;
}

bool ListView::touchListener(const TouchEvent& event) {
    if (!locked) {
        auto& stage = Stage::getInstance();
        switch (event.phase) {
            case TouchPhase::began:
                // Ids stay in the set after their touch ends; `exit` clears the focus for all of
                // them.
                touchIds_.insert(event.id);
                if (options_.stopDragOnTouch) lastVel = 0;
                if (!options_.noFocus) stage.setFocus(event.target, event.id);
                break;
            case TouchPhase::moved:
                drag(isHorizontal ? event.x : event.y);
                break;
            case TouchPhase::ended:
            case TouchPhase::cancelled:  // a cancelled touch ends the drag as well
                isDragged = false;
                animated = false;
                if (!options_.noFocus) stage.setFocus(nullptr, event.id);
                break;
        }
    }
    // Runs even while the list is locked, and its result becomes the listener's answer.
    if (options_.touchGrp && options_.touchGrpCallback) return options_.touchGrpCallback(event);
    return false;
}

void ListView::frame() {
    if (!locked && !animated && !isDragged) {
        // Past a bound a fifth of the excess goes each frame: at 50 with `upperBorder` 0 and no
        // speed, the next position is 40.
        double position = this->position() + lastVel;
        if (position > upperBorder)
            position = options_.hardBorder ? upperBorder : position - (position - upperBorder) / springBack;
        else if (position < lowerBorder)
            position = options_.hardBorder ? lowerBorder : position + (lowerBorder - position) / springBack;
        setPosition(position);
    }
    if (options_.debug) {
        if (debugOutline_) debugOutline_->removeSelf();
        const double width = actionGrp->width();
        auto outline = platform::display::newRect(actionGrp, -width / 2, 0, width, totalSize);
        outline->setFillColor(0, 0, 0, 0);
        outline->setStrokeColor(1, 0, 0, 1);
        outline->stroke.width = 1;
        debugOutline_ = outline;
    }
    placeScrollbar();
    // This also runs during a drag, so a finger that rests before lifting releases the list with
    // little speed: 10 falls to about 3.5 in ten frames.
    lastVel *= glideDecay;
    if (updateCallback_) updateCallback_(position(), elements_);
}

void ListView::placeScrollbar() {
    if (!scrollbar) return;
    // Everything fits, so the bar is not needed, and the division below would have a zero range.
    if (lowerBorder == 0) {
        scrollbar->isVisible = false;
        return;
    }
    const double minY = qvlib::numberField(options_.scrollbar, "minY").value_or(0);
    // Maps the position linearly onto the track. With `minY` 10, `maxTravel_` 260 and
    // `lowerBorder` -440, position -220 gives 10 + 250 * 220 / 440 = 135. The clamp holds the bar
    // on its track during the rubber band, and the inner `max` keeps its limits ordered when the
    // bar is longer than the track.
    const double along = minY - (maxTravel_ - minY) * position() / (upperBorder - lowerBorder);
    axisOf(*scrollbar) = std::clamp(along, minY, std::max(minY, maxTravel_));
    scrollbar->isVisible = true;
    // Visibility follows `lastVel` alone, so `moveTo` and `startTransition` move the bar without
    // showing it. The flag makes the fade start once, not on each resting frame.
    if (std::abs(lastVel) < scrollbarRestSpeed) {
        if (!scrollbarShown_) return;
        scrollbarShown_ = false;
        scrollbarFade_ = lifetime_.to(scrollbar, tweenOf(scrollbarFadeMs, Property::alpha, 0));
    } else if (!scrollbarShown_) {
        // A fade still running would go on lowering the alpha set here.
        if (scrollbarFade_) lifetime_.cancel(*scrollbarFade_);
        scrollbarFade_.reset();
        scrollbar->alpha = 1;
        scrollbarShown_ = true;
    }
}

void ListView::exit() {
    // Stops a paused build first, so it cannot place more elements during the teardown.
    if (const auto resume = std::exchange(resume_, std::nullopt)) lifetime_.cancel(*resume);
    hide();
    if (adapter_)
        for (const auto& group : elements_) adapter_->exitWidget(group->widget, group);
    auto& stage = Stage::getInstance();
    for (const int id : touchIds_) stage.setFocus(nullptr, id);
    touchIds_.clear();
    if (touchSubscription_) lifetime_.cancel(*std::exchange(touchSubscription_, std::nullopt));
    const auto group = getGrp();  // removal ends the lifetime; the list stays until it returns
    group->removeSelf();
}

}  // namespace pellux::widgets::listview2
