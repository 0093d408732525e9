// The client's statement of the fight rules, version 1: two rows of up to five cards and the
// players' hit points are fought round by round, at most 20 rounds, and the fight gives its
// winner, a snapshot of every hit point after each round and each round's fight events.
//
//   auto fight = game::fightsimulator::create(p1Cards, 100, p2Cards, 100);
//   const game::FightResult result = fight->simulate();
//
// The rows are five-slot lists of card records (game/fight/records.h says which forms are read).
// Nothing here counts: the backend computes every fight that does; the self-tests compare these
// results with the expected ones. In debug builds bad card data ends `simulate` with the debug
// logger's error (qvlib::logging::LoggerError).
#pragma once

#include <memory>
#include <vector>

#include "game/fight/records.h"
#include "qvlib/value.h"

namespace game {

inline constexpr int maxFightRounds = 20;

struct FightResult {
    int winner = 0;  // 1 or 2; 0 for a draw
    std::vector<fight::RoundSnapshot> snapshots;
    std::vector<fight::RoundEvents> events;
};

class FightSimulator {
public:
    FightSimulator(fight::RulesVersion version, const Value& p1Cards, double p1Hp, const Value& p2Cards, double p2Hp);

    // Plays the fight; one call per object (a second one would go on from the states the first
    // left, at round 1).
    FightResult simulate();

private:
    bool hasEnded(int round) const;
    bool hasActiveAttack(const fight::CardState& card, int round) const;
    void applyRaceBonus(fight::RoundEvents& events);
    void resetTemporaryChanges();
    void removeTheDead();
    fight::RoundSnapshot snapshot() const;
    void dump() const;

    fight::FightState state_;
    bool raceEligible_ = false;
};

namespace fightsimulator {

std::unique_ptr<FightSimulator> create(const Value& p1Cards, double p1Hp, const Value& p2Cards, double p2Hp);

}  // namespace fightsimulator

}  // namespace game
