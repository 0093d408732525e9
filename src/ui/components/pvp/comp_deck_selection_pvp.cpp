/*
 * Shows a row of deck widgets and fills the first from the first deck of the card manager.
 * update() throws the old row away and builds it anew, subscribing one shared listener to each
 * card it makes. A click comes back through that listener, is matched to a card of the first deck
 * and opens the viewer. The deck and mana queries read the first widget, not the card manager, so
 * they follow what the player sees.
 */
#include "ui/components/pvp/comp_deck_selection_pvp.h"

#include "game/cardmanager.h"
#include "ui/components/card_decoration.h"
#include "util/util.h"

namespace ui::components::pvp {

std::shared_ptr<CompDeckSelectionPvp> CompDeckSelectionPvp::create(const Options& options) {
    const auto view = card_parts::container(options.parent, options.layout);
    if (!view) return nullptr;
    auto component = std::make_shared<CompDeckSelectionPvp>();
    component->view_ = view;
    component->options_ = options;
    auto handle = view->own(std::move(component));
    // The weak self reference lets the viewer's close callback reach the component without keeping
    // it alive.
    handle->self_ = handle;
    // The handler captures a raw pointer because the listener is a member of the same object; a
    // shared pointer would make the object own itself. The sender is matched by address, so a
    // click from a card no longer in the first deck opens nothing.
    handle->listener_.setHandler("cardClickedHandler", [raw = handle.get()](qvlib::EventDispatcher& sender, const Value&) {
        if (const auto deck = raw->deck())
            for (const auto& [slot, card] : deck->getCards())
                if (card.get() == &sender) return raw->openViewer(card);
    });
    util::destroyOnRemoval(*view, handle);
    return handle;
}

void CompDeckSelectionPvp::update() {
    const auto view = getViewObject();
    if (!view) return;
    // The views must be removed before the list is cleared, as the list is the way to reach them.
    for (const auto& deck : decks_)
        if (const auto deckView = deck->getViewObject()) deckView->removeSelf();
    decks_.clear();
    for (int k = 0; k < options_.playerDeckCount; ++k) {
        const auto deck = CompCarddeck::create({.parent = view,
                                                .layout = "deckSelectPvp.playerDeck",
                                                .lockedCardSlots = options_.lockedCardSlots});
        if (!deck) continue;
        // The rows stand on the selection's own place, side by side.
        if (const auto deckView = deck->getViewObject()) {
            // With a deck 300 wide, deck 0 stands at 0 and deck 1 at 300.
            deckView->x = k * deckView->contentWidth();
            deckView->y = 0;
        }
        deck->enter();
        decks_.push_back(deck);
    }
    const auto first = deck();
    if (!first) return;
    const auto decks = game::CardManager::getInstance().getDecks();
    CompCarddeck::Cards widgets;
    // Without any deck the map stays empty and the first widget is updated with no cards.
    if (!decks.empty()) {
        for (const auto& [slot, record] : decks.front().getCards()) {
            const auto card = CompCardV3::create(
                {{"stats", true}, {"showLevel", true}, {"showArrows", true}, {"xpBar", false}, {"showMana", false}}, view);
            if (!card) continue;
            card->update(record);
            card->enter();
            listener_.subscribeTo(*card, "cardClicked");
            widgets[slot] = card;
        }
    }
    first->update({.cards = std::move(widgets)});
}

// Slots whose card has no data are left out, so the result may hold fewer entries than the deck
// has slots.
game::SlotCards CompDeckSelectionPvp::getPlayerDeck() const {
    game::SlotCards cards;
    if (const auto first = deck())
        for (const auto& [slot, card] : first->getCards())
            if (card && card->getCardData()) cards[slot] = card->getCardData();
    return cards;
}

double CompDeckSelectionPvp::getDeckManaCosts() const {
    const auto first = deck();
    return first ? first->getDeckMana() : 0;
}

void CompDeckSelectionPvp::openViewer(const std::shared_ptr<CompCardV3>& card) {
    // Closing the former viewer first keeps a second tap from stacking two of them.
    removeViewer();
    FullCardParams params;
    params.options.onlyZoomButton = true;
    std::weak_ptr<CompDeckSelectionPvp> weak = self_;
    viewer_ = createFullCardWithDefaultScaleBehaviour(params, card->getCardData(), card, [weak] {
        if (const auto self = weak.lock()) self->removeViewer();
    });
}

// Harmless without an open viewer, so openViewer(), the close callback and exit() can all call it.
void CompDeckSelectionPvp::removeViewer() {
    if (!viewer_) return;
    if (const auto view = viewer_->getViewObject()) view->removeSelf();
    viewer_.reset();
}

void CompDeckSelectionPvp::exit() {
    for (const auto& deck : decks_) deck->exit();
    removeViewer();
}

}  // namespace ui::components::pvp
