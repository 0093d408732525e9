/*
 * Carries a widget from one registered container to another. The layer's touch listener feeds
 * touchHandler(), which moves the item, asks the containers whether they accept it and keeps the
 * chosen one in hover_; the release leads to drop() or cancel(), and cleanup() then resets the
 * state. Meanwhile frame() eases the lift on top of the finger's position, with smoothing_ as the
 * part already applied. There is one controller per screen name. A source must be registered
 * before startDragging(), and touches arrive only between enter() and exit().
 */
#include "ui/common/dragndrop.h"

#include <cmath>

#include "pellux-ui-lib/common/styles.h"
#include "pellux-ui-lib/renderer/rectrenderer.h"
#include "pellux-ui-lib/widgets/uievents.h"
#include "pellux-ui-lib/widgets/ui.h"
#include "platform/display/stage.h"
#include "platform/singleton.h"
#include "qvlib/logging/debuglogger.h"
#include "qvlib/valuefields.h"
#include "util/eachframe.h"
#include "ui/common/nav_controllerv3.h"

namespace ui::common {

namespace {

using platform::display::Point;
using platform::display::TouchPhase;
using pellux::widgets::Widget;
using pellux::widgets::WidgetPtr;

// Each frame the lift covers 40 % of the remaining offset and scale and 10 % of the rotation.
constexpr double liftKeep = 0.6;
constexpr double tiltKeep = 0.9;
// k is the share of the old value that is kept: going from 0 to 10 with 0.6 gives 4, then 6.4, so
// the steps shrink towards the goal.
double blend(double k, double a, double b) { return k * a + (1 - k) * b; }

void warn(const std::string& text) { qvlib::logging::DebugLogger::getInstance().warn({text}); }

// The controllers by screen name and the allowed checker.
struct Controllers {
    std::map<std::string, DragNDropPtr> instances;
    std::function<bool(const std::string&)> allowedChecker;
};
Controllers& controllers() { return platform::Singleton<Controllers>::get(); }

// Counts the object and its ancestors: null gives 0, an object without a parent 1.
int depthOf(const platform::display::DisplayObject* object) {
    int depth = 0;
    for (; object; object = object->parent()) ++depth;
    return depth;
}

std::string idText(const Value& id) {
    // dump() would put quotes around a string, and they would end up in the names the allowed
    // checker is asked about.
    if (id.is_string()) return id.get<std::string>();
    return id.is_null() ? "" : id.dump();
}

}  // namespace

ContentQuad quadOf(const Value& quad) {
    return {qvlib::numberOr(qvlib::member(quad, "x"), 0), qvlib::numberOr(qvlib::member(quad, "y"), 0),
            qvlib::numberOr(qvlib::member(quad, "dx"), 0), qvlib::numberOr(qvlib::member(quad, "dy"), 0)};
}

// Takes x and y as the centre and dx and dy as half the size. Centres 15 apart in x with dx 10
// each leave 20 - 15 = 5; with equal y and dy 10 each the result is 5 * 20 = 100. Quads that only
// touch give 0, which the callers treat as no overlap.
double overlapOf(const ContentQuad& a, const ContentQuad& b) {
    const double gapX = std::abs(a.x - b.x), gapY = std::abs(a.y - b.y);
    if (gapX > a.dx + b.dx || gapY > a.dy + b.dy) return 0;
    return (a.dx + b.dx - gapX) * (a.dy + b.dy - gapY);
}

DragNDropPtr DragNDrop::getInstance(const std::optional<std::string>& key) {
    // Without a key the controller belongs to the screen that is current at the time of the call,
    // so later calls may return another one.
    const std::string name = key ? *key : NavControllerV3::getInstance().getCurrentScreenName();
    auto& instances = controllers().instances;
    if (const auto found = instances.find(name); found != instances.end()) return found->second;

    auto options = std::make_shared<pellux::widgets::WidgetOptions>();
    options->data = {{"layout", "dragndrop.container"},
                     {"color", pellux::common::Styles::getInstance().colors().value("transparent", Value())}};
    options->renderer = &pellux::renderer::rectrenderer;
    const auto layer = pellux::widgets::Ui::createContainer(options);
    if (!layer) return nullptr;
    platform::display::Stage::getInstance().root().insert(layer);  // until a screen takes it
    layer->isVisible = false;
    auto handle = layer->own(std::shared_ptr<DragNDrop>(new DragNDrop()));
    handle->key_ = name;
    handle->layer_ = layer;
    handle->self_ = handle;
    handle->lifetime_.bindTo(*layer);
    // A removed layer (its screen went) forgets its controller.
    layer->addRemovalHook([controller = std::weak_ptr<DragNDrop>(handle)] {
        // destroy() drops the map entry, so the next getInstance() with this name builds a new
        // layer. The hook holds the controller weakly because the layer already owns it.
        if (const auto alive = controller.lock()) alive->destroy();
    });
    instances[name] = handle;
    return handle;
}

void DragNDrop::setAllowedChecker(std::function<bool(const std::string&)> checker) {
    // One checker serves the controllers of all screens.
    controllers().allowedChecker = std::move(checker);
}

void DragNDrop::registerDropContainer(const DropContainerPtr& container) {
    if (!container) return;
    for (const auto& entry : containers_)
        if (entry.container.lock() == container) return;
    // All six functions are required up front because the drag code calls them without testing
    // them again.
    const std::pair<const char*, bool> protocol[] = {
        {"getContentQuad", bool(container->getContentQuad)}, {"onDragOver", bool(container->onDragOver)},
        {"acceptsDropable", bool(container->acceptsDropable)}, {"onDropedItem", bool(container->onDropedItem)},
        {"dragCancelled", bool(container->dragCancelled)}, {"dragSucceeded", bool(container->dragSucceeded)}};
    for (const auto& [name, present] : protocol) {
        if (present) continue;
        warn(std::string("Container does not implement ") + name + "() Method. Not registering for drag and drop.");
        return;
    }
    // The depth is measured once, here: a container moved in the display tree later keeps its old
    // rank until it is registered anew, and one without a view ranks lowest with 0.
    containers_.push_back({container, depthOf(container->view.lock().get())});
}

void DragNDrop::unregisterDropContainer(const DropContainerPtr& container) {
    // A null argument matches the entries whose containers no longer exist.
    std::erase_if(containers_, [&](const Registered& entry) { return entry.container.lock() == container; });
}

void DragNDrop::startDragging(const DropContainerPtr& source, const DragItemPtr& item, bool allowDropOnSource,
                              const LiftTarget& lift) {
    if (dragging_) {
        warn("startDragging() cannot be called while draggin is active.");
        return;
    }
    const auto layer = getViewObject();
    if (!layer) return;
    rejectionReason_ = Value();
    // The cache is keyed by raw address and valid for one drag only; a quad left from an earlier
    // drag could describe an old position or another container.
    quadCache_.clear();
    layer->isVisible = true;
    allowDropOnSource_ = allowDropOnSource;

    bool registered = false;
    for (const auto& entry : containers_) registered = registered || (source && entry.container.lock() == source);
    if (!registered) {
        warn("startDragging() called from non-registered container. Please register first with "
             "registerDropContainer().");
        return;
    }
    if (!item || !item->getDragNDropType) {
        warn("startDragging() called with item that does not implement getDragNDropType(). Please implement method.");
        return;
    }
    const auto widget = std::dynamic_pointer_cast<Widget>(item->view.lock());
    if (!widget) {
        warn("Dragged item is no ui-widget. Only ui-widgets can be used as drag and drop item.");
        return;
    }

    source_ = source;
    // The parent changes before the position is read, since startPosition_ has to be in the
    // layer's coordinates for calculateDragOffset() to convert it.
    widget->changeParent(layer);
    item_ = item;
    startPosition_ = {widget->x, widget->y};
    dragging_ = true;
    dragOffset_.reset();
    lift_ = lift;
    smoothing_ = {0, 0};
    // The frame callback runs until cleanup() cancels it, and easing_ prevents a second one.
    if (!easing_) easing_ = util::eachFrame(lifetime_, [this] { frame(); });
}

WidgetPtr DragNDrop::itemWidget() const {
    return item_ ? std::dynamic_pointer_cast<Widget>(item_->view.lock()) : nullptr;
}

void DragNDrop::frame() {
    const auto widget = itemWidget();
    if (!widget || !lift_) return;
    const Point next{blend(liftKeep, smoothing_.x, lift_->x), blend(liftKeep, smoothing_.y, lift_->y)};
    widget->xScale = blend(liftKeep, widget->xScale, lift_->scale);
    widget->yScale = blend(liftKeep, widget->yScale, lift_->scale);
    widget->rotation = blend(tiltKeep, widget->rotation, lift_->rotation);
    // Only the change since the last frame is added, because touchHandler() sets x and y anew from
    // the finger plus smoothing_. With a lift of -100 in y, smoothing_ goes 0, -40, -64 and the
    // widget moves by -40, then -24.
    widget->x += next.x - smoothing_.x;
    widget->y += next.y - smoothing_.y;
    smoothing_ = next;
}

void DragNDrop::calculateDragOffset(double x, double y) {
    const auto layer = getViewObject();
    // Computed at the first move of a drag and then kept, so the item does not jump to the finger.
    // If the item starts at x 300 and that touch is at 280, the offset is 20, and a touch at 350
    // puts the item at 370.
    if (dragOffset_ || !layer) return;
    const Point start = layer->localToContent(startPosition_);
    dragOffset_ = Point{start.x - x, start.y - y};
}

const ContentQuad& DragNDrop::cachedQuad(const DropContainerPtr& container) {
    const auto found = quadCache_.find(container.get());
    if (found != quadCache_.end()) return found->second;
    // Asked once per container and drag, so a container that moves during the drag is still judged
    // by its first quad.
    return quadCache_[container.get()] = container->getContentQuad();
}

ContentQuad DragNDrop::itemQuad() const {
    const auto widget = itemWidget();
    return widget ? quadOf(widget->getContentQuad()) : ContentQuad{};
}

// Returns the deepest accepting container under the item, or null. The source must not be null, as
// it is passed on by reference; touchHandler() checks this before the call.
DropContainerPtr DragNDrop::chooseTarget(const DragItemPtr& item, const DropContainerPtr& source) {
    DropContainerPtr best;
    int bestDepth = 0;
    double bestOverlap = 0;
    const ContentQuad moving = itemQuad();
    const auto candidates = containers_;  // a container may unregister while it is asked
    for (const auto& entry : candidates) {
        const auto container = entry.container.lock();
        if (!container || (container == source && !allowDropOnSource_)) continue;
        const Acceptance answer = container->acceptsDropable(item, *source);
        if (!answer.accepts) {
            // The last reason given stays until the next drag starts, and cancel() hands it to the
            // source. Acceptance is asked before overlap, so the reason can come from a container
            // the item is not over.
            if (!answer.reason.is_null()) rejectionReason_ = answer.reason;
            continue;
        }
        const double overlap = overlapOf(cachedQuad(container), moving);
        if (overlap <= 0) continue;
        // Depth counts before overlap, so a nested container wins over the one around it: depth 5
        // with overlap 10 beats depth 3 with 500. On a full tie the one registered first stays.
        if (!best || entry.depth > bestDepth || (entry.depth == bestDepth && overlap > bestOverlap)) {
            best = container;
            bestDepth = entry.depth;
            bestOverlap = overlap;
        }
    }
    return best;
}

bool DragNDrop::allowedToDrop(const DropContainerPtr& source, const DropContainerPtr& target) const {
    const auto& checker = controllers().allowedChecker;
    // Without a checker, or when the item or the target has no id, there is nothing to ask and the
    // drop is allowed.
    if (!checker || item_->eventid.is_null() || target->eventid.is_null()) return true;
    const std::string targetId = idText(target->eventid);
    // One yes is enough: for item "a", source "b" and target "c" the names are "drag_a_c" and
    // "drag_from_b_to_c".
    return checker("drag_" + idText(item_->eventid) + "_" + targetId) ||
           checker("drag_from_" + (source ? idText(source->eventid) : "") + "_to_" + targetId);
}

void DragNDrop::leaveHover() {
    // hover_ is emptied before the callback runs, so the container hears of the leaving once even
    // if the callback leads back here.
    if (const auto hover = std::exchange(hover_, {}).lock()) hover->onDragOver({});
}

bool DragNDrop::touchHandler(const platform::display::TouchEvent& event) {
    // Uses the item's position before this event moves it. A move that finds no target leaves
    // hover_ as it is, so this check is what ends a hover, also on a release after the item has
    // left the container.
    if (const auto hover = hover_.lock(); hover && overlapOf(cachedQuad(hover), itemQuad()) <= 0) leaveHover();
    if (!dragging_) return false;
    // These copies outlast the callbacks and cleanup(), which resets the members.
    const auto item = item_;
    const auto source = source_.lock();
    switch (event.phase) {
        case TouchPhase::began:
            break;
        case TouchPhase::moved: {
            calculateDragOffset(event.x, event.y);
            const auto widget = itemWidget();
            const auto layer = getViewObject();
            if (widget && layer) {
                const Point local = layer->contentToLocal({event.x + dragOffset_->x, event.y + dragOffset_->y});
                widget->x = local.x + smoothing_.x;
                widget->y = local.y + smoothing_.y;
            }
            if (!source) break;
            if (const auto target = chooseTarget(item, source)) {
                // The old container hears of the leaving before the new one is told; an unchanged
                // target is told again on every move.
                if (hover_.lock() != target) leaveHover();
                hover_ = target;
                target->onDragOver({true, event.x, event.y, item});
            }
            break;
        }
        case TouchPhase::cancelled:
            cancel(item, source);
            cleanup();
            break;
        case TouchPhase::ended: {
            const auto hover = hover_.lock();
            // The checker is asked only on release. A refusal clears hover_, which turns the drop
            // into a cancel in the next step.
            if (hover && !allowedToDrop(source, hover)) leaveHover();
            if (hover_.lock()) drop(item, source);
            else cancel(item, source);
            cleanup();
            break;
        }
    }
    // After a drop or a cancel this is false, since cleanup() has already ended the drag.
    return dragging_;
}

void DragNDrop::drop(const DragItemPtr& item, const DropContainerPtr& source) {
    const auto target = hover_.lock();
    // hover_ must still be alive here, which touchHandler() tests just before. The target takes
    // the item first because the source is told what it gave back, which may be null.
    const DragItemPtr returned = target->onDropedItem(item);
    if (source) source->dragSucceeded(item, returned);
    if (item->objectDragged) item->objectDragged(true);
    if (item->dragEnded) item->dragEnded(true);
    if (returned && returned->objectDragged) returned->objectDragged(true);
    pellux::widgets::UiEvents::getInstance().fire(
        {"pressed", nullptr, {{"eventid", "drag_succeeded_" + item->getDragNDropType()}}, {}, {}});
}

void DragNDrop::cancel(const DragItemPtr& item, const DropContainerPtr& source) {
    if (source) {
        const auto widget = itemWidget();
        // The widget returns to the source's view before dragCancelled(), so the source finds it
        // among its own children again. If the source is gone, only the item's own callbacks run.
        if (const auto home = source->view.lock(); widget && home) widget->changeParent(home);
        source->dragCancelled(item, rejectionReason_);
    }
    if (item->objectDragged) item->objectDragged(false);
    if (item->dragEnded) item->dragEnded(false);
}

void DragNDrop::cleanup() {
    if (easing_) lifetime_.cancel(*std::exchange(easing_, std::nullopt));
    dragging_ = false;
    source_.reset();
    item_.reset();
    startPosition_ = {0, 0};
    dragOffset_.reset();
    // Also reached after a drop, so the target is told that the hover is over.
    leaveHover();
    allowDropOnSource_ = false;
    if (const auto layer = getViewObject()) layer->isVisible = false;
}

void DragNDrop::enter() {
    const auto layer = getViewObject();
    // A second enter() without an exit() must not add another listener, or each touch would be
    // handled twice.
    if (!layer || touchListener_) return;
    const auto id = layer->addTouchListener([self = self_](const platform::display::TouchEvent& event) {
        // Held strongly for the whole event, as a drop callback may remove the layer that owns the
        // controller.
        const auto alive = self.lock();
        if (!alive) return false;
        const bool consumed = alive->touchHandler(event);
        // A drag that ended leaves no focus on the hidden layer.
        if (event.phase == TouchPhase::ended || event.phase == TouchPhase::cancelled) {
            auto& stage = platform::display::Stage::getInstance();
            // The focus is released only if this layer has it, so one that a callback gave to
            // another object stays.
            if (const auto layer = alive->getViewObject(); layer && stage.focus(event.id) == layer)
                stage.setFocus(nullptr, event.id);
        }
        return consumed;
    });
    touchListener_ = lifetime_.hold([weak = layer_, id] {
        if (const auto layer = weak.lock()) layer->removeTouchListener(id);
    });
}

void DragNDrop::exit() {
    // Emptying touchListener_ lets a later enter() add the listener again.
    if (touchListener_) lifetime_.cancel(*std::exchange(touchListener_, std::nullopt));
}

void DragNDrop::destroy() {
    containers_.clear();
    quadCache_.clear();
    auto& instances = controllers().instances;
    const auto found = instances.find(key_);
    // By now the name may have no entry or belong to a newer controller, which must stay in the
    // map.
    if (found == instances.end() || found->second.get() != this) return;
    const DragNDropPtr keep = std::move(found->second);  // this may end with it, after the erase
    instances.erase(found);
}

void DropRegistration::set(const DropContainerPtr& container, bool on) {
    if (on && !on_) {
        if (const auto manager = DragNDrop::getInstance()) {
            manager->registerDropContainer(container);
            manager_ = manager;
            on_ = true;
        }
    } else if (!on && on_) {
        // The manager remembered at registration is used, as getInstance() would return that of
        // the screen current now. If it is gone, only the flag changes.
        if (const auto manager = manager_.lock()) manager->unregisterDropContainer(container);
        on_ = false;
    }
}

}  // namespace ui::common
