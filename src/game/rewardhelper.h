// Pure functions over reward records: the id that counts draws of a reward in a quest run, the
// weighted draw of a quest reward with the backend's random numbers, and the card or thumbnail
// that shows a reward.
#pragma once

#include <optional>
#include <string>

#include "game/deck.h"
#include "qvlib/value.h"

namespace game::rewardhelper {

// "Money.100", "Card.orc", ...; "" for a type that is not counted.
std::string getRewardId(const Value& reward);

// Draws one of `rewards` with `dice` (0..1): the first eligible entry (fewer draws in `counts`
// than its `maxDraw`) whose running share of the total `chance` reaches the dice. The result is
// a copy with `baseAmount` set to the listed amount; a Money reward's `amount` is multiplied by
// `goldModifier` and rounded up. Null when nothing is drawn. The list itself is not changed.
Value chooseReward(const Value& rewards, const Value& counts, double dice, double goldModifier);
// The same with the gold modifier of the running promotions.
Value chooseReward(const Value& rewards, const Value& counts, double dice);

// The card picture of a Money, Gems, ManaPotion or StaminaPotion reward; none for other types.
std::optional<std::string> getRewardCardImage(const Value& reward);
// The card that shows a reward; null for a type without one.
CardPtr getCardDataFromReward(const Value& reward);
// The thumbnail of a reward; "" for a type without one.
std::string getImageFromReward(const Value& reward);

// True for "Card", "Cardpiece" and "CardpoolSlot".
bool isCardType(const Value& reward);

}  // namespace game::rewardhelper
