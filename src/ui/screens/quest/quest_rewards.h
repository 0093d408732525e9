// What the quest screen needs to know about a reward drawn by a kill before it reveals it: the
// marks the reveal and the crediting read, and the card a kept card reward becomes at once.
#pragma once

#include "qvlib/value.h"

namespace ui::screens::quest {

// A copy of the reward with its marks: `isCard` (its type names a card); for card types
// `isNewCard` (the player does not know the template) and `autosell` (the card pool is full);
// for a "Card" that is kept, the card is created in the local card list now and its temporary id
// kept as `tmpId`; for a "Cardpiece", `mergable` (the pieces held plus this one complete it).
Value markReward(const Value& reward);

// The reward's card template (`card`, else `card_template_id`).
Value rewardTemplate(const Value& reward);

// A kept card (a "Card" that is not sold at once) was already created when it was drawn.
bool isKeptCard(const Value& marked);

}  // namespace ui::screens::quest
