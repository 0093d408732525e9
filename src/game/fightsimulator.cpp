/*
 * Plays a fight between two card rows to its end and returns the winner with the events and a
 * snapshot of every round played. The constructor converts the raw rows into `state_`, which
 * simulate changes in place: race bonus, reset, round pass, cascade, removal of the dead,
 * snapshot. Lasting values live in the `orig` fields and in `takenDamage`; `hp` and `attack` are
 * set anew each round. Nothing rebuilds `state_`, so a second simulate call would go on from where
 * the first one stopped.
 */
#include "game/fightsimulator.h"

#include <map>

#include "game/fight/abilities.h"
#include "game/fight/fightlog.h"
#include "qvlib/logging/logger.h"

namespace game {

namespace {

using fight::CardState;
using fight::PlayerState;
using fight::slotCount;

std::string number(double value) { return qvlib::logging::textForm(Value(value)); }

// A row earns the race bonus when exactly one race other than "Neutral" occurs in it and its
// cards outnumber the "Neutral" ones.
bool qualifiesForRaceBonus(const PlayerState& player) {
    // Three cards of one race beside two "Neutral" ones qualify; two beside two do not, nor does a
    // row with two other races, whatever their counts.
    int neutral = 0;
    std::map<std::string, int> others;
    for (int slot = 1; slot <= slotCount; ++slot) {
        const auto& card = player.cards[slot];
        if (!card || !card->race) continue;
        if (*card->race == "Neutral") {
            ++neutral;
        } else {
            ++others[*card->race];
        }
    }
    return others.size() == 1 && others.begin()->second > neutral;
}

}  // namespace

FightSimulator::FightSimulator(fight::RulesVersion version, const Value& p1Cards, double p1Hp, const Value& p2Cards,
                               double p2Hp)
    : state_(fight::buildFightState(version, fight::readCardRow(p1Cards), p1Hp, fight::readCardRow(p2Cards), p2Hp)) {
    // The check covers both rows at once: one card without a race takes the bonus from both
    // players.
    raceEligible_ = true;
    for (const PlayerState& player : state_.players) {
        for (int slot = 1; slot <= slotCount; ++slot) {
            if (player.cards[slot] && !player.cards[slot]->race) raceEligible_ = false;
        }
    }
}

FightResult FightSimulator::simulate() {
    FightResult result;
    fight::debugLine("Start Condition:");
    dump();
    // The end is tested before the round is played, so a fight that is decided at the start
    // returns no events or snapshots.
    for (int round = 1; !hasEnded(round) && round <= maxFightRounds; ++round) {
        fight::debugLine("Starting Round " + std::to_string(round));
        fight::PendingEvents pending;
        fight::RoundEvents events;
        // `snapshots` is empty only in the first round, which limits the bonus to one application
        // per call.
        if (result.snapshots.empty() && raceEligible_) applyRaceBonus(events);
        resetTemporaryChanges();
        fight::runRoundPass(state_, round, pending, events);
        fight::runCascade(state_, round, pending, events);
        // Slots are emptied only after the cascade has returned, and the snapshot follows, so a
        // card that died this round shows as 0 in it.
        removeTheDead();
        result.events.push_back(std::move(events));
        result.snapshots.push_back(snapshot());
        dump();
    }
    const double p1 = state_.player(1).remainingHp();
    const double p2 = state_.player(2).remainingHp();
    // The higher remaining hit points win even when both are below zero: -5 beats -20. Equal
    // values are a draw, also when the round limit ended the fight.
    result.winner = p1 < p2 ? 2 : p1 > p2 ? 1 : 0;
    fight::debugLine(result.winner == 0 ? "Draw!" : result.winner == 1 ? "Player 1 wins!" : "Player 2 wins!");
    return result;
}

// Ended when a player is down to 0 or below, or when no card of either row has an active attack.
bool FightSimulator::hasEnded(int round) const {
    for (const PlayerState& player : state_.players) {
        if (player.remainingHp() <= 0) return true;
    }
    for (const PlayerState& player : state_.players) {
        for (int slot = 1; slot <= slotCount; ++slot) {
            if (player.cards[slot] && hasActiveAttack(*player.cards[slot], round)) return false;
        }
    }
    return true;
}

// Only the card's first `attack` ability counts, whether or not it strikes in this round.
bool FightSimulator::hasActiveAttack(const CardState& card, int round) const {
    for (const fight::AbilityRecord& ability : card.buffs) {
        if (ability.type != "attack") continue;
        if (ability.event == "always" || ability.event == "round_ge") return true;
        // An attack set for round 3 keeps the fight going in rounds 1 to 3, since it is still to
        // come, and no longer from round 4 on. `round` is always set here because readAbility
        // rejects round triggers without it.
        if (ability.event == "round_eq") return round <= *ability.round;
        // Under version 1 this trigger never counts as active, so it cannot keep a fight going.
        if (ability.event == "round_le") return state_.version == fight::RulesVersion::v2 && round <= *ability.round;
        return false;
    }
    return false;
}

void FightSimulator::applyRaceBonus(fight::RoundEvents& events) {
    for (PlayerState& player : state_.players) {
        if (!qualifiesForRaceBonus(player)) continue;
        // Both fields are written because resetTemporaryChanges runs next and restores `hp` from
        // `origHp`; raising `hp` alone would be undone at once. 333 becomes 399.6 and is rounded
        // to 400.
        player.hp = player.origHp = fight::roundHalfUp(player.hp * 1.2);
        fight::debugLine("Race Bonus for Player" + std::to_string(player.id) + ". HP is now: " + number(player.hp));
        // The strength carries the new hit points, not the gain, and slot 0 on both ends names the
        // player itself.
        events.push_back({"race_bonus", {player.id, 0}, {player.id, 0}, player.hp, "", false, "", nullptr});
    }
}

void FightSimulator::resetTemporaryChanges() {
    for (PlayerState& player : state_.players) {
        // `takenDamage` is deliberately not among the reset fields: damage carries over from round
        // to round, while changes to `hp` and `attack` last one round.
        player.hp = player.origHp;
        for (int slot = 1; slot <= slotCount; ++slot) {
            if (!player.cards[slot]) continue;
            CardState& card = *player.cards[slot];
            card.noBuffsAllowed = false;
            card.invulnerable = false;
            card.attack = card.origAttack;
            card.hp = card.origHp;
        }
    }
}

// The dead leave their slots; a heal surplus left over from the round is dropped.
void FightSimulator::removeTheDead() {
    for (PlayerState& player : state_.players) {
        for (int slot = 1; slot <= slotCount; ++slot) {
            auto& card = player.cards[slot];
            if (card && card->died) card.reset();
            // Negative damage would leave a card above its hit points: hp 100 with -20 taken
            // counts as 120 until this sets it back to 100. Only cards are treated so, not the
            // player's own `takenDamage`.
            if (card && card->takenDamage < 0) card->takenDamage = 0;
        }
    }
}

fight::RoundSnapshot FightSimulator::snapshot() const {
    fight::RoundSnapshot snapshot;
    for (const PlayerState& player : state_.players) {
        fight::RoundSnapshot::Side& side = player.id == 1 ? snapshot.p1 : snapshot.p2;
        side.hp = player.remainingHp();
        for (int slot = 1; slot <= slotCount; ++slot) {
            side.cards[slot - 1] = player.cards[slot] ? player.cards[slot]->remainingHp() : 0;
        }
    }
    return snapshot;
}

void FightSimulator::dump() const {
    // debugLine makes the same test, but leaving here avoids building all the texts outside debug
    // builds.
    if (!qvlib::logging::DebugLogger::getInstance().isDebugBuild()) return;
    for (const PlayerState& player : state_.players) {
        fight::debugLine("Player" + std::to_string(player.id) + " HP:", player.remainingHp());
        for (int slot = 1; slot <= slotCount; ++slot) {
            const auto& card = player.cards[slot];
            const std::string place = std::string(" ").append(std::to_string(slot));
            fight::debugLine(card ? place + " HP:" + number(card->hp) + " A:" + number(card->attack) +
                                        " D:" + number(card->takenDamage)
                                  : place + " <empty>");
        }
    }
}

namespace fightsimulator {

// The rules are fixed to version 1 here, so a "round_le" attack keeps no fight going in a
// simulator made this way.
std::unique_ptr<FightSimulator> create(const Value& p1Cards, double p1Hp, const Value& p2Cards, double p2Hp) {
    return std::make_unique<FightSimulator>(fight::RulesVersion::v1, p1Cards, p1Hp, p2Cards, p2Hp);
}

}  // namespace fightsimulator

}  // namespace game
