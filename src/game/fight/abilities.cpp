/*
 * Plays one round from a table: each ability type is an entry with a function that changes the
 * fight state and appends fight events. `runType` walks a player's row, `choose` picks one ability
 * per occasion, and `act` turns its directions into aims and calls the function with an `Action`.
 * Damage only adds to `takenDamage`, which is compared with `hp` in `die` alone, so the blows of
 * both sides count before a card falls. Hits on cards and deaths leave trigger events in the
 * pending list, so the round pass must run before the cascade, with the same list.
 */
#include "game/fight/abilities.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "game/fight/fightlog.h"
#include "qvlib/logging/logger.h"

namespace game::fight {

namespace {

FightTarget refOf(const CardState& card) { return {card.playerId, card.id}; }
// Slots start at 1, so the id 0 can stand for the player.
FightTarget refOf(const PlayerState& player) { return {player.id, 0}; }

std::string label(const FightTarget& target) {
    return target.isPlayer() ? std::to_string(target.pid)
                             : std::to_string(target.pid) + ":" + std::to_string(target.id);
}

// Where a direction points from the acting card: off the board, at a card, or at an empty slot.
struct Aim {
    enum Kind { none, offBoard, card, emptySlot };
    Kind kind = none;
    CardState* target = nullptr;
    std::string direction;
};

// The rows face each other mirrored: slot 1 stands opposite slot 5, slot 2 opposite 4. From slot
// 2, "front" is 6 - 2 = 4, "frontLeft" is 5 and "frontRight" is 3. From slot 1, "left" gives 0 and
// "frontLeft" gives 6, both off the board. The distinction from an empty slot matters because
// `act` skips the former, while an attack on the latter hits the player.
Aim resolve(FightState& state, const CardState& self, const std::string& direction) {
    const int i = self.id;
    const int own = self.playerId;
    const int opponent = 3 - own;
    int pid = own;
    int slot = 0;
    if (direction == "left") {
        slot = i - 1;
    } else if (direction == "right") {
        slot = i + 1;
    } else if (direction == "self") {
        slot = i;
    } else if (direction == "front") {
        pid = opponent;
        slot = 6 - i;
    } else if (direction == "frontLeft") {
        pid = opponent;
        slot = 7 - i;
    } else if (direction == "frontRight") {
        pid = opponent;
        slot = 5 - i;
    } else {
        reportBadData("unknown direction", direction);
        return {Aim::emptySlot, nullptr, direction};
    }
    if (!Slots<CardState>::onBoard(slot)) return {Aim::offBoard, nullptr, direction};
    CardState* target = state.card(pid, slot);
    return {target ? Aim::card : Aim::emptySlot, target, direction};
}

// One application of a chosen ability: the acting card S, its own player P and the opponent O,
// the trigger event E (none in the round pass) and the aim of one direction.
struct Action {
    FightState& state;
    CardState& self;
    const AbilityRecord& ability;
    const std::shared_ptr<const TriggerEvent>& cause;
    const Aim& aim;
    PlayerState& own;
    PlayerState& opponent;
    PendingEvents& pending;
    RoundEvents& events;

    double strength() const { return ability.strength; }
    // The amount shared by the directions, off-board and empty ones counted.
    double split(double amount) const { return roundHalfUp(amount / static_cast<double>(ability.directions.size())); }

    // The returned reference points into `events` and holds only until the next event is appended,
    // so callers fill in `size`, `blocked` or `direction` at once.
    FightEvent& emit(const char* type, FightTarget to, std::optional<double> amount = {}) {
        return emitFrom(refOf(self), type, to, amount);
    }
    FightEvent& emitFrom(FightTarget from, const char* type, FightTarget to, std::optional<double> amount) {
        if (amount) {
            debugLine(type, label(from), "->", label(to), *amount);
        } else {
            debugLine(type, label(from), "->", label(to));
        }
        events.push_back({type, from, to, amount, "", false, "", cause});
        return events.back();
    }
    // Called only for damage that counted. Blocked hits, hits on players, self damage and
    // reflected damage raise no trigger event, so no ability can answer them.
    void damaged(const CardState& target, double value) {
        pending.push_back(std::make_shared<TriggerEvent>(
            TriggerEvent{"onDamage", refOf(self), refOf(target), own.id, opponent.id, value}));
    }
};

// The flag takes effect in `act`, when the silenced card next tries to use a type that silence
// stops.
void noBuff(Action& a) {
    if (!a.aim.target) return;
    a.aim.target->noBuffsAllowed = true;
    a.emit("no_buff", refOf(*a.aim.target));
}

void raiseAttack(Action& a) {
    if (!a.aim.target) return;
    const double amount = a.split(a.strength());
    // The attack stops at 0 but the event keeps the full amount: attack 2 with an amount of -5
    // ends at 0 and reports -5.
    a.aim.target->attack = std::max(0.0, a.aim.target->attack + amount);
    a.emit("raise_attack", refOf(*a.aim.target), amount);
}

void raiseHp(Action& a) {
    if (!a.aim.target) return;
    const double amount = a.split(a.strength());
    a.aim.target->hp = std::max(0.0, a.aim.target->hp + amount);
    a.emit("raise_hp", refOf(*a.aim.target), amount);
}

void raisePlayerHp(Action& a) {
    a.own.hp = std::max(0.0, a.own.hp + a.strength());
    a.emit("raise_player_hp", refOf(a.own), a.strength());
}

// Changes `origAttack` along with `attack`, and gives each direction the full strength: with
// strength 4 and two directions both cards gain 4, where `raiseAttack` would give them 2 each.
void incrementAttack(Action& a) {
    if (!a.aim.target) return;
    a.aim.target->origAttack = std::max(0.0, a.aim.target->origAttack + a.strength());
    a.aim.target->attack += a.strength();
    a.emit("increment_attack", refOf(*a.aim.target), a.strength());
}

void invulnerable(Action& a) {
    if (!a.aim.target) return;
    a.aim.target->invulnerable = true;
    a.emit("invulnerable", refOf(*a.aim.target));
}

void noDamage(Action& a) {
    if (!a.aim.target) return;
    // Wipes out raises made earlier in the same pass, because the raising types stand before this
    // one in the order.
    a.aim.target->attack = 0;
    a.emit("no_damage", refOf(*a.aim.target));
}

void attack(Action& a) {
    const double cardAmount = a.split(a.self.attack);
    if (CardState* target = a.aim.target) {
        if (!target->invulnerable) {
            target->takenDamage += cardAmount;
            a.damaged(*target, cardAmount);
        }
        FightEvent& event = a.emit("attack", refOf(*target), cardAmount);
        event.size = "medium";
        // A blocked hit is still reported with its amount, though it changed nothing.
        event.blocked = target->invulnerable;
        return;
    }
    // An empty slot: the strike goes on to the opponent player, changed by `emptyReduction`.
    const std::optional<double>& reduction = a.ability.emptyReduction;
    // The reduction comes off before the split. With attack 7 and one direction, a reduction of 2
    // deals 5 and is shown "small", while -3 deals 10 and is shown "large".
    const double amount = reduction ? a.split(a.self.attack - *reduction) : cardAmount;
    a.opponent.takenDamage += amount;
    FightEvent& event = a.emit("attack", refOf(a.opponent), amount);
    event.size = !reduction || *reduction == 0 ? "medium" : *reduction < 0 ? "large" : "small";
    event.direction = a.aim.direction;
}

// Answers damage that the acting card took itself.
void reflectDamage(Action& a) {
    const TriggerEvent* cause = a.cause.get();
    if (!cause || cause->type != "onDamage" || cause->to != refOf(a.self)) return;
    CardState* damager = a.state.card(cause->from.pid, cause->from.id);
    if (!damager) return;
    if (!damager->invulnerable) damager->takenDamage += cause->value;
    a.emitFrom(cause->to, "reflect", cause->from, cause->value).blocked = damager->invulnerable;
}

// Answers any damage its qualifier admits, on the side that dealt it.
void reflectDamageToPlayer(Action& a) {
    const TriggerEvent* cause = a.cause.get();
    if (!cause || cause->type != "onDamage") return;
    // `cause->player` is the side whose card dealt the damage, which may be this card's own
    // player.
    PlayerState& damager = a.state.player(cause->player);
    damager.takenDamage += cause->value;
    a.emitFrom(cause->to, "reflect", refOf(damager), cause->value);
}

void dealDamageToAllOpponentCards(Action& a) {
    for (int slot = 1; slot <= slotCount; ++slot) {
        CardState* target = a.state.card(a.opponent.id, slot);
        if (!target) continue;
        if (!target->invulnerable) {
            target->takenDamage += a.strength();
            a.damaged(*target, a.strength());
        }
        // Every card takes the full strength, and each unblocked hit raises its own trigger event.
        a.emit("attack", refOf(*target), a.strength()).blocked = target->invulnerable;
    }
}

void selfDamage(Action& a) {
    a.self.takenDamage += a.strength();
    a.emit("attack", refOf(a.self), a.strength());
}

// May take the damage below 0: the surplus absorbs later damage of the round.
void heal(Action& a) {
    if (!a.aim.target || a.aim.target->died) return;
    const double amount = a.split(a.strength());
    a.aim.target->takenDamage -= amount;
    a.emit("heal", refOf(*a.aim.target), amount);
}

void healPlayer(Action& a) {
    // Unlike a card's, a player's damage stops at 0, so no surplus is kept; the event still
    // reports the full strength.
    a.own.takenDamage = std::max(0.0, a.own.takenDamage - a.strength());
    a.emit("heal_player", refOf(a.own), a.strength());
}

void die(Action& a) {
    CardState* target = a.aim.target;
    // The `died` test makes one death raise one "onDeath", however often the type runs in the
    // round. Damage equal to the hit points is enough to kill.
    if (!target || target->died || target->takenDamage < target->hp) return;
    target->died = true;
    a.pending.push_back(std::make_shared<TriggerEvent>(TriggerEvent{"onDeath", refOf(*target), refOf(*target)}));
    a.events.push_back({"died", refOf(*target), refOf(*target), std::nullopt, "", false, "", nullptr});
    debugLine("died", label(refOf(*target)));
}

void resurrect(Action& a) {
    // Works once per card. Clearing both the damage and the mark is needed: with the damage left,
    // the death sweep at the end of the wave would mark the card again. After that a new death is
    // final, since `resurrected` stays set here.
    if (a.self.resurrected) return;
    a.self.takenDamage = 0;
    a.self.died = false;
    a.self.resurrected = true;
    a.emit("resurrect", refOf(a.self));
}

void dealDamageToOpponentPlayer(Action& a) {
    a.opponent.takenDamage += a.strength();
    a.emit("attack", refOf(a.opponent), a.strength());
}

void dealDamageToPlayer(Action& a) {
    a.own.takenDamage += a.strength();
    a.emit("attack", refOf(a.own), a.strength());
}

// `splitsAmount` must be true for a type whose function calls `split`, or an empty direction list
// would divide by zero. `stoppedBySilence` is read for the acting card, not its target.
struct AbilityType {
    std::string_view name;
    bool stoppedBySilence;
    bool splitsAmount;
    void (*apply)(Action&);
};

// The order is a rule of the fight. Silence comes first so that it stops other types in the same
// pass, and since it is not stopped itself, two cards can silence each other. Raises precede the
// attack that uses them, and healing precedes death.
constexpr std::array<AbilityType, 18> abilityOrder = {{
    {"no_buff", false, false, noBuff},
    {"raise_attack", true, true, raiseAttack},
    {"raise_hp", true, true, raiseHp},
    {"raise_player_hp", true, false, raisePlayerHp},
    {"increment_attack", true, false, incrementAttack},
    {"invulnerable", true, false, invulnerable},
    {"no_damage", true, false, noDamage},
    {"attack", false, true, attack},
    {"reflect_damage", true, false, reflectDamage},
    {"reflect_damage_to_player", true, false, reflectDamageToPlayer},
    {"deal_damage_to_all_opponent_cards", true, false, dealDamageToAllOpponentCards},
    {"self_damage", true, false, selfDamage},
    {"heal", true, true, heal},
    {"heal_player", true, false, healPlayer},
    {"die", false, false, die},
    {"resurrect", true, false, resurrect},
    {"deal_damage_to_opponent_player", true, false, dealDamageToOpponentPlayer},
    {"deal_damage_to_player", true, false, dealDamageToPlayer},
}};

// The index is the place of "die" in the table and must follow it when entries are added or moved
// before it.
const AbilityType& dieType() { return abilityOrder[14]; }

// "self" admits events that hit this card, and "opponent_cards" those that hit a card of the other
// player, whoever caused them. Without a qualifier the event type alone decides.
bool admits(const AbilityRecord& ability, const CardState& card, const TriggerEvent& event) {
    if (ability.event != event.type) return false;
    if (!ability.qualifier) return true;
    if (*ability.qualifier == "self") return event.to == refOf(card);
    if (*ability.qualifier == "opponent_cards") return event.to.pid != card.playerId;
    reportBadData("unknown event param:", event.type + " " + *ability.qualifier);
    return false;
}

// The occasion an ability is chosen for: the round alone, or one pending trigger event.
struct Occasion {
    int round;
    const TriggerEvent* trigger;
};

const AbilityRecord* choose(const CardState& card, std::string_view type, const Occasion& occasion,
                            RulesVersion version) {
    // The first match in the card's list wins and later ones of the same type are ignored for this
    // occasion. With "round_ge" 2 listed before "round_ge" 4, the first is used in round 5 too.
    for (const AbilityRecord& ability : card.buffs) {
        if (ability.type != type) continue;
        if (occasion.trigger ? admits(ability, card, *occasion.trigger)
                             : matchesRound(ability, occasion.round, version)) {
            return &ability;
        }
    }
    return nullptr;
}

void act(const AbilityType& type, FightState& state, CardState& self, const AbilityRecord& ability,
         const std::shared_ptr<const TriggerEvent>& cause, PendingEvents& pending, RoundEvents& events) {
    if (type.stoppedBySilence && self.noBuffsAllowed) return;
    PlayerState& own = state.player(self.playerId);
    PlayerState& opponent = state.opponentOf(self.playerId);
    if (ability.directions.empty()) {
        if (type.splitsAmount) {
            qvlib::logging::getLogger("FIGHT").warn("The", type.name, "of card", label(refOf(self)),
                                                    "names no direction and does nothing");
            return;
        }
        const Aim none;
        Action action{state, self, ability, cause, none, own, opponent, pending, events};
        type.apply(action);
        return;
    }
    // An effect that does not look at the aim, such as `healPlayer`, runs once for each direction
    // on the board, and once when the list is empty.
    for (const std::string& direction : ability.directions) {
        const Aim aim = resolve(state, self, direction);
        if (aim.kind == Aim::offBoard) continue;
        Action action{state, self, ability, cause, aim, own, opponent, pending, events};
        type.apply(action);
    }
}

// One type for one player's row, against the round or against each of `triggers`.
void runType(const AbilityType& type, FightState& state, int playerId, int round, const PendingEvents* triggers,
             PendingEvents& raised, RoundEvents& events) {
    static const std::shared_ptr<const TriggerEvent> noCause;
    for (int slot = 1; slot <= slotCount; ++slot) {
        CardState* card = state.card(playerId, slot);
        if (!card) continue;
        if (!triggers) {
            if (const AbilityRecord* ability = choose(*card, type.name, {round, nullptr}, state.version)) {
                act(type, state, *card, *ability, noCause, raised, events);
            }
            continue;
        }
        // Each trigger event is a separate occasion, so a card hit twice can answer twice, with a
        // different ability each time. New events go to `raised`, because adding to the list being
        // walked would invalidate the loop.
        for (const auto& trigger : *triggers) {
            if (const AbilityRecord* ability = choose(*card, type.name, {round, trigger.get()}, state.version)) {
                act(type, state, *card, *ability, trigger, raised, events);
            }
        }
    }
}

}  // namespace

// Names such as "onDamage" match nothing here, which keeps reacting abilities out of the round
// pass; in turn `admits` keeps the round abilities out of the reactions to trigger events.
bool matchesRound(const AbilityRecord& ability, int round, RulesVersion version) {
    if (ability.event == "always") return true;
    if (!ability.round) return false;
    if (ability.event == "round_eq") return round == *ability.round;
    if (ability.event == "round_ge") return round >= *ability.round;
    if (ability.event == "round_le") return version == RulesVersion::v2 && round <= *ability.round;
    return false;
}

void runRoundPass(FightState& state, int round, PendingEvents& pending, RoundEvents& events) {
    for (const AbilityType& type : abilityOrder) {
        for (int playerId = 1; playerId <= 2; ++playerId)
            runType(type, state, playerId, round, nullptr, pending, events);
    }
}

void runCascade(FightState& state, int round, PendingEvents& pending, RoundEvents& events) {
    for (int wave = 1; !pending.empty(); ++wave) {
        if (wave > maxCascadeWaves) {
            qvlib::logging::getLogger("FIGHT").warn("The reactions of round", round, "did not settle in",
                                                    maxCascadeWaves, "waves; the rest of them are dropped");
            // Reached with events still pending after the last allowed wave. The list is emptied
            // so that nothing leaks out to the caller.
            pending.clear();
            return;
        }
        debugLine("doing eventloop");
        PendingEvents raised;
        for (const AbilityType& type : abilityOrder) {
            for (int playerId = 1; playerId <= 2; ++playerId) {
                runType(type, state, playerId, round, &pending, raised, events);
            }
        }
        for (int playerId = 1; playerId <= 2; ++playerId) {
            // Passing no triggers makes round abilities count, so a card whose `die` is set to
            // "always" is checked here. This catches deaths from damage that raises no event, such
            // as a reflection, and puts their "onDeath" into the next wave.
            runType(dieType(), state, playerId, round, nullptr, raised, events);
        }
        // The answered events leave the list here, but fight events that name one as their cause
        // share its ownership and keep it alive.
        pending = std::move(raised);
    }
}

}  // namespace game::fight
