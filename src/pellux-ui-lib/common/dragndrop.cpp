/*
 * Carries a drag from grab to release, with one manager per scene kept in a shared map. Containers
 * register first; `startDragging` then moves the item onto the layer, and the touches that arrive
 * after `enter` move it, choose a target and end in `succeed` or `fail`, followed by `cleanup`.
 * `dragging_` is true only while `item_` and `source_` are set, which is why the touch code uses
 * them unchecked. Container and item callbacks run in the middle of this, so a manager destroyed
 * by one is kept until its touch dispatch ends.
 */
#include "pellux-ui-lib/common/dragndrop.h"

#include <algorithm>
#include <cmath>

#include "pellux-ui-lib/common/styles.h"
#include "pellux-ui-lib/components/parts.h"
#include "pellux-ui-lib/widgets/container.h"
#include "pellux-ui-lib/widgets/uievents.h"
#include "platform/display/stage.h"
#include "platform/runtime/runtime.h"
#include "platform/scenes/scene_manager.h"
#include "platform/singleton.h"
#include "qvlib/logging/debuglogger.h"
#include "qvlib/valuefields.h"

namespace pellux::common::dragndrop {

namespace {

struct Module {
    std::map<std::string, std::unique_ptr<Manager>> managers;
    // Managers destroyed from inside their own touch dispatch, deleted when it is done.
    std::vector<std::unique_ptr<Manager>> retired;
    std::function<bool(const std::string&)> allowedChecker;
};

Module& module() { return platform::Singleton<Module>::get(); }

void warn(const std::string& text) { qvlib::logging::DebugLogger::getInstance().warn({text}); }

// `weight` is the share of `a` that is kept: with 0.6, going from 0 towards 50 gives 20, then 32,
// then 39.2.
double mix(double weight, double a, double b) { return weight * a + (1 - weight) * b; }

double field(const Value& record, const char* name) { return qvlib::numberOr(qvlib::member(record, name), 0); }

// Strings are taken bare because `dump` would add quotes; the number 7 becomes "7" and null an
// empty text.
std::string idText(const Value& id) {
    if (id.is_string()) return id.get<std::string>();
    return id.is_null() ? std::string() : id.dump();
}

}  // namespace

Quad quadOf(const Value& quad) {
    return {field(quad, "x"), field(quad, "y"), field(quad, "dx"), field(quad, "dy")};
}

double overlap(const Quad& a, const Quad& b) {
    // Half extents are added, so this is a measure and not the true shared width: half widths 10
    // and 2 give 12 with equal centres and 9 with centres 3 apart, though the smaller lies inside
    // both times.
    const double spanX = a.dx + b.dx - std::abs(a.x - b.x);
    const double spanY = a.dy + b.dy - std::abs(a.y - b.y);
    // The signs are tested before multiplying, since two negative spans would give a positive
    // product.
    return spanX < 0 || spanY < 0 ? 0 : spanX * spanY;
}

Manager& getInstance(const std::optional<std::string>& sceneName) {
    const std::string name = sceneName.value_or(platform::scenes::SceneManager::getInstance().getCurrentSceneName());
    // A reference to the map's own slot, so filling it below stores the manager for later calls.
    auto& slot = module().managers[name];
    if (!slot) slot.reset(new Manager(name));
    return *slot;
}

void setAllowedChecker(std::function<bool(const std::string& moveId)> checker) {
    module().allowedChecker = std::move(checker);
}

Manager::Manager(std::string sceneName) : sceneName_(std::move(sceneName)) {
    layer_ = widgets::createContainer(components::parts::options(
        {{"layout", "dragndrop.container"},
         {"renderer", "pellux-ui-lib.renderer.rectrenderer"},
         {"color", Styles::getInstance().colors().value("transparent", Value())}},
        platform::display::Stage::getInstance().rootPtr()));
    // Hidden until `startDragging` shows it. The layer may be null, and then no drag can start.
    if (layer_) layer_->hide();
}

bool Manager::isRegistered(const DropContainerPtr& container) const {
    return std::find(containers_.begin(), containers_.end(), container) != containers_.end();
}

bool Manager::registerDropContainer(const DropContainerPtr& container) {
    if (!container) return false;
    const std::pair<const char*, bool> operations[] = {
        {"getContentQuad", bool(container->getContentQuad)},
        {"acceptsDropable", bool(container->acceptsDropable)},
        {"onDragOver", bool(container->onDragOver)},
        {"onDropedItem", bool(container->onDropedItem)},
        {"dragCancelled", bool(container->dragCancelled)},
        {"dragSucceeded", bool(container->dragSucceeded)},
    };
    for (const auto& [name, offered] : operations) {
        if (!offered) {
            warn(std::string("Container does not implement ") + name + "() Method. Not registering for drag and drop.");
            return false;
        }
    }
    // Registering again succeeds but keeps the old place in the order and the old depth; to
    // measure anew, unregister first.
    if (isRegistered(container)) return true;
    containers_.push_back(container);
    // A view directly under the root gives 2, and a view that is already gone gives 0.
    int depth = 0;
    for (const platform::display::DisplayObject* object = container->view.lock().get(); object; object = object->parent())
        ++depth;
    depths_[container.get()] = depth;
    return true;
}

// A running drag is not ended by this: `source_` and `target_` share ownership of their containers
// until they are cleared.
void Manager::unregisterDropContainer(const DropContainerPtr& container) {
    std::erase(containers_, container);
    depths_.erase(container.get());
}

std::optional<int> Manager::depthOf(const DropContainerPtr& container) const {
    const auto found = depths_.find(container.get());
    return found != depths_.end() ? std::optional<int>(found->second) : std::nullopt;
}

void Manager::startDragging(const DropContainerPtr& source, const std::shared_ptr<DragItem>& item,
                            bool allowDropOnSource, std::optional<Value> target) {
    // Tests the item and not `dragging_`, so after `finishDragging` a new drag is still refused
    // until `cleanup` has run.
    if (item_) {
        warn("startDragging() cannot be called while draggin is active.");
        return;
    }
    lastRefusal_ = Value();
    // Container quads are cached for one drag only; without this, a container moved since the last
    // drag would be measured at its old place.
    quads_.clear();
    if (layer_) layer_->show();
    dropOnSource_ = allowDropOnSource;
    const auto widget = item ? item->widget.lock() : nullptr;
    if (!isRegistered(source)) {
        warn("startDragging() called from non-registered container. Please register first with registerDropContainer().");
        return;
    }
    if (!item || !item->getDragNDropType) {
        warn("startDragging() called with item that does not implement getDragNDropType(). Please implement method.");
        return;
    }
    if (!widget || !layer_) {
        warn("Dragged item is no ui-widget. Only ui-widgets can be used as drag and drop item.");
        return;
    }
    source_ = source;
    item_ = item;
    widget->changeParent(layer_);
    // Read after the change of parent, so the start position is in the layer's coordinates, as
    // `calculateDragOffset` expects.
    start_ = {widget->x, widget->y};
    dragging_ = true;
    dragOffset_.reset();
    targetRecord_ = std::move(target);
    smoothing_ = {0, 0};
    // The drift needs a frame listener only when a target record was given; `frames_` keeps the id
    // by which `cleanup` cancels it.
    if (targetRecord_) {
        frames_ = lifetime_.hold(
            [id = platform::runtime::Runtime::getInstance().addFrameListener(lifetime_.guard([this] { smooth(); }))] {
                platform::runtime::Runtime::getInstance().removeFrameListener(id);
            });
    }
}

void Manager::smooth() {
    const auto widget = item_ ? item_->widget.lock() : nullptr;
    if (!widget || !targetRecord_) return;
    const Value& target = *targetRecord_;
    const platform::display::Point next{mix(0.6, smoothing_.x, field(target, "x")),
                                        mix(0.6, smoothing_.y, field(target, "y"))};
    widget->xScale = mix(0.6, widget->xScale, field(target, "scale"));
    widget->yScale = mix(0.6, widget->yScale, field(target, "scale"));
    widget->rotation = mix(0.9, widget->rotation, field(target, "rotation"));
    // Only the change in drift is added, because the position also holds the finger's part. With a
    // target x of 50 the first frame adds 20 and the second 12.
    widget->x += next.x - smoothing_.x;
    widget->y += next.y - smoothing_.y;
    smoothing_ = next;
}

void Manager::calculateDragOffset(double x, double y) {
    // Fixed once per drag, normally at the first move; later calls must not change it or the item
    // would stop following the finger.
    if (dragOffset_) return;
    const auto widget = item_ ? item_->widget.lock() : nullptr;
    if (!widget) return;
    const auto* parent = widget->parent();
    const platform::display::Point onScreen = parent ? parent->localToContent(start_) : start_;
    // An item at (100, 200) grabbed at (110, 190) gets the offset (-10, 10); a finger at (130,
    // 190) then puts it at (120, 200) on screen.
    dragOffset_ = platform::display::Point{onScreen.x - x, onScreen.y - y};
}

// Asks the container for its quad once per drag and answers from the cache afterwards. The item's
// own quad is read anew each time, because it moves.
const Quad& Manager::quadFor(const DropContainerPtr& container) {
    auto found = quads_.find(container.get());
    if (found == quads_.end()) found = quads_.emplace(container.get(), quadOf(container->getContentQuad())).first;
    return found->second;
}

Quad Manager::itemQuad() const {
    const auto widget = item_ ? item_->widget.lock() : nullptr;
    return widget ? quadOf(widget->getContentQuad()) : Quad{};
}

DropContainerPtr Manager::chooseTarget() {
    int bestDepth = 0;
    double bestOverlap = 0;
    DropContainerPtr best;
    const Quad item = itemQuad();
    for (const auto& container : containers_) {
        if (container == source_ && !dropOnSource_) continue;
        const Acceptance answer = container->acceptsDropable(*item_, *source_);
        if (!answer.ok) {
            // The latest message wins; a refusal without one leaves an earlier message standing.
            if (!answer.message.is_null()) lastRefusal_ = answer.message;
            continue;
        }
        const double measure = overlap(quadFor(container), item);
        if (measure <= 0) continue;
        const int depth = depths_[container.get()];
        // Depth decides before overlap, so a nested container beats its larger parent. The strict
        // comparison leaves a full tie with the container registered earlier.
        if (depth > bestDepth || (depth == bestDepth && measure > bestOverlap)) {
            bestDepth = depth;
            bestOverlap = measure;
            best = container;
        }
    }
    return best;
}

void Manager::stopHovering() {
    if (!target_) return;
    // The target is cleared before the callback runs, so a nested call finds none and the
    // container is told only once.
    const auto left = std::exchange(target_, nullptr);
    left->onDragOver(false, 0, 0, nullptr);
}

bool Manager::touchHandler(const platform::display::TouchEvent& event) {
    ++dispatching_;
    const bool taken = handleTouch(event);
    // The count covers touches dispatched from inside a callback: only the outermost dispatch may
    // delete a retired manager.
    if (--dispatching_ > 0 || !retired_) return taken;
    // A callback destroyed the manager: it goes now that nothing of it runs any more.
    auto& retired = module().retired;
    // This deletes the object itself, so nothing but the local `taken` may be used afterwards.
    std::erase_if(retired, [this](const std::unique_ptr<Manager>& manager) { return manager.get() == this; });
    return taken;
}

bool Manager::handleTouch(const platform::display::TouchEvent& event) {
    // Runs before the event moves the item, so it judges the place left by the previous move and
    // any drift since. It comes before the `dragging_` test, so a target is also left after
    // `finishDragging`.
    if (target_ && overlap(quadFor(target_), itemQuad()) == 0) stopHovering();
    if (!dragging_) return false;
    using platform::display::TouchPhase;
    switch (event.phase) {
    case TouchPhase::began: break;
    case TouchPhase::moved: {
        calculateDragOffset(event.x, event.y);
        const auto widget = item_->widget.lock();
        if (widget && dragOffset_ && layer_) {
            const auto place = layer_->contentToLocal({event.x + dragOffset_->x, event.y + dragOffset_->y});
            // The position is set outright from the finger, so the drift gathered so far has to be
            // added again or each move would undo it.
            widget->x = place.x + smoothing_.x;
            widget->y = place.y + smoothing_.y;
        }
        // When no container is found the old target stays; the overlap test at the top of a later
        // touch lets it go.
        if (const auto found = chooseTarget()) {
            if (found != target_) stopHovering();
            target_ = found;
            target_->onDragOver(true, event.x, event.y, item_.get());
        }
        break;
    }
    case TouchPhase::cancelled:
        fail();
        cleanup();
        break;
    case TouchPhase::ended:
        // A refused move drops the target here, which sends the release down the `fail` path.
        if (target_ && !allowed()) stopHovering();
        if (target_) succeed();
        else fail();
        cleanup();
        break;
    }
    // After a release or cancellation `cleanup` has cleared the flag, so that last touch is
    // reported as not taken.
    return dragging_;
}

bool Manager::allowed() const {
    const auto& checker = module().allowedChecker;
    // The checker is consulted only when both item and target have an id; otherwise the move is
    // allowed.
    if (!checker || item_->eventid.is_null() || target_->eventid.is_null()) return true;
    const std::string target = idText(target_->eventid);
    // One approval is enough: item "a" from source "s" to target 7 asks for "drag_a_7", and only
    // if that is refused for "drag_from_s_to_7".
    return checker("drag_" + idText(item_->eventid) + "_" + target) ||
           checker("drag_from_" + idText(source_->eventid) + "_to_" + target);
}

void Manager::fail() {
    // Local copies keep both objects alive if one of the callbacks below runs `cleanup`, which
    // clears the members.
    const auto item = item_;
    const auto source = source_;
    // The item returns to the source's view before the source is told, so `dragCancelled` finds it
    // there; if the view is gone, it stays on the layer.
    if (const auto widget = item->widget.lock(); widget && source->view.lock()) widget->changeParent(source->view.lock());
    source->dragCancelled(*item, lastRefusal_);
    if (item->objectDragged) item->objectDragged(false);
    if (item->dragEnded) item->dragEnded(false);
}

void Manager::succeed() {
    const auto item = item_;
    const DropResult result = target_->onDropedItem(*item);
    source_->dragSucceeded(*item, result);
    if (item->objectDragged) item->objectDragged(true);
    if (item->dragEnded) item->dragEnded(true);
    if (result.objectDragged) result.objectDragged(true);
    // Announced last, after the callbacks, as a press: the drag type "card" gives the event id
    // "drag_succeeded_card".
    widgets::UiEvent event;
    event.type = "pressed";
    event.sourceRecord = {{"eventid", "drag_succeeded_" + item->getDragNDropType()}};
    widgets::UiEvents::getInstance().fire(event);
}

// Ends the drag's state without moving the item, so `fail` must already have given it back.
// Calling it with no drag running is harmless to the frame id, which is reset to 0 as it is
// cancelled.
void Manager::cleanup() {
    if (frames_) lifetime_.cancel(std::exchange(frames_, 0));
    dragging_ = false;
    source_ = nullptr;
    item_ = nullptr;
    start_ = {};
    dragOffset_.reset();
    // After a successful drop the target is still set, so it also gets its `onDragOver(false,
    // ...)` here.
    stopHovering();
    dropOnSource_ = false;
    if (layer_) layer_->hide();
}

void Manager::enter() {
    // A second `enter` adds no second listener; `exit` resets the id to 0 so that the manager can
    // enter again.
    if (!layer_ || touchListener_) return;
    auto handle = lifetime_.guard(
        [this](const platform::display::TouchEvent& event, bool& taken) { taken = touchHandler(event); });
    touchListener_ = layer_->addTouchListener([handle](const platform::display::TouchEvent& event) {
        // Stays false unless the guarded handler runs and sets it.
        bool taken = false;
        handle(event, taken);
        return taken;
    });
}

void Manager::exit() {
    if (layer_ && touchListener_) layer_->removeTouchListener(std::exchange(touchListener_, 0));
}

Manager::~Manager() {
    exit();
    if (layer_) layer_->removeSelf();
}

void Manager::destroy() {
    containers_.clear();
    depths_.clear();
    auto& managers = module().managers;
    const auto found = managers.find(sceneName_);
    // A second `destroy` during the same dispatch stops here: the slot is empty or already belongs
    // to a new manager of that scene.
    if (found == managers.end() || found->second.get() != this) return;
    // The manager goes once this call is done with it, or, when a callback of its own touch
    // dispatch destroys it, once that dispatch has ended (the drop still finishes on it).
    auto self = std::move(found->second);
    managers.erase(found);
    if (dispatching_ > 0) {
        retired_ = true;
        module().retired.push_back(std::move(self));
        return;
    }
    // The map entry is already gone, so a callback that calls `getInstance` during this cleanup
    // gets a new manager. `self` deletes this object on return, so no member may be used after
    // this.
    self->cleanup();
}

}  // namespace pellux::common::dragndrop
