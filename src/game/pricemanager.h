// Prices that combine the game data with the player's state: coins converted to gems, the
// training price of sacrificed cards and the price of a random card piece.
#pragma once

#include <vector>

#include "game/deck.h"

namespace game::pricemanager {

// The gems worth `coins`: ceil(coins × factor ÷ √(xpOffset + experience × xpFactor)), from the
// game data's `premiumConversion` (defaults factor 1, xpOffset 0, xpFactor 1).
long long convertInGameToPremium(double coins);
// The sum of the cards' training prices; 0 for none.
long long getEnhancePrice(const std::vector<CardPtr>& cards);
// The random card-piece cost of the game data (0 when absent) times the card-piece discount,
// rounded up to whole gems.
long long getRandomCardPiecePrice();

}  // namespace game::pricemanager
