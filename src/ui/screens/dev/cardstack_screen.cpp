/*
 * Piles sample cards on a stack slot and logs the stack whenever it changes. create() makes the
 * slot, and enter() adds the drag layer, subscribes to the slot and then fills it. Cards reach the
 * slot through its drop container, the same interface that takes a dropped card, so no separate
 * way of filling is needed.
 */
#include "ui/screens/dev/cardstack_screen.h"

#include "game/cardmanager.h"
#include "platform/display/shapes.h"
#include "platform/display/stage.h"
#include "qvlib/logging/logger.h"
#include "qvlib/valuefields.h"
#include "server/metadatamanager.h"

namespace ui::screens::dev {

namespace {

using platform::display::Stage;

constexpr double stackScale = 1.2;

// Cards to pile: the player's own, else display cards of the game data's first templates.
std::vector<game::CardPtr> cardsToShow(std::size_t count) {
    auto& cards = game::CardManager::getInstance();
    auto owned = cards.getAllUserCards();
    // Owned cards are used alone, even when there are fewer than asked for: two owned cards give a
    // pile of two, with no display cards added.
    if (!owned.empty()) {
        if (owned.size() > count) owned.resize(count);
        return owned;
    }
    std::vector<game::CardPtr> shown;
    const auto model = server::MetadataManager::getInstance().getMetadata();
    // One side of the choice is a new Value, so the result is a temporary that the const reference
    // keeps alive. Without metadata it is null, is_array() fails and the loop never runs.
    const Value& templates = model ? qvlib::member(*model, "card_templates") : Value();
    for (std::size_t i = 0; templates.is_array() && i < templates.size() && i < count; ++i)
        shown.push_back(cards.createEnemyCard({{"card_template_id", templates[i].value("id", Value())}, {"level", 1}}));
    return shown;
}

}  // namespace

std::shared_ptr<CardStackScreen> CardStackScreen::create() {
    auto screen = std::make_shared<CardStackScreen>();
    auto background = platform::display::newRect(screen->getView().get(), -Stage::contentWidth / 2,
                                                 -Stage::contentHeight / 2, Stage::contentWidth, Stage::contentHeight);
    background->setFillColor(0.12f, 0.1f, 0.1f);
    screen->stack_ = components::CompCardstackslot::create({.parent = screen->getView(),
                                                            .layout = "enhanceCtrl.stackSlot",
                                                            .eventid = "deck_enhance_sacrifice_slot",
                                                            .tutorialId = "deck_sacrificeslot"});
    if (const auto view = screen->stack_ ? screen->stack_->getViewObject() : nullptr) {
        view->x = 0;
        view->y = 0;
        view->xScale = view->yScale = stackScale;
    }
    return screen;
}

void CardStackScreen::enter() {
    dragndrop_ = common::DragNDrop::getInstance(path);
    if (dragndrop_) {
        getView()->insert(dragndrop_->getViewObject());  // above the stack, gone with the screen
        dragndrop_->getViewObject()->x = 0;
        dragndrop_->getViewObject()->y = 0;
        dragndrop_->enter();
    }
    // Without a slot there is nothing to fill or listen to; fill() and logStack() rely on this
    // check and use the pointer directly.
    if (!stack_) return;
    // Set up before fill(), so that changes made by the first piling are logged as well.
    listener_.setHandler("cardStackChangedHandler", [this](qvlib::EventDispatcher&, const Value&) { logStack(); });
    listener_.subscribeTo(*stack_, "cardStackChanged");
    stack_->enter();
    fill();
}

void CardStackScreen::fill() {
    for (const auto& record : cardsToShow(shownCards)) {
        const auto card = components::CompCardV3::create({{"stats", true}}, getView());
        if (!card) continue;
        card->update(record);
        card->enter();
        stack_->asDropContainer()->onDropedItem(card->asDragItem());
    }
}

void CardStackScreen::logStack() const {
    const auto top = stack_->getTopCard();
    // An empty stack and a top card without a record both give null here and are logged as "none".
    const auto& data = top ? top->getCardData() : nullptr;
    qvlib::logging::getLogger("DEVSCREEN")
        .info("cardstack screen: " + std::to_string(stack_->getAllCardsOfStack().size()) + " cards, top " +
              (data ? qvlib::stringField(*data, "id") : std::string("none")));
}

void CardStackScreen::exit() {
    if (stack_) stack_->exit();
    if (dragndrop_) dragndrop_->exit();
}

}  // namespace ui::screens::dev
