/*
 * Feeds hand-written rounds of fight events to the aggregator and compares the display rounds it
 * returns with short text lines. The ev, onDamage and onDeath helpers build the input, startingRow
 * builds the cards whose hit points and abilities are tracked, and shown turns the output back
 * into text. The table-driven tests go through expectAggregated, which uses one fixed pair of
 * rows, so the slots in a case must be read against those rows. The remaining tests check the JSON
 * form, an unknown event type and the events of a simulated fight.
 */
#include "game/eventaggregator.h"

#include <gtest/gtest.h>

#include "game/fight/fight_decks.h"
#include "qvlib/logging/debuglogger.h"

namespace fight_tests {
namespace {

using game::DisplayEvent;
using game::DisplayRound;
using game::fight::FightTarget;
using game::fight::TriggerEvent;

class EventAggregatorTest : public FightTest {};

using Cause = std::shared_ptr<const TriggerEvent>;

// Slot 0 in a target stands for the player, so {2, 0} is player 2, and direction can then tell
// which way the strike went. An empty strength stays unset and shown prints no number for it.
// Attacks get a size because the JSON test expects one in the output.
FightEvent ev(const std::string& type, FightTarget from, FightTarget to, std::optional<double> strength = {},
              Cause cause = nullptr, const std::string& direction = "") {
    FightEvent event;
    event.type = type;
    event.from = from;
    event.to = to;
    event.strength = strength;
    event.event = std::move(cause);
    event.direction = direction;
    if (type == "attack") event.size = "medium";
    return event;
}

// The two numbers before the value are the striking player and its opponent. 3 - pid swaps 1 and
// 2, so a hit by 1:3 gives player 1 and opponent 2.
Cause onDamage(FightTarget from, FightTarget to, double value) {
    return std::make_shared<TriggerEvent>(TriggerEvent{"onDamage", from, to, from.pid, 3 - from.pid, value});
}
// The dying card is both source and target; the remaining fields keep their defaults.
Cause onDeath(FightTarget card) { return std::make_shared<TriggerEvent>(TriggerEvent{"onDeath", card, card}); }

// Starting rows for the tracking: every card has 100 hit points; those in `attackers` have an
// attack ability under `ability`.
Value startingRow(const std::vector<int>& slots, const std::vector<int>& attackers) {
    std::map<int, Value> cards;
    for (int slot : slots) {
        // Slots left out of attackers get an empty ability list. The test of lasting effects
        // relies on this, since a raise_attack on such a card is expected to vanish.
        const bool attacks = std::find(attackers.begin(), attackers.end(), slot) != attackers.end();
        cards[slot] = {{"hp", 100},
                       {"ability", attacks ? Value::array({ability("attack", {"front"})}) : Value::array()}};
    }
    return row(cards);
}

// "attack 1:3>2:4,2/frontRight 50,50 x- @onDamage": type, source > targets (a direction after
// "/"), strengths, blocked flags of an attack as x and -, the trigger event's type.
std::string shown(const DisplayEvent& event) {
    // Off events have no source, so nothing stands before the arrow, as in "raise_attackOff >1:2
    // 30".
    std::string line = event.type + " " + (event.from ? ref(*event.from) : "") + ">";
    for (std::size_t k = 0; k < event.to.size(); ++k) {
        line.append(k ? "," : "").append(ref(event.to[k]));
        if (!event.to[k].direction.empty()) line.append("/").append(event.to[k].direction);
    }
    // The first strength follows a space and later ones a comma. Without strengths nothing is
    // added, as in "died 1:3>1:3".
    for (std::size_t k = 0; k < event.strength.size(); ++k) line.append(k ? "," : " ").append(text(event.strength[k]));
    if (event.type == "attack" || event.type == "reflect") {
        // Two merged hits that were not blocked print as "--", so the marks also show whether the
        // flags were merged along with the targets.
        line += " ";
        for (bool blocked : event.blocked) line += blocked ? "x" : "-";
    }
    if (event.event) line += " @" + event.event->type;
    return line;
}

// An empty round becomes an empty list and keeps its place, so a test can tell a silent round from
// a missing one.
std::vector<std::vector<std::string>> shownRounds(const std::vector<DisplayRound>& rounds) {
    std::vector<std::vector<std::string>> lines;
    for (const DisplayRound& round : rounds) {
        lines.emplace_back();
        for (const DisplayEvent& event : round) lines.back().push_back(shown(event));
    }
    return lines;
}

// expected has one inner list per round in display order, so a case fails on wrong order as well
// as on wrong content.
struct Case {
    const char* name;
    std::vector<RoundEvents> rounds;
    std::vector<std::vector<std::string>> expected;
};

// Player 1 has slots 1 to 4 with attackers 1 and 2, player 2 has slots 1, 3 and 4 with attacker 3,
// and both players start at 100 hit points. Changing these rows can alter which raises and heals
// survive in cases that look unrelated.
void expectAggregated(const Case& c) {
    SCOPED_TRACE(c.name);
    const Value p1 = startingRow({1, 2, 3, 4}, {1, 2});
    const Value p2 = startingRow({1, 3, 4}, {3});
    EXPECT_EQ(shownRounds(game::eventaggregator::aggregate(c.rounds, p1, 100, p2, 100)), c.expected);
}

// Names matter here besides order: raise_hp and no_buff without a cause come out with On appended,
// while the raise_hp of -50 caused by a death keeps its plain name.
TEST_F(EventAggregatorTest, ArrangingSortsMergesHitsAndPlacesReactionsAfterTheirCauses) {
    // In the first case the hits of 1:3 on 2:4 and on player 2 become one line and move ahead of
    // the hit by 2:3 that was fed in first; the reflect stands right behind its cause. In the
    // second, the hit of 1:3 on itself keeps its own line, yet the two caused hits of 1:1 merge to
    // "2:4,1:1 5,5". In the third, the reactions to the death of 1:3 come out swapped, raise_hp
    // before the attack.
    const Case cases[] = {
        {"one card's hits merge and the reflect follows them",
         {{ev("attack", {2, 3}, {1, 3}, 50), ev("attack", {1, 3}, {2, 4}, 50),
           ev("attack", {1, 3}, {2, 0}, 50, nullptr, "frontRight"), ev("raise_hp", {1, 1}, {1, 2}, 50),
           ev("no_buff", {2, 1}, {1, 1}), ev("reflect", {2, 4}, {1, 3}, 50, onDamage({1, 3}, {2, 4}, 50)),
           ev("died", {1, 3}, {1, 3})}},
         {{"no_buffOn 2:1>1:1", "raise_hpOn 1:1>1:2 50", "attack 1:3>2:4,2/frontRight 50,50 --",
           "reflect 2:4>1:3 50 - @onDamage", "attack 2:3>1:3 50 -", "died 1:3>1:3"}}},
        {"a hit on the card itself stays apart in the round pass, not among the reactions",
         {{ev("attack", {1, 3}, {2, 3}, 10), ev("attack", {1, 3}, {1, 3}, 10),
           ev("attack", {1, 1}, {2, 4}, 5, onDamage({2, 1}, {1, 1}, 1)),
           ev("attack", {1, 1}, {1, 1}, 5, onDamage({2, 1}, {1, 1}, 1))}},
         {{"attack 1:3>2:3 10 -", "attack 1:3>1:3 10 -", "attack 1:1>2:4,1:1 5,5 -- @onDamage"}}},
        {"death reactions follow the death, in reverse order",
         {{ev("died", {1, 3}, {1, 3}), ev("died", {2, 3}, {2, 3}), ev("attack", {1, 3}, {2, 0}, 500, onDeath({1, 3})),
           ev("raise_hp", {1, 3}, {1, 2}, -50, onDeath({1, 3})), ev("attack", {2, 3}, {1, 0}, 30, onDeath({2, 3}))}},
         {{"died 1:3>1:3", "raise_hp 1:3>1:2 -50 @onDeath", "attack 1:3>2 500 - @onDeath", "died 2:3>2:3",
           "attack 2:3>1 30 - @onDeath"}}},
    };
    for (const Case& c : cases) expectAggregated(c);
}

// An Off event is not in the input; it follows from an effect missing after a round that had it.
// The empty rounds at the end are needed for that: round 3 brings the Off events and round 4 shows
// that they come once.
TEST_F(EventAggregatorTest, LastingEffectsShowAsOnAndOffEventsAcrossRounds) {
    // In the first case the raise on 1:3 is left out, as that card has no attack ability. The
    // raise on 1:2 shows in round 1, stays silent while it repeats in round 2 and gives an Off in
    // round 3. Invulnerability differs: its On is shown again in round 2. In the second case 2:4
    // is raised in both rounds, so the Off names 2:1 alone.
    const Case cases[] = {
        {"raise, silence and invulnerability over four rounds",
         {{ev("raise_attack", {1, 1}, {1, 2}, 30), ev("raise_attack", {1, 1}, {1, 3}, 30),
           ev("no_buff", {2, 3}, {1, 2}), ev("invulnerable", {1, 1}, {1, 1})},
          {ev("raise_attack", {1, 1}, {1, 2}, 30), ev("no_buff", {2, 3}, {1, 2}), ev("invulnerable", {1, 1}, {1, 1})},
          {},
          {}},
         {{"no_buffOn 2:3>1:2", "raise_attackOn 1:1>1:2 30", "invulnerableOn 1:1>1:1"},
          {"invulnerableOn 1:1>1:1"},
          {"raise_attackOff >1:2 30", "no_buffOff >1:2", "invulnerableOff >1:1"},
          {}}},
        {"zeroed attack and raised hit points of both players' cards",
         {{ev("no_damage", {1, 4}, {2, 1}), ev("raise_hp", {2, 3}, {2, 4}, 20), ev("raise_hp", {2, 3}, {2, 1}, 20)},
          {ev("raise_hp", {2, 3}, {2, 4}, 20)}},
         {{"raise_hpOn 2:3>2:4,2:1 20,20", "no_damageOn 1:4>2:1"}, {"raise_hpOff >2:1 20", "no_damageOff >2:1"}}},
    };
    for (const Case& c : cases) expectAggregated(c);
}

TEST_F(EventAggregatorTest, HealsThatChangeNothingAreDroppedAndOneHealersHealsMerge) {
    // Card 1:3 drops to 50 and the heal of 200 fills it, so the later heal of 10 is dropped, as is
    // the one on 1:2, still at 100. The shown strength stays 200, not the 50 gained. In round 2
    // both cards are at 80 and the two heals of 20 merge. In the second case the player's maximum
    // is 100 + 50 = 150, which the first heal reaches; in round 2 the heal changes nothing and the
    // repeated raise is not shown again.
    const Case cases[] = {
        {"heals on cards",
         {{ev("attack", {2, 3}, {1, 3}, 50), ev("heal", {1, 1}, {1, 2}, 10), ev("heal", {1, 1}, {1, 3}, 200),
           ev("heal", {1, 2}, {1, 3}, 10)},
          {ev("attack", {2, 3}, {1, 2}, 20), ev("attack", {2, 3}, {1, 3}, 20), ev("heal", {1, 1}, {1, 2}, 20),
           ev("heal", {1, 1}, {1, 3}, 20)}},
         {{"attack 2:3>1:3 50 -", "heal 1:1>1:3 200"}, {"attack 2:3>1:2,1:3 20,20 --", "heal 1:1>1:2,1:3 20,20"}}},
        {"heals of a player up to its raised maximum",
         {{ev("attack", {2, 3}, {1, 0}, 30, nullptr, "front"), ev("raise_player_hp", {1, 1}, {1, 0}, 50),
           ev("heal_player", {1, 2}, {1, 0}, 100)},
          {ev("raise_player_hp", {1, 1}, {1, 0}, 50), ev("heal_player", {1, 2}, {1, 0}, 100)}},
         {{"raise_player_hp 1:1>1 50", "attack 2:3>1/front 30 -", "heal_player 1:2>1 100"}, {}}},
    };
    for (const Case& c : cases) expectAggregated(c);
}

TEST_F(EventAggregatorTest, FinalMergesAndResurrectionMarks) {
    // The death of 1:3 becomes died_resurrect because the same card comes back in that round. The
    // return of 2:4 in round 2 leaves the death of 2:3 unmarked, being neither the same card nor
    // the same round.
    expectAggregated(
        {"a death and a resurrection in one round",
         {{ev("increment_attack", {1, 3}, {1, 2}, 5), ev("died", {1, 3}, {1, 3}),
           ev("resurrect", {1, 3}, {1, 3}, std::nullopt, onDeath({1, 3})), ev("died", {2, 3}, {2, 3})},
          {ev("resurrect", {2, 4}, {2, 4})}},
         {{"increment_attack 1:3>1:2 5", "died_resurrect 1:3>1:3", "resurrect 1:3>1:3 @onDeath", "died 2:3>2:3"},
          {"resurrect 2:4>2:4"}}});
}

TEST_F(EventAggregatorTest, DisplayEventsWriteListsWhereTheirTypeHasThem) {
    const auto rounds = game::eventaggregator::aggregate(
        {{ev("attack", {1, 3}, {2, 3}, 50), ev("attack", {1, 3}, {2, 0}, 40, nullptr, "frontLeft"),
          ev("reflect", {2, 3}, {1, 3}, 50, onDamage({1, 3}, {2, 3}, 50))},
         {}},
        startingRow({3}, {3}), 100, startingRow({3}, {}), 100);
    ASSERT_EQ(rounds.size(), 2u);
    // The two hits of 1:3 merge, so three input events leave an attack and a reflect.
    ASSERT_EQ(rounds[0].size(), 2u);
    // An attack writes targets, strengths and blocked flags as parallel lists, so index 1 of each
    // belongs to the hit on the player. A player target has a direction but no id.
    EXPECT_EQ(game::toValue(rounds[0][0]), Value::parse(R"({"type": "attack", "from": {"pid": 1, "id": 3},
        "to": [{"pid": 2, "id": 3}, {"pid": 2, "direction": "frontLeft"}], "strength": [50, 40],
        "blocked": [false, false], "size": "medium"})"));
    // A reflect has one target, written as a plain object with a plain number, and no blocked key,
    // although shown prints a mark for it.
    EXPECT_EQ(game::toValue(rounds[0][1]), Value::parse(R"({"type": "reflect", "from": {"pid": 2, "id": 3},
        "to": {"pid": 1, "id": 3}, "strength": 50, "event": {"type": "onDamage", "from": {"pid": 1, "id": 3},
        "to": {"pid": 2, "id": 3}, "player": 1, "opponent": 2, "value": 50}})"));
    EXPECT_TRUE(rounds[1].empty());
}

TEST_F(EventAggregatorTest, AnEventTypeOutsideTheSortListsEndsTheAggregationInDebugBuildsOnly) {
    // The expected message names two types, so the round needs a second event for teleport to be
    // compared with.
    const std::vector<RoundEvents> rounds = {{ev("teleport", {1, 1}, {1, 2}), ev("attack", {1, 3}, {2, 3}, 50)}};
    const Value p1 = startingRow({1, 2, 3}, {});
    auto& debugLogger = qvlib::logging::DebugLogger::getInstance();
    debugLogger.setDebugBuild(true);
    EXPECT_THROW(game::eventaggregator::aggregate(rounds, p1, 100, p1, 100), qvlib::logging::LoggerError);
    EXPECT_TRUE(log().has("unknown teleport attack"));
    // Taken here so that the last check looks for a message from the second run.
    log().take();
    // With the debug flag off the same input is logged and still aggregated. The unknown type
    // lands after the attack although it was fed in first.
    debugLogger.setDebugBuild(false);
    EXPECT_EQ(shownRounds(game::eventaggregator::aggregate(rounds, p1, 100, p1, 100)),
              (std::vector<std::vector<std::string>>{{"attack 1:3>2:3 50 -", "teleport 1:1>1:2"}}));
    EXPECT_TRUE(log().has("unknown teleport attack"));
}

// The attack of 20 is raised by 10 in rounds 1 and 2 and split over two directions, giving (20 +
// 10) / 2 = 15 per card, then 20 / 2 = 10 in round 3. The simulator repeats the raise in round 2,
// and the aggregator turns the pair into one On and one Off.
TEST_F(EventAggregatorTest, ASimulatedFightBecomesDisplayRounds) {
    // The raiser lifts its neighbour's attack in rounds 1 and 2; the neighbour strikes two cards.
    const Value p1 = row({{1,
                           {{"hp", 100},
                            {"attack", 0},
                            {"ability", Value::array({ability("raise_attack", {"right"}, "round_eq", 1, 10),
                                                      ability("raise_attack", {"right"}, "round_eq", 2, 10)})}}},
                          {2,
                           {{"hp", 100},
                            {"attack", 20},
                            {"ability", Value::array({ability("attack", {"frontLeft", "frontRight"}, "round_eq", 3),
                                                      ability("attack", {"frontLeft", "frontRight"})})}}}});
    // These cards have 1000 hit points, no attack and no abilities, so player 1's cards decide how
    // the fight runs. Slot 2 reaches slot 5 through frontLeft and slot 3 through frontRight.
    const Value p2 = row({{3, card(1000, 0, {})}, {5, card(1000, 0, {})}});
    const game::FightResult result = game::fightsimulator::create(p1, 100, p2, 100)->simulate();
    // The strike tied to round 3 is listed first on its card and keeps the fight going for three
    // rounds.
    ASSERT_EQ(result.events.size(), 3u);
    EXPECT_EQ(shownRounds(game::eventaggregator::aggregate(result.events, p1, 100, p2, 100)),
              (std::vector<std::vector<std::string>>{{"raise_attackOn 1:1>1:2 10", "attack 1:2>2:5,2:3 15,15 --"},
                                                     {"attack 1:2>2:5,2:3 15,15 --"},
                                                     {"raise_attackOff >1:2 10", "attack 1:2>2:5,2:3 10,10 --"}}));
}

}  // namespace
}  // namespace fight_tests
