/*
 * Lays items out row by row in one group and scrolls by moving that group's y, so 0 shows the top
 * and content further down needs negative positions. Between enter() and exit(), touch events and
 * a per-frame callback both feed the shared scroll_ state, which yields the next position.
 * visibilityPass() then compares the items with the window and tells those whose state changed.
 * Emptying the list resets position, speed and range together.
 */
#include "ui/components/comp_scrolllist.h"

#include <algorithm>

#include "pellux-ui-lib/widgets/ui.h"
#include "platform/runtime/runtime.h"
#include "ui/components/lists/scroll_touch.h"
#include "util/eachframe.h"
#include "util/gfxutil.h"

namespace ui::components {

std::shared_ptr<CompScrollList> CompScrollList::create(const Options& options) {
    auto container = std::make_shared<pellux::widgets::WidgetOptions>();
    container->data = {{"layout", options.layout}};
    container->parent = options.parent;
    const auto view = pellux::widgets::Ui::createContainer(container);
    if (!view) return nullptr;
    view->y += options.topPadding;
    auto list = view->own(std::make_shared<CompScrollList>());
    list->view_ = view;
    list->self_ = list;
    list->lifetime_.bindTo(*view);
    list->options_ = options;
    list->options_.itemsPerRow = std::max(1, options.itemsPerRow);
    list->viewHeight_ = options.screenHeight.value_or(util::gfxutil::getRealScreenHeight());
    // Comes off the screen height: 800 with a margin of 100 and paddings of 20 and 30 leaves 650
    // visible.
    list->reserved_ = options.margin + options.topPadding + options.bottomPadding;
    list->itemGroup_ = platform::display::Group::create(view.get());
    return list;
}

double CompScrollList::position() const { return itemGroup_->y; }

void CompScrollList::setPosition(double position) { itemGroup_->y = position; }

void CompScrollList::addItem(const ItemPtr& item) {
    if (!item || !item->view) return;
    const int n = static_cast<int>(items_.size());
    const int perRow = options_.itemsPerRow;
    // Both count from 1: with three per row, the fifth item (n = 4) gets row 2, column 2.
    item->row = n / perRow + 1;
    item->col = n % perRow + 1;
    // The first item's width sets the column step for all later ones, even after the list is
    // emptied.
    if (!columnWidth_) columnWidth_ = item->view->contentWidth();
    item->view->x = (item->col - 1) * (*columnWidth_ + options_.xSpacing);
    const double height = item->view->contentHeight();
    if (item->col == 1) {
        if (item->row > 1) runningHeight_ += options_.ySpacing;
        item->view->y = runningHeight_;
        runningHeight_ += height;
    } else {
        // Only a row's first item adds to the running height; the others align their bottom edges
        // with it.
        item->view->y = runningHeight_ - height;
    }
    item->id = n + 1;
    item->view->isVisible = true;
    item->visibilityState = false;
    itemGroup_->insert(item->view);
    items_.push_back(item);
    if (item->enter) item->enter();
    // With 1000 of content, a view height of 600 and 100 reserved, the lowest position is -500;
    // content that fits gives 0.
    scroll_.lower = -std::max(runningHeight_ - viewHeight_ + reserved_, 0.0);
    if (entered_) visibilityPass();
}

void CompScrollList::visibilityPass() {
    if (items_.empty()) return;
    const double now = platform::runtime::Runtime::getInstance().getTimer();
    // A pass skipped here is made up by a later frame, once no drag is on.
    if (lastPass_ && now - *lastPass_ < visibilityPassMs) return;
    lastPass_ = now;
    const double top = -position() - options_.topPadding;
    const double bottom = -position() + visibleHeight() + options_.bottomPadding;
    // A copy, because a callback may add or remove items during the loop.
    const auto items = items_;
    for (const auto& item : items) {
        const double y = item->view->y;
        const bool inView = y + item->view->contentHeight() > top && y < bottom;
        if (inView == item->visibilityState) continue;
        item->visibilityState = inView;
        if (item->changeVisibility) item->changeVisibility(inView);
    }
}

void CompScrollList::setListViewToItemIndex(int index) {
    if (index < 1 || index > static_cast<int>(items_.size())) return;
    const auto& view = items_[index - 1]->view;
    // An item at 600, 100 high, with 500 visible gives -400 and so spans 200 to 300, around the
    // middle. The scroll range is not applied here.
    setPosition(-view->y + visibleHeight() / 2 - view->contentHeight() / 2);
}

void CompScrollList::resetScroll() {
    setPosition(0);
    scroll_.velocity = 0;
    scroll_.upper = scroll_.lower = 0;
    runningHeight_ = 0;
}

void CompScrollList::destroyAllItems() {
    for (const auto& item : items_) item->view->removeSelf();
    items_.clear();
    const auto view = getViewObject();
    itemGroup_->removeSelf();
    itemGroup_ = platform::display::Group::create(view.get());
    resetScroll();
}

void CompScrollList::destroyReferencesOnItems() {
    items_.clear();
    resetScroll();
}

// Both hooks run while the item's view is still in the group; destroyAllItems() by itself calls no
// exit hook.
void CompScrollList::clear(const std::function<void(const ItemPtr&)>& each) {
    const auto items = items_;
    for (const auto& item : items) {
        if (each) each(item);
        if (item->exit) item->exit();
    }
    destroyAllItems();
}

void CompScrollList::enter() {
    const auto view = getViewObject();
    if (entered_ || !view) return;
    entered_ = true;
    scroll_.forgetFrameTime();
    // Touches pass on to the items below the touch area.
    if (touchArea_) touchArea_->removeSelf();
    const auto [area, listener] = lists::addTouchArea(*view, lifetime_, [self = self_](const platform::display::TouchEvent& event) {
        const auto alive = self.lock();
        return alive && alive->touch(event);
    });
    touchArea_ = area;
    touchListener_ = listener;
    frameListener_ = util::eachFrame(lifetime_, [this] { frame(); });
    visibilityPass();
    const auto items = items_;
    for (const auto& item : items)
        if (item->enter) item->enter();
}

void CompScrollList::exit() {
    destroyAllItems();
    // Emptying the id along with the cancel lets exit() run again without cancelling twice.
    if (touchListener_) lifetime_.cancel(*std::exchange(touchListener_, std::nullopt));
    if (frameListener_) lifetime_.cancel(*std::exchange(frameListener_, std::nullopt));
    scroll_.forgetTimes();
    entered_ = false;
}

void CompScrollList::destroy() {
    destroyAllItems();
    exit();
}

bool CompScrollList::touch(const platform::display::TouchEvent& event) {
    bool moved = false;
    setPosition(lists::touchStep(scroll_, event, getViewObject().get(), position(), moved));
    if (moved) visibilityPass();
    return false;
}

void CompScrollList::frame() {
    const bool dragged = scroll_.isDragged;
    setPosition(scroll_.frameStep(position(), platform::runtime::Runtime::getInstance().getTimer()));
    // During a drag, touch() makes the visibility passes and the speed is left undamped.
    if (dragged) return;
    if (entered_) visibilityPass();
    scroll_.decay();
    scroll_.cutBelow(velocityCut);
}

}  // namespace ui::components
