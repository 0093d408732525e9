// The cards the deck screen's slider lists in each mode: in "deckedit" the owned cards outside
// the deck, in "enhance" the training panel's remaining cards, both followed by a piece card for
// every template of which the player holds pieces; in "evolve" the partners of the cards on the
// fusion slots (every fusable card while the slots are empty), without pieces. Each list is
// sorted as the collection sorts cards.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/deck.h"

namespace ui::screens::deck {

// A piece card for every template of which the player holds at least one piece.
std::vector<game::CardPtr> pieceCards();

struct ModeCards {
    std::optional<game::Deck> deck{};             // "deckedit": the deck being edited
    std::vector<game::CardPtr> remaining{};       // "enhance": the panel's remaining cards
    std::vector<game::CardPtr> onFusionSlots{};   // "evolve": the cards on the fusion slots
};
std::vector<game::CardPtr> sliderCards(const std::string& mode, const ModeCards& from);
// The same cards as they are held, for a job that sorts them a few at a time (`game::CardOrder`).
std::vector<game::CardPtr> unsortedSliderCards(const std::string& mode, const ModeCards& from);

}  // namespace ui::screens::deck
