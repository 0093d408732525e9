// Condenses the fight events of a simulation into display rounds: lasting effects (silence,
// invulnerability, zeroed attack, raised attack and hit points) become paired On and Off events
// and their repeats are dropped, one card's hits and one healer's heals merge into one event with
// lists, heals that change nothing are dropped, and reflects and death reactions stand right
// after their causes. It keeps nothing between calls.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/fight/records.h"
#include "qvlib/value.h"

namespace game {

struct DisplayTarget : fight::FightTarget {
    std::string direction;  // on a hit that went into an empty slot
};

// A fight event as shown. `to`, `strength` and `blocked` run in the same order; the record form
// writes them as lists for "attack", "heal", "raise_attackOn", "raise_hpOn" and
// "increment_attack", and as the single fields of the fight event for the other types.
struct DisplayEvent {
    std::string type;
    std::optional<fight::FightTarget> from;  // none on the Off events
    std::vector<DisplayTarget> to;
    std::vector<double> strength;
    std::vector<bool> blocked;
    std::string size;
    std::shared_ptr<const fight::TriggerEvent> event;
};

using DisplayRound = std::vector<DisplayEvent>;

Value toValue(const DisplayEvent& event);

namespace eventaggregator {

// One display round per round of `rounds` (the events `simulate` returned), in round order. The
// rows are the ones the fight started from, read for each card's `hp` and for an "attack" in its
// list under `ability`.
std::vector<DisplayRound> aggregate(std::vector<fight::RoundEvents> rounds, const Value& p1Cards, double p1Hp,
                                    const Value& p2Cards, double p2Hp);

}  // namespace eventaggregator

}  // namespace game
