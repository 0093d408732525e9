/*
 * Picks the card source by mode name, appends piece cards in every mode except evolve, and sorts
 * on request. sliderCards is unsortedSliderCards plus a sort in one go, so both hold the same
 * cards.
 */
#include "ui/screens/deck/deck_cardlists.h"

#include "game/cardmanager.h"
#include "game/usermanager.h"

namespace ui::screens::deck {

std::vector<game::CardPtr> pieceCards() {
    std::vector<game::CardPtr> pieces;
    const auto& cards = game::CardManager::getInstance();
    const Value held = game::UserManager::getInstance().getCardPieces();
    for (const auto& [templateId, count] : held.items()) {
        // Skips counts that are not numbers or not above zero; a template that yields no card is
        // left out as well.
        if (!(count.is_number() && count.get<double>() > 0)) continue;
        if (auto piece = cards.createPieceCard(Value(templateId))) pieces.push_back(std::move(piece));
    }
    return pieces;
}

std::vector<game::CardPtr> unsortedSliderCards(const std::string& mode, const ModeCards& from) {
    using Order = game::CardManager::Order;
    auto& cards = game::CardManager::getInstance();
    std::vector<game::CardPtr> list;
    if (mode == "evolve") {
        list = from.onFusionSlots.empty() ? cards.getFusableCards(Order::asHeld) : cards.getFusableCardsFor(from.onFusionSlots);
    } else {
        // Without a deck, deckedit lists pieces alone, and so does an unknown mode name.
        if (mode == "deckedit" && from.deck) list = cards.getRemainingCards(*from.deck, Order::asHeld);
        if (mode == "enhance") list = from.remaining;
        for (auto& piece : pieceCards()) list.push_back(std::move(piece));
    }
    return list;
}

std::vector<game::CardPtr> sliderCards(const std::string& mode, const ModeCards& from) {
    std::vector<game::CardPtr> list = unsortedSliderCards(mode, from);
    game::CardManager::sortCardList(list);
    return list;
}

}  // namespace ui::screens::deck
