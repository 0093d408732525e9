/*
 * Turns loosely typed JSON values into the typed records a fight runs on, builds both player
 * states from them, and converts fight events to and from JSON. A row goes through readCardRow,
 * readCard and readAbility; a fault found on the way comes back as an empty optional with its
 * reason in `fault`, and readCardRow logs it and leaves that slot empty. buildFightState then
 * copies the accepted cards into fresh states, so the input rows stay unchanged.
 */
#include "game/fight/records.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <set>

#include "qvlib/logging/logger.h"
#include "qvlib/valuefields.h"

namespace game::fight {

namespace {

using qvlib::member;

// The types whose effect reads `strength`.
const std::set<std::string, std::less<>> amountTypes = {"raise_attack",
                                                        "raise_hp",
                                                        "raise_player_hp",
                                                        "increment_attack",
                                                        "deal_damage_to_all_opponent_cards",
                                                        "self_damage",
                                                        "heal",
                                                        "heal_player",
                                                        "deal_damage_to_opponent_player",
                                                        "deal_damage_to_player"};

// For these triggers readAbility rejects a card without a round number, so later code may
// dereference `round` without a test.
const std::set<std::string, std::less<>> roundTriggers = {"round_eq", "round_ge", "round_le"};

// Leading white space is skipped by strtod, trailing blanks and tabs by the loop. "12 " passes,
// "12a" stops at the `a` and fails the last test, and an empty text fails because nothing was
// consumed.
bool isTextNumber(const std::string& text, double& out) {
    const char* begin = text.c_str();
    char* end = nullptr;
    // strtod sets errno on a range error but never clears it; a stale ERANGE would reject a good
    // number.
    errno = 0;
    out = std::strtod(begin, &end);
    // "1e999" is caught through ERANGE, while "inf" and "nan" parse without an error and need the
    // isfinite test.
    if (end == begin || errno == ERANGE || !std::isfinite(out)) return false;
    while (*end == ' ' || *end == '\t') ++end;
    return *end == '\0';
}

// The number field `key`, when present; false for one that holds no number.
bool readOptionalNumber(const Value& record, const char* key, std::optional<double>& out, std::string& fault) {
    const Value& field = member(record, key);
    // Null counts as success with `out` untouched, so the caller must test the optional itself
    // before using it.
    if (field.is_null()) return true;
    out = readNumber(field);
    if (!out) fault = std::string("`") + key + "` holds no number";
    return out.has_value();
}

std::vector<std::string> readDirections(const Value& record) {
    const Value& own = member(record, "directions");
    // Only a null `directions` falls back to `direction`; an empty list is taken as it is. A value
    // that is no list gives no directions and no fault.
    const Value& list = own.is_null() ? member(record, "direction") : own;
    std::vector<std::string> directions;
    if (!list.is_array()) return directions;
    for (const Value& entry : list) directions.push_back(qvlib::logging::textForm(entry));
    return directions;
}

std::optional<AbilityRecord> readAbility(const Value& record, std::string& fault) {
    AbilityRecord ability;
    ability.type = qvlib::stringField(record, "type");
    ability.event = qvlib::stringField(record, "event");
    ability.directions = readDirections(record);

    std::optional<double> strength;
    if (!readOptionalNumber(record, "strength", strength, fault)) return std::nullopt;
    // Types outside the set keep strength 0 even when the record holds a number, yet a malformed
    // `strength` has already rejected them above.
    if (amountTypes.count(ability.type) != 0) {
        if (!strength) {
            fault = "`" + ability.type + "` has no `strength`";
            return std::nullopt;
        }
        ability.strength = *strength;
    }
    if (!readOptionalNumber(record, "emptyReduction", ability.emptyReduction, fault)) return std::nullopt;

    const Value& eventData = member(record, "eventData");
    // `eventData` has two meanings, chosen by the trigger: with "round_eq" and the value "3" it
    // becomes round 3, with an event outside the set its text form becomes the qualifier.
    if (roundTriggers.count(ability.event) != 0) {
        ability.round = readNumber(eventData);
        if (!ability.round) {
            fault = "`" + ability.event + "` has no round number";
            return std::nullopt;
        }
    } else if (!eventData.is_null()) {
        ability.qualifier = qvlib::logging::textForm(eventData);
    }
    return ability;
}

// A missing `id` reads as 0, which FightTarget takes as the player itself.
FightTarget readTarget(const Value& record) {
    return {static_cast<int>(qvlib::numberOr(member(record, "pid"), 0)),
            static_cast<int>(qvlib::numberOr(member(record, "id"), 0))};
}

}  // namespace

double roundHalfUp(double x) { return std::floor(x + 0.5); }

std::optional<double> readNumber(const Value& value) {
    if (value.is_number()) return value.get<double>();
    double number = 0;
    if (value.is_string() && isTextNumber(value.get<std::string>(), number)) return number;
    return std::nullopt;
}

std::optional<SimulatorCard> readCard(const Value& record, std::string& fault) {
    if (!record.is_object()) {
        fault = "not a record";
        return std::nullopt;
    }
    SimulatorCard card;
    // Each key is paired with the field it fills, so both numbers share one check; a text such as
    // "250" is accepted too.
    for (const auto& [key, target] : {std::pair{"hp", &card.hp}, std::pair{"attack", &card.attack}}) {
        const std::optional<double> number = readNumber(member(record, key));
        if (!number) {
            fault = std::string("`") + key + "` is no number";
            return std::nullopt;
        }
        *target = *number;
    }
    // A race that is no text stays unset, and a single card without a race switches off the race
    // bonus for the whole fight in FightSimulator.
    if (const Value& race = member(record, "race"); race.is_string()) card.race = race.get<std::string>();
    card.name = qvlib::stringField(record, "name");

    const Value& buffs = member(record, "buffs");
    const Value& list = buffs.is_null() ? member(record, "ability") : buffs;
    if (list.is_array()) {
        for (const Value& entry : list) {
            // One faulty ability rejects the whole card, and `fault` already holds the reason from
            // readAbility.
            std::optional<AbilityRecord> ability = readAbility(entry, fault);
            if (!ability) return std::nullopt;
            card.buffs.push_back(std::move(*ability));
        }
    }
    return card;
}

CardRow readCardRow(const Value& row) {
    CardRow cards;
    for (int slot = 1; slot <= slotCount; ++slot) {
        // A list shorter than five gives null for the slots it lacks, and entries after the fifth
        // are not read. The expression yields a temporary Value, which the reference keeps alive
        // to the end of the loop body.
        const Value& record = row.is_array() ? (static_cast<std::size_t>(slot) <= row.size() ? row[slot - 1] : Value())
                                             : member(row, std::to_string(slot));
        if (record.is_null()) continue;
        std::string fault;
        cards[slot] = readCard(record, fault);
        if (!cards[slot]) {
            qvlib::logging::getLogger("FIGHT").warn("The card in slot", slot, "is left out of the fight:", fault);
        }
    }
    return cards;
}

FightState buildFightState(RulesVersion version, const CardRow& p1Cards, double p1Hp, const CardRow& p2Cards,
                           double p2Hp) {
    FightState state;
    state.version = version;
    // The rows are held by pointer to avoid copying them; entry `id` - 1 belongs to player `id`.
    const std::array<std::pair<const CardRow*, double>, 2> inputs = {{{&p1Cards, p1Hp}, {&p2Cards, p2Hp}}};
    for (int id = 1; id <= 2; ++id) {
        PlayerState& player = state.player(id);
        const auto& [row, hp] = inputs[id - 1];
        player.id = id;
        // The original and current values start equal. The simulator restores the current ones
        // from the originals every round, so a lasting change has to go into the `orig` fields.
        player.origHp = player.hp = hp;
        for (int slot = 1; slot <= slotCount; ++slot) {
            const std::optional<SimulatorCard>& input = (*row)[slot];
            if (!input) continue;
            CardState card;
            card.playerId = id;
            card.id = slot;
            card.origHp = card.hp = input->hp;
            card.origAttack = card.attack = input->attack;
            card.race = input->race;
            card.buffs = input->buffs;
            card.name = input->name;
            player.cards[slot] = std::move(card);
        }
    }
    return state;
}

CardState* FightState::card(int pid, int slot) {
    // The ids are checked before any indexing, because `at` in player() and in Slots throws on a
    // bad index. Slot 0, a player target, therefore gives null.
    if ((pid != 1 && pid != 2) || !Slots<CardState>::onBoard(slot)) return nullptr;
    std::optional<CardState>& card = player(pid).cards[slot];
    return card ? &*card : nullptr;
}

Value toValue(const FightTarget& target) {
    Value record = {{"pid", target.pid}};
    // A player target is written without `id`, and readTarget turns the missing key back into 0,
    // so a target survives the round trip.
    if (!target.isPlayer()) record["id"] = target.id;
    return record;
}

Value toValue(const TriggerEvent& event) {
    Value record = {{"type", event.type}, {"from", toValue(event.from)}, {"to", toValue(event.to)}};
    if (event.type == "onDamage") {
        record["player"] = event.player;
        record["opponent"] = event.opponent;
        record["value"] = event.value;
    }
    return record;
}

Value toValue(const FightEvent& event) {
    Value record = {{"type", event.type}, {"from", toValue(event.from)}, {"to", toValue(event.to)}};
    // Presence is tested, not the value: a strength of 0 is still written, while an unset one
    // leaves no key.
    if (event.strength) record["strength"] = *event.strength;
    if (!event.size.empty()) record["size"] = event.size;
    if (event.blocked) record["blocked"] = true;
    if (!event.direction.empty()) record["direction"] = event.direction;
    if (event.event) record["event"] = toValue(*event.event);
    return record;
}

FightEvent readFightEvent(const Value& record) {
    FightEvent event;
    event.type = qvlib::stringField(record, "type");
    event.from = readTarget(member(record, "from"));
    event.to = readTarget(member(record, "to"));
    event.strength = qvlib::numberField(record, "strength");
    event.size = qvlib::stringField(record, "size");
    event.blocked = member(record, "blocked") == true;
    event.direction = qvlib::stringField(record, "direction");
    if (const Value& trigger = member(record, "event"); trigger.is_object()) {
        // The trigger is filled while still mutable and then stored as a pointer to const, so
        // copies of the event share one trigger that they cannot change.
        auto cause = std::make_shared<TriggerEvent>();
        cause->type = qvlib::stringField(trigger, "type");
        cause->from = readTarget(member(trigger, "from"));
        cause->to = readTarget(member(trigger, "to"));
        cause->player = static_cast<int>(qvlib::numberOr(member(trigger, "player"), 0));
        cause->opponent = static_cast<int>(qvlib::numberOr(member(trigger, "opponent"), 0));
        cause->value = qvlib::numberOr(member(trigger, "value"), 0);
        event.event = std::move(cause);
    }
    return event;
}

}  // namespace game::fight
