#include "ui/screens/deck/deck_screen.h"

#include <algorithm>

#include "game/cardmanager.h"
#include "game/clientstatestore.h"
#include "game/hudmanager.h"
#include "platform/display/shapes.h"
#include "platform/display/stage.h"
#include "qvlib/logging/logger.h"
#include "qvlib/valuefields.h"
#include "ui/common/backbuttonmanager.h"
#include "ui/common/nav_controllerv3.h"
#include "ui/common/screenregistry.h"
#include "ui/components/comp_cardslot.h"

namespace ui::screens::deck {

namespace {

using platform::display::Stage;
using platform::display::TouchPhase;

// Marks a card widget whose touches the row already hears.
constexpr const char* rowTag = "deckScreenRow";

qvlib::logging::Logger& logger() { return qvlib::logging::getLogger("DECKSCREEN"); }

}  // namespace

std::shared_ptr<DeckScreen> DeckScreen::create() {
    auto screen = std::make_shared<DeckScreen>();
    screen->build();
    return screen;
}

void DeckScreen::build() {
    lifetime_.bindTo(*this);
    methods["getSubContext"] = [](const Value&) { return Value(subContext); };
    auto background = platform::display::newRect(getView().get(), -Stage::contentWidth / 2, -Stage::contentHeight / 2,
                                                 Stage::contentWidth, Stage::contentHeight);
    background->setFillColor(0.12f, 0.1f, 0.09f);
    panel_ = controls::CtrlDeckedit::create({.parent = getView()});
    buildRow();
    cardsListener_.setHandler("cardsUpdatedHandler", [this](qvlib::EventDispatcher&, const Value&) { refresh(); });
}

void DeckScreen::buildRow() {
    rowView_ = platform::display::Group::create(getView().get());
    auto strip = platform::display::newRect(rowView_.get(), -Stage::contentWidth / 2, rowY - rowHeight / 2, Stage::contentWidth,
                                            rowHeight);
    strip->setFillColor(0.2f, 0.17f, 0.14f);
    rowContainer_ = std::make_shared<common::DropContainer>();
    rowContainer_->view = rowView_;
    rowContainer_->eventid = "deck_row";
    const std::weak_ptr<platform::display::Rect> weakStrip = strip;
    rowContainer_->getContentQuad = [weakStrip] {
        const auto box = weakStrip.lock();
        if (!box) return common::ContentQuad{};
        const auto bounds = box->contentBounds();
        return common::ContentQuad{(bounds.xMin + bounds.xMax) / 2, (bounds.yMin + bounds.yMax) / 2, bounds.width() / 2,
                                   bounds.height() / 2};
    };
    rowContainer_->onDragOver = [](const common::DragOver&) {};
    rowContainer_->acceptsDropable = [](const common::DragItemPtr& item, const common::DropContainer&) {
        const bool card = item && item->getDragNDropType && item->getDragNDropType() == "card";
        return common::Acceptance{card, Value()};
    };
    const std::weak_ptr<DeckScreen> self = std::static_pointer_cast<DeckScreen>(shared_from_this());
    rowContainer_->onDropedItem = [self](const common::DragItemPtr& item) -> common::DragItemPtr {
        const auto screen = self.lock();
        if (const auto card = components::CompCardV3::fromDragItem(item); screen && card) {
            screen->takeIntoRow(card);
            screen->layoutRow();
        }
        return nullptr;
    };
    rowContainer_->dragCancelled = [self](const common::DragItemPtr&, const Value& reason) {
        const auto screen = self.lock();
        if (!screen) return;
        if (const Value& text = qvlib::member(reason, "text"); text.is_string())
            logger().info("deck screen: " + text.get<std::string>());
        screen->layoutRow();
    };
    rowContainer_->dragSucceeded = [self](const common::DragItemPtr& item, const common::DragItemPtr& returned) {
        const auto screen = self.lock();
        if (!screen) return;
        const auto given = components::CompCardV3::fromDragItem(item);
        std::erase(screen->row_, given);
        if (const auto back = components::CompCardV3::fromDragItem(returned)) screen->takeIntoRow(back);
        screen->layoutRow();
    };
}

void DeckScreen::fillRow() {
    for (const auto& card : row_)
        if (const auto view = card->getViewObject()) view->removeSelf();
    row_.clear();
    const auto& deck = panel_ ? panel_->getSelectedDeck() : std::nullopt;
    if (!deck) return;
    for (const auto& record : game::CardManager::getInstance().getRemainingCards(*deck)) {
        if (row_.size() == rowSize) break;
        const auto card = components::CompCardV3::create(
            {{"stats", true}, {"showArrows", true}, {"deckIcon", true}, {"tutorialIdPrefix", "slider_"}}, rowView_);
        if (!card) continue;
        card->update(record);
        card->enter();
        takeIntoRow(card);
    }
    layoutRow();
}

void DeckScreen::takeIntoRow(const std::shared_ptr<components::CompCardV3>& card) {
    const auto view = card->getViewObject();
    if (!view) return;
    view->changeParent(rowView_);
    if (std::find(row_.begin(), row_.end(), card) == row_.end()) row_.push_back(card);
    if (view->tags.count(rowTag)) return;
    view->tags[rowTag] = true;
    view->addTouchListener([self = std::weak_ptr<DeckScreen>(std::static_pointer_cast<DeckScreen>(shared_from_this())),
                            weak = std::weak_ptr<components::CompCardV3>(card)](const platform::display::TouchEvent& event) {
        const auto screen = self.lock();
        const auto touched = weak.lock();
        return screen && touched && screen->onRowTouch(touched, event);
    });
}

void DeckScreen::layoutRow() {
    const double first = -rowStep * static_cast<double>(rowSize - 1) / 2;
    for (std::size_t i = 0; i < row_.size(); ++i) {
        const auto view = row_[i]->getViewObject();
        if (!view) continue;
        view->x = first + rowStep * static_cast<double>(i);
        view->y = rowY;
        view->xScale = view->yScale = rowCardScale;
        view->rotation = 0;
        view->alpha = 1;
    }
}

bool DeckScreen::onRowTouch(const std::shared_ptr<components::CompCardV3>& card, const platform::display::TouchEvent& event) {
    if (event.phase != TouchPhase::began || !dragndrop_ || std::find(row_.begin(), row_.end(), card) == row_.end()) return false;
    using Slot = components::CompCardslot;
    dragndrop_->startDragging(rowContainer_, card->asDragItem(), false, {0, -Slot::liftRise, Slot::liftScale, Slot::liftRotation});
    if (!dragndrop_->isDragNDropActive()) return false;
    Stage::getInstance().setFocus(dragndrop_->getViewObject(), event.id);
    return true;
}

void DeckScreen::refresh() {
    if (panel_) panel_->update();
    fillRow();
}

void DeckScreen::enter() {
    dragndrop_ = common::DragNDrop::getInstance();
    if (dragndrop_) {
        getView()->insert(dragndrop_->getViewObject());  // above the content, gone with the screen
        dragndrop_->getViewObject()->x = 0;
        dragndrop_->getViewObject()->y = 0;
        dragndrop_->registerDropContainer(rowContainer_);
        dragndrop_->enter();
    }
    if (panel_) {
        panel_->enter();
        panel_->fadeIn();
    }
    fillRow();
    // The panel has read which slots unlocked since the last visit: each animation plays once.
    auto& clientState = game::ClientStateStore::getInstance();
    for (int i = 1; i <= game::Deck::slotCount; ++i) {
        const std::string key = "unlock_cardslot" + std::to_string(i);
        if (!clientState.get(key).is_null()) clientState.set(key, Value());
    }
    cardsListener_.subscribeTo(game::CardManager::getInstance(), "cardsUpdated");
    game::HudManager::getInstance().setHighlightButton({"deck"});
    common::BackButtonManager::getInstance().pushCustomFn(lifetime_.guard([] { common::NavControllerV3::getInstance().popScreen(); }));
    if (dragndrop_) dragndrop_->getViewObject()->toFront();
}

void DeckScreen::exit() {
    common::BackButtonManager::getInstance().popFn();
    cardsListener_.unsubscribeFrom(game::CardManager::getInstance());
    if (panel_) panel_->exit();
    if (dragndrop_) {
        dragndrop_->unregisterDropContainer(rowContainer_);
        dragndrop_->exit();
    }
    lifetime_.cancelAll();
}

void registerScreens() {
    common::ScreenRegistry::getInstance().add(DeckScreen::path, [](const Value&, const common::ScreenCallbacks&) {
        return DeckScreen::create();
    });
}

}  // namespace ui::screens::deck
