// The records of the fight rules: the cards and abilities a fight starts from, the card and
// player states the simulator keeps, and the round snapshots and fight events it returns.
// Inputs arrive as Value and are converted here; the fields keep their JSON names.
//
// Rows have five slots numbered 1 to 5 from their owner's left; slot i of one row faces slot
// 6 - i of the other. Player ids are 1 (the local player) and 2.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "qvlib/value.h"

namespace game::fight {

inline constexpr int slotCount = 5;

// Every rounding of the fight rules: to the nearest whole number, halves upward, as the floor of
// x + 0.5 (399.6 gives 400, -2.5 gives -2).
double roundHalfUp(double x);

// A number, or a text that holds exactly one finite number ("10", "-100"); none otherwise.
std::optional<double> readNumber(const Value& value);

// Five slots indexed 1 to 5, each empty or holding one T.
template <typename T>
class Slots {
public:
    static bool onBoard(int slot) { return slot >= 1 && slot <= slotCount; }
    std::optional<T>& operator[](int slot) { return slots_.at(slot - 1); }
    const std::optional<T>& operator[](int slot) const { return slots_.at(slot - 1); }

private:
    std::array<std::optional<T>, slotCount> slots_;
};

// One ability of a card. `eventData` is split by the trigger it serves: the round number of the
// round triggers, the qualifier of "onDamage" and "onDeath".
struct AbilityRecord {
    std::string type;
    double strength = 0;  // read only for the types that have an amount
    std::vector<std::string> directions;
    std::string event;
    std::optional<double> round;
    std::optional<std::string> qualifier;  // "self", "opponent_cards", or none: every event
    std::optional<double> emptyReduction;
};

struct SimulatorCard {
    double hp = 0;
    double attack = 0;
    std::optional<std::string> race;
    std::vector<AbilityRecord> buffs;
    std::string name;
};

using CardRow = Slots<SimulatorCard>;

// The card record as the simulator takes it: `buffs`, or else `ability`, as the ability list;
// `directions`, or else `direction`, per ability. None, with the reason in `fault`, for a record
// the rules cannot compute with: no object, `hp` or `attack` no number, a `strength` missing on a
// type with an amount, a round trigger without its round number, any number field holding text
// without a number.
std::optional<SimulatorCard> readCard(const Value& record, std::string& fault);

// A five-slot row: a list (entry k is slot k + 1, null an empty slot) or an object keyed "1" to
// "5". A malformed card is logged and leaves its slot empty.
CardRow readCardRow(const Value& row);

struct CardState {
    int playerId = 0;
    int id = 0;  // the slot; the record's `cardId` holds the same number
    double origHp = 0;
    double hp = 0;
    double origAttack = 0;
    double attack = 0;
    double takenDamage = 0;
    std::optional<std::string> race;
    std::vector<AbilityRecord> buffs;
    std::string name;
    bool noBuffsAllowed = false;
    bool invulnerable = false;
    bool died = false;
    bool resurrected = false;

    double remainingHp() const { return hp - takenDamage; }
};

struct PlayerState {
    int id = 0;
    double origHp = 0;
    double hp = 0;
    double takenDamage = 0;
    Slots<CardState> cards;

    double remainingHp() const { return hp - takenDamage; }
};

// The rules version in force; version 2 adds the trigger "round_le".
enum class RulesVersion { v1 = 1, v2 = 2 };

struct FightState {
    RulesVersion version = RulesVersion::v1;
    std::array<PlayerState, 2> players;

    PlayerState& player(int id) { return players.at(id - 1); }
    PlayerState& opponentOf(int id) { return players.at(2 - id); }
    // The card in that player's slot, or null.
    CardState* card(int pid, int slot);
};

// Builds both player states from the rows and the starting hit points.
FightState buildFightState(RulesVersion version, const CardRow& p1Cards, double p1Hp, const CardRow& p2Cards,
                           double p2Hp);

// A card as player id and slot, or a player alone (`id` 0).
struct FightTarget {
    int pid = 0;
    int id = 0;

    bool isPlayer() const { return id == 0; }
    friend bool operator==(const FightTarget&, const FightTarget&) = default;
};

// What damage ("onDamage") or a death ("onDeath") raises for the reactions of the cascade.
struct TriggerEvent {
    std::string type;
    FightTarget from;  // the damaging card, or the dead card
    FightTarget to;    // the damaged card, or the dead card
    int player = 0;    // onDamage: the side handed to the damaging effect as its own
    int opponent = 0;
    double value = 0;  // onDamage: the damage dealt
};

struct FightEvent {
    std::string type;
    FightTarget from;
    FightTarget to;
    std::optional<double> strength;
    std::string size;  // "" when absent
    bool blocked = false;
    std::string direction;  // "" when absent
    std::shared_ptr<const TriggerEvent> event;
};

using RoundEvents = std::vector<FightEvent>;

struct RoundSnapshot {
    struct Side {
        std::array<double, slotCount> cards{};  // slot 1 to 5; 0 for an empty slot
        double hp = 0;
    };
    Side p1;
    Side p2;
};

Value toValue(const FightTarget& target);
Value toValue(const TriggerEvent& event);
Value toValue(const FightEvent& event);
// A fight event from its record; fields that are absent or of another type read as absent.
FightEvent readFightEvent(const Value& record);

}  // namespace game::fight
