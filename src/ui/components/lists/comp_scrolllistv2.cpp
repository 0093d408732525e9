/*
 * Stacks items in a group and scrolls by moving that group's y between `scroll_.lower` and
 * `scroll_.upper`. A touch area over the items feeds drags to `scroll_`, and a frame listener
 * moves the list on after release. Both listeners exist only between `enter` and `exit`. Whenever
 * the list moves, a visibility pass shows the items within the screen bounds and hides the others.
 * Items are counted from 1 in that pass, with `centre_` remembering where to start the next one.
 */
#include "ui/components/lists/comp_scrolllistv2.h"

#include <algorithm>
#include <cmath>

#include "pellux-ui-lib/common/styles.h"
#include "pellux-ui-lib/renderer/rectrenderer.h"
#include "pellux-ui-lib/widgets/ui.h"
#include "platform/display/stage.h"
#include "platform/runtime/runtime.h"
#include "qvlib/logging/logger.h"
#include "qvlib/valuefields.h"
#include "util/eachframe.h"
#include "util/gfxutil.h"

namespace ui::components::lists {

namespace {

using platform::display::Stage;
using platform::display::TouchPhase;
using pellux::widgets::Ui;
using pellux::widgets::WidgetOptions;

std::shared_ptr<WidgetOptions> optionsOf(Value data, const std::weak_ptr<platform::display::Group>& parent) {
    auto options = std::make_shared<WidgetOptions>();
    options->data = std::move(data);
    options->parent = parent;
    return options;
}

}  // namespace

std::shared_ptr<CompScrollListV2> CompScrollListV2::create(const Options& options) {
    if (!options.layout.is_object()) {
        qvlib::logging::getLogger("UI").error("comp_scrolllistv2 needs an inline layout entry, not", options.layout);
        return nullptr;
    }
    const auto view = Ui::createContainer(optionsOf({{"layout", options.layout}}, options.parent));
    if (!view) return nullptr;
    auto list = view->own(std::make_shared<CompScrollListV2>());
    list->view_ = view;
    list->self_ = list;
    list->lifetime_.bindTo(*view);
    list->margin_ = options.margin;
    list->gap_ = options.gap;

    Value layout = options.layout;
    // Adds the screen height beyond the content area: with a real height of 360 and a content
    // height of 320, a list of 400 becomes 440. The view keeps the given layout; the touch area
    // and the scroll range use the taller one.
    if (options.expandToMatchBleeding)
        layout["height"] = qvlib::numberOr(layout["height"], 0) + util::gfxutil::getRealScreenHeight() -
                           Stage::contentHeight;
    list->viewHeight_ = qvlib::numberOr(layout["height"], 0);
    list->viewTop_ = qvlib::numberOr(layout["y"], 0) - list->viewHeight_ / 2;
    // The bounds are taken once in content coordinates, so `onScreen` goes on comparing with the
    // place the view had at creation.
    list->screenTop_ = view->localToContent({0, list->viewTop_}).y;
    list->screenBottom_ = view->localToContent({0, list->viewTop_ + list->viewHeight_}).y;
    // With both limits equal an empty list has no room to scroll. A height of 400 and a margin of
    // 10 put them at -190.
    list->scroll_.upper = list->scroll_.lower = -(list->viewHeight_ / 2 - list->margin_);
    list->buildItemGroup();

    const Value& colors = pellux::common::Styles::getInstance().colors();
    const Value color = options.debug ? Value{{"r", 255}, {"g", 0}, {"b", 0}, {"a", 128}}
                                      : colors.value("transparent", Value{{"r", 0}, {"g", 0}, {"b", 0}, {"a", 2}});
    auto area = optionsOf({{"layout", layout}, {"color", color}}, std::weak_ptr<platform::display::Group>(view));
    area->renderer = &pellux::renderer::rectrenderer;
    list->touchArea_ = Ui::createContainer(area);
    return list;
}

void CompScrollListV2::buildItemGroup() {
    const auto view = getViewObject();
    itemGroup_ = Ui::createContainer(optionsOf(
        {{"layout", {{"x", 0}, {"y", viewTop_ + margin_}, {"width", 0}, {"height", 0}, {"alignment", "center"}}}},
        std::weak_ptr<platform::display::Group>(view)));
}

double CompScrollListV2::position() const { return itemGroup_ ? itemGroup_->y : 0; }

void CompScrollListV2::setPosition(double position) {
    if (itemGroup_) itemGroup_->y = position;
}

// Positions are item centres within the group: with a gap of 5, items 40 and 60 high land at 20
// and 20 + 20 + 5 + 30 = 75. An item without a widget is ignored.
void CompScrollListV2::addItem(const ItemPtr& item) {
    if (!item || !item->widget || !itemGroup_) return;
    const double height = item->widget->contentHeight();
    double y = height / 2;
    if (!items_.empty()) {
        const auto& last = items_.back()->widget;
        y = last->y + last->contentHeight() / 2 + gap_ + height / 2;
    }
    item->widget->changeParent(itemGroup_);
    item->widget->x = 0;
    item->widget->y = y;
    items_.push_back(item);
    const double lastBottom = y + height / 2;
    // At the lower limit the last item ends one margin above the view's bottom. In a view of 400
    // with margin 10, items reaching 500 give -(500 - 200 + 10) = -310, and 500 - 310 = 190. The
    // minimum keeps a list shorter than the view at the upper limit.
    scroll_.lower = std::min(scroll_.upper, -(lastBottom - viewHeight_ / 2 + margin_));
    // An item added to an entered list has missed the loop in `enter`, so it is entered here.
    if (entered_ && item->enter) item->enter();
}

bool CompScrollListV2::onScreen(const Item& item) const {
    const double cy = item.widget->localToContent({0, 0}).y;
    const double half = item.widget->contentHeight() / 2;
    // Both comparisons are strict: an item that merely touches an edge counts as off screen.
    return cy - half < screenBottom_ && cy + half > screenTop_;
}

// Relies on the items being stacked in order, so that the visible ones form one run. With items 6
// to 9 visible and `centre_` 7, it tests 7, 6, 5, then 8, 9, 10, and stores (6 + 9) / 2 = 7.
void CompScrollListV2::visibilityPass() {
    if (items_.empty()) return;
    for (const auto& item : items_) item->widget->isVisible = false;
    const int count = static_cast<int>(items_.size());
    std::optional<int> lowest, highest;
    const auto visit = [&](int index) {
        const auto& item = *items_[index - 1];
        // Before a visible item is found a miss keeps the walk going, so the run is still found
        // after a long jump.
        if (!onScreen(item)) return !lowest;  // the first miss after a run ends the walk
        item.widget->isVisible = true;
        lowest = std::min(lowest.value_or(index), index);
        highest = std::max(highest.value_or(index), index);
        return true;
    };
    // The remembered index may exceed the present number of items, so it is capped before use.
    const int centre = std::min(centre_, count);
    for (int index = centre; index >= 1 && visit(index); --index) {}
    for (int index = centre + 1; index <= count && visit(index); ++index) {}
    // If nothing was visible, the next pass starts from the middle of the list.
    centre_ = (lowest.value_or(1) + highest.value_or(count)) / 2;
}

// The items' exit callbacks are not run here.
void CompScrollListV2::destroyItems() {
    for (const auto& item : items_) item->widget->removeSelf();
    items_.clear();
    if (itemGroup_) itemGroup_->removeSelf();
    buildItemGroup();
    setPosition(scroll_.upper);
    // The new group was created after the touch area and would otherwise lie over it.
    if (touchArea_) touchArea_->toFront();
}

void CompScrollListV2::clear() {
    destroyItems();
    centre_ = 1;
}

void CompScrollListV2::enter() {
    if (entered_ || !touchArea_) return;
    entered_ = true;
    const auto id = touchArea_->addTouchListener([self = self_](const platform::display::TouchEvent& event) {
        const auto alive = self.lock();
        return alive && alive->touch(event);
    });
    // Ties the listener's removal to the lifetime; `exit` triggers it early by cancelling this
    // entry.
    touchListener_ = lifetime_.hold([area = std::weak_ptr<pellux::widgets::Widget>(touchArea_), id] {
        if (const auto alive = area.lock()) alive->removeTouchListener(id);
    });
    scroll_.forgetFrameTime();
    frameListener_ = util::eachFrame(lifetime_, [this] { frame(); });
    // Iterates over a copy, since a callback may change the list. An item added meanwhile is
    // entered by `addItem`, as `entered_` is already set, and not a second time here.
    const auto items = items_;
    for (const auto& item : items)
        if (item->enter) item->enter();
}

void CompScrollListV2::exit() {
    if (!entered_) return;
    entered_ = false;
    // The stored id is emptied as it is handed over, so it cannot be cancelled twice.
    if (touchListener_) lifetime_.cancel(*std::exchange(touchListener_, std::nullopt));
    if (frameListener_) lifetime_.cancel(*std::exchange(frameListener_, std::nullopt));
    const auto items = items_;
    for (const auto& item : items)
        if (item->exit) item->exit();
}

// A touch first has to travel more than `claimDistance`, in any direction, before the list takes
// the focus. The move that claims it does not scroll; dragging starts with the next one.
bool CompScrollListV2::touch(const platform::display::TouchEvent& event) {
    auto& stage = Stage::getInstance();
    switch (event.phase) {
        case TouchPhase::began:
            scroll_.velocity = 0;
            touchStart_ = platform::display::Point{event.x, event.y};
            break;
        case TouchPhase::moved:
            if (!claimed_) {
                // A move without a preceding began starts measuring from its own point.
                if (!touchStart_) touchStart_ = platform::display::Point{event.x, event.y};
                if (std::hypot(event.x - touchStart_->x, event.y - touchStart_->y) > claimDistance) {
                    stage.setFocus(touchArea_, event.id);
                    claimed_ = true;
                }
                break;
            }
            {
                const auto view = getViewObject();
                const auto* parent = view ? view->parent() : nullptr;
                // Drags are measured in the coordinates of the view's parent; without one, the
                // content y is used as it is.
                const double y = parent ? parent->contentToLocal({event.x, event.y}).y : event.y;
                dragStep(y, event.time);
            }
            break;
        case TouchPhase::ended:
        case TouchPhase::cancelled:
            // Focus is given back only if this list holds it, so another object's claim on the
            // touch is left alone.
            if (stage.focus(event.id) == touchArea_) stage.setFocus(nullptr, event.id);
            scroll_.release(event.time);
            claimed_ = false;
            touchStart_.reset();
            break;
    }
    return false;
}

void CompScrollListV2::dragStep(double y, double time) {
    bool moved = false;
    setPosition(scroll_.dragStep(position(), y, time, moved));
    if (moved) visibilityPass();
}

void CompScrollListV2::frame() {
    // Read before the step, so the choice below rests on the state the frame began with.
    const bool dragged = scroll_.isDragged;
    setPosition(scroll_.frameStep(position(), platform::runtime::Runtime::getInstance().getTimer()));
    if (dragged) return;
    scroll_.decay();
    // Comes before the cut, so the frame in which the velocity is cut still refreshes what is
    // visible.
    if (entered_ && scroll_.velocity != 0) visibilityPass();
    scroll_.cutBelow(velocityCut);
}

}  // namespace ui::components::lists
