/*
 * Turns the raw fight events of each round into the list of events to display. Every round is
 * first arranged on its own: buffs, then actions, then triggered reactions, with reflects and
 * death reactions moved behind their causes. One tracker then walks the rounds in order, carrying
 * hit points and running effects from one to the next. Heals and raises are merged only after
 * that, because the tracker reads just the first target of everything except attacks.
 */
#include "game/eventaggregator.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string_view>
#include <tuple>

#include "game/fight/fightlog.h"
#include "qvlib/logging/logger.h"
#include "qvlib/valuefields.h"

namespace game {

namespace {

using fight::FightTarget;

// The position is the sort rank, and membership is what makes an event a buff in arrange. A type
// in neither list lands among the actions, behind the known ones.
constexpr std::array<std::string_view, 8> buffOrder = {"race_bonus",   "no_buff",         "raise_attack",
                                                       "raise_hp",     "raise_player_hp", "increment_attack",
                                                       "invulnerable", "no_damage"};
constexpr std::array<std::string_view, 6> actionOrder = {"attack",      "reflect", "heal",
                                                         "heal_player", "died",    "resurrect"};

template <std::size_t N>
std::optional<std::size_t> placeIn(const std::array<std::string_view, N>& order, const std::string& type) {
    const auto it = std::find(order.begin(), order.end(), type);
    return it == order.end() ? std::nullopt : std::optional(static_cast<std::size_t>(it - order.begin()));
}

// The effects on a card that the tracking follows.
const std::set<std::string, std::less<>> cardEffects = {"reflect",  "heal",    "invulnerable", "raise_attack",
                                                        "raise_hp", "no_buff", "no_damage"};

// Types written with lists of targets and strengths. Every type that gets merged must be here, or
// toValue would write just the first of its targets.
bool isListed(const std::string& type) {
    return type == "attack" || type == "heal" || type == "raise_attackOn" || type == "raise_hpOn" ||
           type == "increment_attack";
}

DisplayEvent toDisplay(const fight::FightEvent& event) {
    DisplayEvent shown{event.type, event.from, {{event.to, event.direction}}, {}, {event.blocked},
                       event.size, event.event};
    // Without a strength the list stays empty, which keeps a missing strength distinct from 0.
    if (event.strength) shown.strength.push_back(*event.strength);
    return shown;
}

// Appends the later event's targets, strengths and blocked flags to the earlier one's.
void absorb(DisplayEvent& earlier, const DisplayEvent& later) {
    // The three lists run in parallel: entry k of each belongs to target k, and the tracker relies
    // on that when it applies attacks. It holds as long as every merged event brings a strength.
    earlier.to.insert(earlier.to.end(), later.to.begin(), later.to.end());
    earlier.strength.insert(earlier.strength.end(), later.strength.begin(), later.strength.end());
    earlier.blocked.insert(earlier.blocked.end(), later.blocked.begin(), later.blocked.end());
}

// Walking from the last pair to the first, merges each event into its neighbour before it when
// `mergeable` says so.
template <typename Mergeable>
void mergeNeighbours(DisplayRound& round, Mergeable mergeable) {
    // Going backwards keeps the targets in order, and the erase never shifts a pair still to be
    // compared: hits on x, y, z become x and y+z, then x+y+z. With zero or one event the loop does
    // not start.
    for (std::size_t i = round.size(); i-- > 1;) {
        if (!mergeable(round[i - 1], round[i])) continue;
        absorb(round[i - 1], round[i]);
        round.erase(round.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void mergeRuns(DisplayRound& round, const std::string& type) {
    // Only neighbours merge, so heals from A, B, A stay three events.
    mergeNeighbours(round, [&](const DisplayEvent& earlier, const DisplayEvent& later) {
        return earlier.type == type && later.type == type && earlier.from == later.from;
    });
}

void mergeAttacks(DisplayRound& round, bool keepHitsOnThemselves) {
    mergeNeighbours(round, [&](const DisplayEvent& earlier, const DisplayEvent& later) {
        if (earlier.type != "attack" || later.type != "attack" || earlier.from != later.from) return false;
        // With the flag set, an attack whose first target is its own source is not joined to the
        // attack before it, though it can still take in attacks that follow.
        return !keepHitsOnThemselves || !later.from || static_cast<const FightTarget&>(later.to.front()) != *later.from;
    });
}

// By the type's place in the order, then the source's player and slot. The sort is stable, so
// events with equal keys keep the order they happened in.
template <std::size_t N>
void sortBy(DisplayRound& round, const std::array<std::string_view, N>& order) {
    // The comparison runs many times per event; the set limits the report to once per type.
    std::set<std::string> reported;
    auto key = [&](const DisplayEvent& event, const DisplayEvent& other) {
        std::optional<std::size_t> place = placeIn(order, event.type);
        if (!place && reported.insert(event.type).second) fight::reportBadData("unknown " + event.type, other.type);
        const FightTarget from = event.from.value_or(FightTarget{});
        // An unknown type gets rank N, one past the last known place, and so sorts to the end.
        // Events without a source share the default target as their key.
        return std::tuple(place.value_or(N), from.pid, from.id);
    };
    std::stable_sort(round.begin(), round.end(),
                     [&](const DisplayEvent& a, const DisplayEvent& b) { return key(a, b) < key(b, a); });
}

bool hasTarget(const DisplayEvent& event, const FightTarget& target) {
    // Compares as plain fight targets, so the direction does not count.
    return std::any_of(event.to.begin(), event.to.end(),
                       [&](const DisplayTarget& each) { return static_cast<const FightTarget&>(each) == target; });
}

// Moves every event that `isSubject` picks, in list order, to the place directly after the nearest
// event before it that `isCause` accepts.
template <typename Subject, typename Cause>
void placeAfterCauses(DisplayRound& round, Subject isSubject, Cause isCause) {
    for (std::size_t i = 0; i < round.size(); ++i) {
        if (!isSubject(round[i])) continue;
        for (std::size_t j = i; j-- > 0;) {
            if (!isCause(round[i], round[j])) continue;
            const auto at = round.begin();
            // Lifts event i to j + 1 and shifts those between back by one; nothing after i moves,
            // so the scan can go on. With cause C followed by subjects R1 and R2 the result is C,
            // R2, R1, since each subject goes directly behind the cause. A subject without a cause
            // stays where it is.
            std::rotate(at + static_cast<std::ptrdiff_t>(j + 1), at + static_cast<std::ptrdiff_t>(i),
                        at + static_cast<std::ptrdiff_t>(i + 1));
            break;
        }
    }
}

// An attack caused the reflect when it hit the reflecting card and came from the card now struck:
// 1-2 hits 2-3, then 2-3 reflects onto 1-2. Failing that, the trigger stored with the reflect must
// name the attack's source and one of its targets.
bool causedReflect(const DisplayEvent& reflect, const DisplayEvent& candidate) {
    if (candidate.type != "attack" || !candidate.from) return false;
    if (reflect.from && hasTarget(candidate, *reflect.from) && *candidate.from == reflect.to.front()) return true;
    const fight::TriggerEvent* cause = reflect.event.get();
    return cause && hasTarget(candidate, cause->to) && *candidate.from == cause->from;
}

DisplayRound arrange(const fight::RoundEvents& events) {
    DisplayRound buffs;
    DisplayRound actions;
    DisplayRound reactions;
    for (const fight::FightEvent& event : events) {
        // The trigger is checked first, so a buff set off by another event counts as a reaction.
        DisplayRound& part = event.event ? reactions : placeIn(buffOrder, event.type) ? buffs : actions;
        part.push_back(toDisplay(event));
    }
    // Sorting comes before merging because it brings the attacks of one source side by side.
    // Reactions keep the order they happened in, so only attacks already adjacent there are
    // joined.
    sortBy(buffs, buffOrder);
    sortBy(actions, actionOrder);
    mergeAttacks(actions, true);
    mergeAttacks(reactions, false);

    DisplayRound round = std::move(buffs);
    round.insert(round.end(), actions.begin(), actions.end());
    round.insert(round.end(), reactions.begin(), reactions.end());
    // Reflects move only after the merge; placed among the attacks any earlier, they would split
    // the runs of one source.
    placeAfterCauses(
        round, [](const DisplayEvent& event) { return event.type == "reflect"; }, causedReflect);
    // Works on the joined list because a death among the actions can have its reaction in the
    // later part.
    placeAfterCauses(
        round, [](const DisplayEvent& event) { return event.event && event.event->type == "onDeath"; },
        [](const DisplayEvent& reaction, const DisplayEvent& candidate) {
            return candidate.type == "died" && candidate.from == reaction.event->from;
        });
    return round;
}

struct Raise {
    // The round of the last renewal; once it lies behind the current round, the raise ends.
    int round = 0;
    // The strength of the first raise, repeated in the Off event; renewals do not change it.
    double strength = 0;
};

// The aggregator's copy of a starting card: what it has seen happen to it so far.
struct TrackedCard {
    double hp = 0;
    double maxHp = 0;
    bool hasAttack = false;
    // These three marks hold the round of the last renewal, and nothing while the effect is not
    // running.
    std::optional<int> invulnerable;
    std::optional<int> noBuff;
    std::optional<int> noDamage;
    std::map<std::string, Raise> attackRaisedFrom;  // by the source as "pid-slot"
    std::map<std::string, Raise> hpRaisedFrom;
    bool raisePlayerHp = false;
};

struct TrackedPlayer {
    double hp = 0;
    double maxHp = 0;
    fight::Slots<TrackedCard> cards;
};

TrackedPlayer trackedPlayer(const Value& row, double hp) {
    TrackedPlayer player{hp, hp, {}};
    for (int slot = 1; slot <= fight::slotCount; ++slot) {
        // An array row counts from zero, so slot 1 reads entry 0, and a short array gives null. An
        // object row is read by the keys "1", "2" and so on.
        const Value& card = row.is_array() ? (static_cast<std::size_t>(slot) <= row.size() ? row[slot - 1] : Value())
                                           : qvlib::member(row, std::to_string(slot));
        const std::optional<double> cardHp = fight::readNumber(qvlib::member(card, "hp"));
        // Without readable hit points the slot stays empty, and events on that card are not
        // tracked.
        if (!cardHp) continue;
        TrackedCard tracked;
        tracked.hp = tracked.maxHp = *cardHp;
        const Value& abilities = qvlib::member(card, "ability");
        if (abilities.is_array()) {
            tracked.hasAttack = std::any_of(abilities.begin(), abilities.end(), [](const Value& ability) {
                return qvlib::stringField(ability, "type") == "attack";
            });
        }
        player.cards[slot] = tracked;
    }
    return player;
}

// Follows hit points and lasting effects over the rounds, turning the effects into On events,
// dropping their repeats and the heals that change nothing, and making the Off events.
class Tracker {
public:
    Tracker(TrackedPlayer p1, TrackedPlayer p2) : players_{std::move(p1), std::move(p2)} {}

    // Rounds must come in ascending order, as the stored rounds are compared with the index. The
    // effects are ended after the round's own events, so one renewed in this round goes on, and
    // the added Off events do not pass through keep. An effect renewed in the last round gets no
    // Off event.
    void track(DisplayRound& round, int index) {
        std::erase_if(round, [&](DisplayEvent& event) { return !keep(event, index); });
        endEffects(round, index);
    }

private:
    TrackedPlayer* player(int pid) { return pid == 1 || pid == 2 ? &players_[pid - 1] : nullptr; }
    // Null for a player other than 1 and 2, a slot off the board, or a card the starting rows did
    // not supply. Otherwise it points into players_, so changes last into later rounds.
    TrackedCard* card(const FightTarget& target) {
        TrackedPlayer* owner = player(target.pid);
        if (!owner || !fight::Slots<TrackedCard>::onBoard(target.id)) return nullptr;
        std::optional<TrackedCard>& card = owner->cards[target.id];
        return card ? &*card : nullptr;
    }
    // A missing strength counts as 0, so such an event changes no hit points.
    static double strength(const DisplayEvent& event, std::size_t k = 0) {
        return k < event.strength.size() ? event.strength[k] : 0;
    }
    static bool blocked(const DisplayEvent& event, std::size_t k = 0) {
        return k < event.blocked.size() && event.blocked[k];
    }

    // Applies one event; false when it leaves the round.
    bool keep(DisplayEvent& event, int index) {
        // A reference into the event: it changes when a branch renames the type, so those branches
        // return at once.
        const std::string& type = event.type;
        if (type == "attack") {
            // Attacks are already merged here, so each target is settled with its own strength and
            // flag: targets a and b with strengths 3 and 2, b blocked, cost a 3 and b nothing.
            for (std::size_t k = 0; k < event.to.size(); ++k) {
                if (blocked(event, k)) continue;
                if (event.to[k].isPlayer()) {
                    if (TrackedPlayer* target = player(event.to[k].pid)) target->hp -= strength(event, k);
                } else if (TrackedCard* target = card(event.to[k])) {
                    target->hp -= strength(event, k);
                }
            }
            return true;
        }
        if (type == "died") return true;
        TrackedCard* target = card(event.to.front());
        // A card the starting rows lack is shown untracked.
        if (!target && cardEffects.count(type) != 0) return true;
        // The branches that use target without a null check are those whose types stand in
        // cardEffects. A new one needs its type there as well, or a card that is not tracked would
        // be dereferenced as null.
        if (type == "reflect") {
            if (!blocked(event)) target->hp -= strength(event);
            return true;
        }
        if (type == "heal_player") return healPlayer(event);
        if (type == "raise_player_hp") return raisePlayerHp(event);
        if (type == "heal") {
            // Dropped at full hit points, otherwise capped: a card at 4 of 5 healed by 3 ends at
            // 5.
            if (target->hp >= target->maxHp) return false;
            target->hp = std::min(target->maxHp, target->hp + strength(event));
            return true;
        }
        if (type == "invulnerable") {
            target->invulnerable = index;
            event.type = "invulnerableOn";
            return true;
        }
        if (type == "raise_attack") {
            // For a card without an attack ability the raise is neither shown nor recorded, so no
            // Off event follows either.
            return startRaise(event, target->attackRaisedFrom, target->hasAttack, index, "raise_attackOn");
        }
        if (type == "raise_hp" && strength(event) > 0) {
            return startRaise(event, target->hpRaisedFrom, true, index, "raise_hpOn");
        }
        if (type == "no_buff") return startMark(event, target->noBuff, index, "no_buffOn");
        if (type == "no_damage") return startMark(event, target->noDamage, index, "no_damageOn");
        qvlib::logging::log().msg("unknown event", type);
        return true;
    }

    static bool startMark(DisplayEvent& event, std::optional<int>& mark, int index, const char* onType) {
        const bool fresh = !mark;
        // Refreshed even when the event is dropped; otherwise endEffects would end an effect that
        // still goes on.
        mark = index;
        if (fresh) event.type = onType;
        return fresh;
    }

    // Raises are kept per source. If 1-2 raises a card by 3 in rounds 1 and 2 but not in 3, round
    // 1 shows the On event, round 2 drops the repeat and only renews the round, and round 3 opens
    // with an Off event of strength 3.
    static bool startRaise(DisplayEvent& event, std::map<std::string, Raise>& raises, bool shown, int index,
                           const char* onType) {
        const FightTarget source = event.from.value_or(FightTarget{});
        const std::string key = std::to_string(source.pid) + "-" + std::to_string(source.id);
        if (auto it = raises.find(key); it != raises.end()) {
            it->second.round = index;
            return false;
        }
        if (!shown) return false;
        raises[key] = {index, strength(event)};
        event.type = onType;
        return true;
    }

    bool raisePlayerHp(const DisplayEvent& event) {
        TrackedCard* source = event.from ? card(*event.from) : nullptr;
        const bool repeat = source && source->raisePlayerHp && strength(event) > 0;
        if (source) source->raisePlayerHp = true;
        if (repeat) return false;
        // Only the maximum grows: a player at 20 of 20 raised by 5 stands at 20 of 25, which
        // leaves room for a later heal_player. A further positive raise from the same tracked card
        // has been dropped above, while one without a tracked source counts each time.
        if (TrackedPlayer* target = player(event.to.front().pid)) target->maxHp += strength(event);
        return true;
    }

    bool healPlayer(const DisplayEvent& event) {
        TrackedPlayer* target = player(event.to.front().pid);
        if (!target) return true;
        const double healed = std::min(target->maxHp, target->hp + strength(event));
        // The capped result tells whether anything changed: 18 of 20 healed by 5 becomes 20 and is
        // shown, and the next heal is dropped.
        if (healed == target->hp) return false;
        target->hp = healed;
        return true;
    }

    // The Off events of effects last renewed before this round, each put at the head of the round.
    void endEffects(DisplayRound& round, int index) {
        auto end = [&](const char* type, int pid, int slot, std::optional<double> amount = std::nullopt) {
            DisplayEvent off{type, std::nullopt, {{FightTarget{pid, slot}, ""}}, {}, {false}, "", nullptr};
            if (amount) off.strength.push_back(*amount);
            // Inserting at the front reverses the order of creation, so the Off events of higher
            // slots come before those of lower ones.
            round.insert(round.begin(), std::move(off));
        };
        auto endMarks = [&](int slot, std::optional<int> TrackedCard::*mark, const char* type) {
            for (int pid = 1; pid <= 2; ++pid) {
                TrackedCard* tracked = card({pid, slot});
                // A mark set in round 2 and not renewed is still 2 when round 3 is tracked, so the
                // effect ends there. The reset lets a later event start it afresh with a new On
                // event.
                if (!tracked || !(tracked->*mark) || *(tracked->*mark) >= index) continue;
                (tracked->*mark).reset();
                end(type, pid, slot);
            }
        };
        auto endRaises = [&](int slot, std::map<std::string, Raise> TrackedCard::*raises, const char* type) {
            for (int pid = 1; pid <= 2; ++pid) {
                TrackedCard* tracked = card({pid, slot});
                if (!tracked) continue;
                // Each source ends on its own with its own strength, so a card raised by two
                // sources can lose one raise and keep the other.
                std::erase_if(tracked->*raises, [&](const auto& entry) {
                    if (entry.second.round >= index) return false;
                    end(type, pid, slot, entry.second.strength);
                    return true;
                });
            }
        };
        for (int slot = 1; slot <= fight::slotCount; ++slot) {
            endMarks(slot, &TrackedCard::invulnerable, "invulnerableOff");
            endMarks(slot, &TrackedCard::noBuff, "no_buffOff");
            endMarks(slot, &TrackedCard::noDamage, "no_damageOff");
            endRaises(slot, &TrackedCard::attackRaisedFrom, "raise_attackOff");
            endRaises(slot, &TrackedCard::hpRaisedFrom, "raise_hpOff");
        }
    }

    std::array<TrackedPlayer, 2> players_;
};

void markResurrections(DisplayRound& round) {
    for (const DisplayEvent& resurrect : round) {
        if (resurrect.type != "resurrect") continue;
        // The search covers the whole round. A renamed death no longer matches, so a second
        // resurrection of the same card finds its next death.
        const auto died = std::find_if(round.begin(), round.end(), [&](const DisplayEvent& event) {
            return event.type == "died" && event.from == resurrect.from;
        });
        if (died != round.end()) died->type = "died_resurrect";
    }
}

Value targetValue(const DisplayTarget& target) {
    Value record = fight::toValue(static_cast<const FightTarget&>(target));
    if (!target.direction.empty()) record["direction"] = target.direction;
    return record;
}

}  // namespace

Value toValue(const DisplayEvent& event) {
    Value record = {{"type", event.type}};
    if (event.from) record["from"] = fight::toValue(*event.from);
    if (isListed(event.type)) {
        record["to"] = Value::array();
        for (const DisplayTarget& target : event.to) record["to"].push_back(targetValue(target));
        record["strength"] = event.strength;
        if (event.type == "attack") record["blocked"] = event.blocked;
    } else {
        // These types carry a single target, written as one record and not as a list, and the
        // blocked field appears only when true.
        if (!event.to.empty()) record["to"] = targetValue(event.to.front());
        if (!event.strength.empty()) record["strength"] = event.strength.front();
        if (!event.blocked.empty() && event.blocked.front()) record["blocked"] = true;
    }
    if (!event.size.empty()) record["size"] = event.size;
    if (event.event) record["event"] = fight::toValue(*event.event);
    return record;
}

namespace eventaggregator {

std::vector<DisplayRound> aggregate(std::vector<fight::RoundEvents> rounds, const Value& p1Cards, double p1Hp,
                                    const Value& p2Cards, double p2Hp) {
    std::vector<DisplayRound> shown;
    for (const fight::RoundEvents& events : rounds) shown.push_back(arrange(events));

    qvlib::logging::log().msg("player 2's row:", p2Cards);
    Tracker tracker(trackedPlayer(p1Cards, p1Hp), trackedPlayer(p2Cards, p2Hp));
    // Rounds are numbered from 1, so the first entry is tracked as round 1.
    for (std::size_t i = 0; i < shown.size(); ++i) tracker.track(shown[i], static_cast<int>(i) + 1);

    // Merging waits for the tracker, which would apply only the first target of a merged heal. The
    // On types merged below exist only once it has renamed the raises.
    for (DisplayRound& round : shown) mergeRuns(round, "heal");
    for (DisplayRound& round : shown) {
        mergeRuns(round, "raise_attackOn");
        mergeRuns(round, "raise_hpOn");
        markResurrections(round);
    }
    return shown;
}

}  // namespace eventaggregator

}  // namespace game
