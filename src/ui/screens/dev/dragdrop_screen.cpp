/*
 * Builds a screen with two scrolling lists and two drop boxes, and logs what happens on it.
 * create() makes the shared object first and then runs build(), which places everything in
 * content_; the boxes must exist before the card, which goes into the first one. enter() connects
 * the screen to the drag-and-drop instance, the game events and a per-frame watcher, and exit()
 * takes these down again. A touch on the card finds the box holding it through the card's display
 * parent and hands the drag over to dragndrop_, which answers through the callbacks set on each
 * container.
 */
#include "ui/screens/dev/dragdrop_screen.h"

#include <cmath>
#include <string>

#include "pellux-ui-lib/renderer/rectrenderer.h"
#include "pellux-ui-lib/widgets/ui.h"
#include "platform/display/stage.h"
#include "platform/runtime/runtime.h"
#include "qvlib/display/autohd.h"
#include "qvlib/logging/logger.h"
#include "ui/screens/dev/dev_support.h"
#include "util/eachframe.h"

namespace ui::screens::dev {

namespace {

using platform::display::Stage;


// The lists' areas on the screen, between the HUD's bars like the rest of the screen: the grid
// from (5, 100), the column beside it at the same height.
constexpr double listTop = 100;
// The lists end at y = 100 + 210 = 310, which leaves 10 units above the boxes at boxTop (320). The
// lower touch catcher starts at this same edge.
constexpr double listHeight = 210;
constexpr double listWidth = 150;
constexpr double gridLeft = 5;
constexpr int gridItems = 24;
constexpr int columnItems = 12;
// A list rests when it moves less than this per frame.
constexpr double restStep = 0.001;

// A placeholder item: a coloured box with its number, its origin at the top-left corner.
platform::display::GroupPtr gridItem(int number) {
    auto item = platform::display::Group::create();
    auto box = platform::display::newRect(item.get(), 0, 0, 68, 36);
    // Green takes five shades in steps of 0.03, so item 7 gets 0.45 + 0.03 × 2 = 0.51 and
    // neighbours can be told apart while scrolling.
    box->setFillColor(0.25f, 0.45f + 0.03f * (number % 5), 0.3f);
    addCaption(*item, std::to_string(number), 34, 18);
    return item;
}

// Unlike gridItem, whose origin is a corner, this row is centred on its origin, so its caption
// sits at (0, 0). The result is null when the container can't be made, and buildColumn leaves such
// rows out.
pellux::widgets::WidgetPtr columnItem(int number) {
    auto options = std::make_shared<pellux::widgets::WidgetOptions>();
    options->data = {{"layout", {{"x", 0}, {"y", 0}, {"width", 140}, {"height", 40}, {"alignment", "center"}}},
                     {"color", {{"r", 60}, {"g", 80 + 10 * (number % 4)}, {"b", 170}, {"a", 255}}}};
    options->renderer = &pellux::renderer::rectrenderer;
    auto row = pellux::widgets::Ui::createContainer(options);
    if (row) addCaption(*row, "Row " + std::to_string(number), 0, 0);
    return row;
}

}  // namespace

std::shared_ptr<DragDropScreen> DragDropScreen::create() {
    auto screen = std::make_shared<DragDropScreen>();
    // build() can't move into the constructor: buildCard calls shared_from_this(), which needs a
    // shared_ptr to own the screen already.
    screen->build();
    return screen;
}

void DragDropScreen::build() {
    lifetime_.bindTo(*this);
    // The content is placed in screen coordinates; the view's origin is the design centre.
    content_ = platform::display::Group::create(getView().get());
    content_->x = -Stage::contentWidth / 2;
    content_->y = -Stage::contentHeight / 2;
    auto background = platform::display::newRect(content_.get(), 0, 0, Stage::contentWidth, Stage::contentHeight);
    background->setFillColor(0.13f, 0.15f, 0.19f);
    addCaption(*content_, "Drag and drop", Stage::contentWidth / 2, 72, 14);
    addCaption(*content_, "grid list", 80, 90, 11);
    addCaption(*content_, "column list", 240, 90, 11);
    // The order decides the stacking. buildGrid also lays down its touch catchers, and the column
    // and the boxes must be inserted later to lie above them and still receive touches.
    buildGrid(*content_);
    buildColumn(*content_);
    buildBoxes(*content_);
    buildCard();
}

void DragDropScreen::buildGrid(platform::display::Group& content) {
    grid_ = components::CompScrollList::create(
        {.layout = {{"x", gridLeft}, {"y", listTop}, {"width", listWidth}, {"height", listHeight},
                    {"alignment", "topLeft"}},
         .itemsPerRow = 2,
         .xSpacing = 6,
         .ySpacing = 6,
         .screenHeight = listHeight});
    if (!grid_) return;
    const auto view = grid_->getViewObject();
    content.insert(view);
    // The grid's origin is its top-left corner, so the mask is moved by half its size, to (75,
    // 105). The column's mask needs no such shift because that view is centred.
    view->setMask(platform::display::Mask{listWidth, listHeight, listWidth / 2, listHeight / 2});
    for (int number = 1; number <= gridItems; ++number) {
        auto item = std::make_shared<components::CompScrollList::Item>();
        item->view = gridItem(number);
        grid_->addItem(item);
    }
    // The grid hears touches all over the screen: a catcher over the right half and the boxes
    // keeps them for the column list and the card.
    auto shield = platform::display::newRect(&content, listWidth + gridLeft, 0, Stage::contentWidth, Stage::contentHeight);
    // Not drawn, yet still hit by touches because of isHitTestable. The listener returns true,
    // which marks the touch as handled before the grid can react to it. The catcher starts at x =
    // 155, the grid's right edge.
    shield->isVisible = false;
    shield->isHitTestable = true;
    shield->addTouchListener([](const platform::display::TouchEvent&) { return true; });
    // Covers the full width from y = 310 down, so a touch that starts around the boxes doesn't
    // scroll the grid.
    auto lower = platform::display::newRect(&content, 0, listTop + listHeight, Stage::contentWidth, Stage::contentHeight);
    lower->isVisible = false;
    lower->isHitTestable = true;
    lower->addTouchListener([](const platform::display::TouchEvent&) { return true; });
}

void DragDropScreen::buildColumn(platform::display::Group& content) {
    column_ = components::lists::CompScrollListV2::create(
        {.layout = {{"x", 0}, {"y", 0}, {"width", listWidth}, {"height", listHeight}, {"alignment", "center"}},
         .margin = 6,
         .gap = 6});
    if (!column_) return;
    // The list reads its view from the layout inside its own container, so it is built at the
    // screen's centre and then moved to the right half, level with the grid.
    const auto view = column_->getViewObject();
    content.insert(view);
    // Both shifts are relative, to keep the position the list took from its layout. Vertically the
    // centre moves from half the content height to 100 + 105 = 205, the middle of the grid.
    view->x += 80;
    view->y += listTop + listHeight / 2 - Stage::contentHeight / 2;
    view->setMask(platform::display::Mask{listWidth, listHeight});
    for (int number = 1; number <= columnItems; ++number) {
        auto item = std::make_shared<components::lists::CompScrollListV2::Item>();
        item->widget = columnItem(number);
        if (item->widget) column_->addItem(item);
    }
}

void DragDropScreen::buildBoxes(platform::display::Group& content) {
    // The position in these arrays is also the index in boxes_; buildCard relies on index 0 being
    // the left box.
    const char* names[] = {"left", "right"};
    const double lefts[] = {leftBoxX, rightBoxX};
    for (int index = 0; index < 2; ++index) {
        auto view = platform::display::Group::create(&content);
        auto frame = platform::display::newRect(view.get(), lefts[index], boxTop, boxWidth, boxHeight);
        frame->setFillColor(0.22f, 0.24f, 0.3f);
        frame->setStrokeColor(0.6f, 0.6f, 0.7f);
        frame->stroke.width = 2;
        addCaption(*view, names[index], lefts[index] + 24, boxTop + 10, 10);

        auto container = std::make_shared<common::DropContainer>();
        container->view = view;
        container->eventid = names[index];
        // The callbacks hold the display objects weakly, so a container that outlives the screen
        // doesn't keep them alive. Each callback therefore locks first and copes with an object
        // that is gone.
        const std::weak_ptr<platform::display::Rect> weakFrame = frame;
        container->getContentQuad = [weakFrame] {
            const auto box = weakFrame.lock();
            if (!box) return common::ContentQuad{};
            const auto bounds = box->contentBounds();
            // The quad is a centre followed by half sizes. Bounds of 10 to 150 by 320 to 390
            // become (80, 355, 70, 35).
            return common::ContentQuad{(bounds.xMin + bounds.xMax) / 2, (bounds.yMin + bounds.yMax) / 2,
                                       bounds.width() / 2, bounds.height() / 2};
        };
        container->onDragOver = [weakFrame](const common::DragOver& over) {
            if (const auto box = weakFrame.lock())
                over.over ? box->setFillColor(0.3f, 0.4f, 0.3f) : box->setFillColor(0.22f, 0.24f, 0.3f);
        };
        container->acceptsDropable = [](const common::DragItemPtr&, const common::DropContainer&) {
            return common::Acceptance{true, Value()};
        };
        const std::string name = names[index];
        const std::weak_ptr<platform::display::Group> weakView = view;
        // The card rests in the middle of the box it is in.
        const auto settle = [weakView, centre = lefts[index] + boxWidth / 2](const common::DragItemPtr& item) {
            const auto card = item->view.lock();
            const auto home = weakView.lock();
            if (!card || !home) return;
            // The parent changes before the position is set, because x and y count from the
            // parent. The left box puts the card at (10 + 70, 320 + 35) = (80, 355), the right one
            // at (240, 355). Scale and rotation are reset so that nothing of the drag's look
            // remains.
            if (auto widget = std::dynamic_pointer_cast<pellux::widgets::Widget>(card)) widget->changeParent(home);
            card->x = centre;
            card->y = boxTop + boxHeight / 2;
            card->xScale = card->yScale = 1;
            card->rotation = 0;
        };
        container->onDropedItem = [settle, name](const common::DragItemPtr& item) -> common::DragItemPtr {
            settle(item);
            devScreenLogger().info("dragdrop screen: dropped card into " + name);
            return nullptr;
        };
        // A cancelled drag settles the card in this container in the same way, but without the log
        // line, so the log tells real drops apart.
        container->dragCancelled = [settle](const common::DragItemPtr& item, const Value&) { settle(item); };
        // Nothing is left to do here, since the receiving box's settle has the task of moving the
        // card.
        container->dragSucceeded = [](const common::DragItemPtr&, const common::DragItemPtr&) {};
        boxes_[index] = {names[index], container, frame};
    }
}

void DragDropScreen::buildCard() {
    auto options = std::make_shared<pellux::widgets::WidgetOptions>();
    options->data = {{"layout", {{"x", 0}, {"y", 0}, {"width", cardWidth}, {"height", cardHeight},
                                 {"alignment", "center"}}},
                     {"color", {{"r", 200}, {"g", 150}, {"b", 60}, {"a", 255}}}};
    options->renderer = &pellux::renderer::rectrenderer;
    const auto widget = pellux::widgets::Ui::createContainer(options);
    if (!widget) return;
    addCaption(*widget, "card", 0, 0);
    // Needs buildBoxes to have run: it fills boxes_[0], and content_ keeps that box's view alive.
    // The insert comes before the position, which is counted from the box's view.
    boxes_[0].container->view.lock()->insert(widget);
    widget->x = leftBoxX + boxWidth / 2;
    widget->y = boxTop + boxHeight / 2;
    card_ = std::make_shared<common::DragItem>();
    card_->view = widget;
    card_->eventid = "card";
    card_->getDragNDropType = [] { return std::string("card"); };
    // Held weakly because the card hangs in the screen's own view; a strong pointer in its
    // listener would make a cycle and the screen would never be freed.
    const std::weak_ptr<DragDropScreen> self = std::static_pointer_cast<DragDropScreen>(shared_from_this());
    widget->addTouchListener([self](const platform::display::TouchEvent& event) {
        const auto screen = self.lock();
        return screen && screen->onCardTouch(event);
    });
}

// Works out the holder from the card's current display parent, so no separate record has to be
// kept in step with settle. The result is null when there is no card or it hangs in neither box,
// as when something else has taken it as a child.
DragDropScreen::Box* DragDropScreen::holderOfCard() {
    const auto card = card_ ? card_->view.lock() : nullptr;
    for (auto& box : boxes_)
        if (card && box.container && card->parent() == box.container->view.lock().get()) return &box;
    return nullptr;
}

bool DragDropScreen::onCardTouch(const platform::display::TouchEvent& event) {
    Box* holder = holderOfCard();
    // Only the start of a touch begins a drag. Before enter() dragndrop_ is still null, and a card
    // outside both boxes has no container to be dragged from; in these cases the touch is left
    // unhandled.
    if (event.phase != platform::display::TouchPhase::began || !dragndrop_ || !holder) return false;
    dragndrop_->startDragging(holder->container, card_, false, {0, -12, 1.1, 8});
    // Later events of this touch go to the drag-and-drop view, so the drag goes on when the finger
    // leaves the card.
    Stage::getInstance().setFocus(dragndrop_->getViewObject(), event.id);
    return true;
}

void DragDropScreen::enter() {
    dragndrop_ = common::DragNDrop::getInstance(path);
    if (dragndrop_) {
        getView()->insert(dragndrop_->getViewObject());  // above the content, gone with the screen
        dragndrop_->getViewObject()->x = 0;
        dragndrop_->getViewObject()->y = 0;
        for (const auto& box : boxes_) dragndrop_->registerDropContainer(box.container);
        dragndrop_->enter();
    }
    // Kept in a member because exit() must hand the same listener to removeListener.
    gameListener_ = game::GameEvents::makeListener(
        [](const std::string& name) { devScreenLogger().info("dragdrop screen: game event " + name); });
    game::GameEvents::getInstance().addListener(gameListener_);
    if (grid_) grid_->enter();
    if (column_) column_->enter();
    // The callback captures a plain `this`; it is tied to lifetime_, which exit() cancels.
    util::eachFrame(lifetime_, [this] { watchLists(); });
}

void DragDropScreen::exit() {
    if (dragndrop_) {
        for (const auto& box : boxes_) dragndrop_->unregisterDropContainer(box.container);
        dragndrop_->exit();
    }
    game::GameEvents::getInstance().removeListener(gameListener_);
    if (grid_) grid_->exit();
    if (column_) column_->exit();
    lifetime_.cancelAll();
}

void DragDropScreen::watchLists() {
    // A list counts as still only when no finger holds it and its velocity is exactly zero; a
    // pause in the middle of a drag is not rest.
    if (grid_) watch(gridRest_, "grid", grid_->position(), !grid_->isDragged() && grid_->velocity() == 0,
                     grid_->lowerBound(), 0);
    if (column_)
        watch(columnRest_, "column", column_->position(), !column_->isDragged() && column_->velocity() == 0,
              column_->bottomBound(), column_->topBound());
}

void DragDropScreen::watch(RestWatch& state, const char* name, double position, bool still, double lower,
                           double upper) {
    // The first call has no earlier position and so never counts as movement. Positions 0, -5, -5
    // on a still list set `moving` on the second call and log on the third.
    const bool moved = state.last && std::abs(position - *state.last) >= restStep;
    state.last = position;
    if (moved || !still) {
        // `moving` is only ever raised here: a frame in which the list is held but stays put must
        // not forget an earlier movement.
        state.moving = state.moving || moved;
        return;
    }
    // Without this check a resting list would log in every frame. Touching a list without moving
    // it logs nothing either.
    if (!state.moving) return;
    state.moving = false;
    devScreenLogger().info(std::string("dragdrop screen: ") + name + " list at rest at", position, "within", lower, upper);
}

}  // namespace ui::screens::dev
