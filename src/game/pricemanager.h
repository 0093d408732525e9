// Prices that combine the game data with the player's state: coins converted to gems, the
// training price of sacrificed cards, the price of a random card piece and of a potion.
#pragma once

#include <optional>
#include <string>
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
// The cheapest shop item of that type: its `cost.amount` times the potion discount, rounded up;
// none when the game data sells no such item.
std::optional<long long> getPotionPrice(const std::string& itemType);

}  // namespace game::pricemanager
