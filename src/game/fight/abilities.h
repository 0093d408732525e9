// What happens inside one round of the fight rules: the fixed order of the 18 ability types, the
// choice of a card's ability by its trigger, the directions that name target slots, each type's
// effect with the fight events it appends, and the cascade of reactions to damage and deaths.
//
// Every pass runs the types in their order, each first for player 1's row and then for player
// 2's, visiting slots 1 to 5. A card marked dead keeps acting and being targeted until the round's
// clean-up. Bad card data (a direction or a trigger qualifier outside the lists) goes to the
// debug logger's `err`, which ends the simulation in debug builds; elsewhere it is logged and the
// direction counts as an empty slot, the qualifier admits nothing.
//
// An ability's own player is its card's player and the opponent the other one, in the round pass
// and in the cascade alike, whatever side the trigger event names.
#pragma once

#include <memory>
#include <vector>

#include "game/fight/records.h"

namespace game::fight {

using PendingEvents = std::vector<std::shared_ptr<const TriggerEvent>>;

// The waves one round's cascade may run. Reactions that answer each other for ever (two cards
// striking back at each other on "onDamage") end there, logged, and the round goes on to its
// clean-up.
inline constexpr int maxCascadeWaves = 1000;

// Whether an ability with a round trigger acts in the round: "always", "round_eq", "round_ge",
// and "round_le" in version 2 only.
bool matchesRound(const AbilityRecord& ability, int round, RulesVersion version);

// The round pass: every type of the order against the round number. Damage and deaths add their
// trigger events to `pending`.
void runRoundPass(FightState& state, int round, PendingEvents& pending, RoundEvents& events);

// Waves until no trigger event is pending: each wave runs every type against the pending events,
// then the death sweep (`die` by the round's triggers); their trigger events make the next wave.
void runCascade(FightState& state, int round, PendingEvents& pending, RoundEvents& events);

}  // namespace game::fight
