/*
 * Runs fights through the simulator and compares event lines, hit points after chosen rounds and
 * logged messages with results worked out by hand. Rows of cards are built from ability records,
 * fight plays them out, and summaries and snap bring the result into a comparable form. The large
 * table pins what the ability types do and in which order the steps of a round follow; the later
 * tests cover splitting and rounding, missing directions, endless reactions and bad input. The
 * rows face each other mirrored: slot s looks at slot 6 - s, with frontLeft one slot higher and
 * frontRight one lower.
 */
#include "game/fight/abilities.h"

#include <gtest/gtest.h>

#include <cmath>

#include "game/fight/fight_decks.h"
#include "qvlib/logging/debuglogger.h"

namespace fight_tests {
namespace {

using game::FightResult;

class FightAbilitiesTest : public FightTest {
protected:
    // Both players default to 100 hit points, so a 100 in a player's place in a snapshot usually
    // means that the player was not hit.
    static FightResult fight(const Value& p1, const Value& p2, double p1Hp = 100, double p2Hp = 100) {
        return game::fightsimulator::create(p1, p1Hp, p2, p2Hp)->simulate();
    }
};

// The record is taken by value, so the ability passed in stays as it was.
Value with(Value record, const char* key, const Value& value) {
    record[key] = value;
    return record;
}

// No strength is given, since a strike takes its amount from the card's own attack value.
Value attack(const std::vector<std::string>& directions, const std::string& event = "always",
             const Value& eventData = nullptr) {
    return ability("attack", directions, event, eventData);
}

// Strikes in rounds 1 and 2 and keeps the fight going until then: the end test reads the first
// attack ability only.
std::vector<Value> twoRoundAttack(const std::vector<std::string>& directions) {
    // The order matters: with the always attack in front, the end test would not see the one tied
    // to round 2. The two do not add up in round 2. The increment_attack case shows this, with
    // 1000 - 20 - 20 = 960 after two rounds.
    return {attack(directions, "round_eq", 2), attack(directions)};
}

// The expected lists show the order of a round: lasting effects, strikes, heals, deaths, then
// direct damage such as deal_damage_to_opponent_player, with reactions following in waves. A heal
// can therefore save a card that was struck down to 0, but once the card is marked dead a heal
// comes too late and only resurrect brings it back.
TEST_F(FightAbilitiesTest, EveryTypeActsAsTheRulesSay) {
    // snapshots lists just the rounds worth checking and may be empty, but rounds is compared for
    // each case, so a fight that runs longer or shorter than planned fails.
    struct Case {
        const char* name;
        Value p1;
        Value p2;
        std::vector<std::string> roundOne;  // the events of round 1, in order
        std::map<int, Snap> snapshots;      // by round number
        std::size_t rounds = 1;
    };
    // A Snap reads: player 1's slots 1 to 5, player 1, player 2's slots, player 2. An empty slot
    // or a dead card counts 0. An attack is shared over the directions named, even one off the
    // board, so 100 over two gives 50. A strike on an empty slot hits the player, and
    // emptyReduction alters it: 100 becomes 60 with 40 and 140 with -40. Healing above the maximum
    // does not outlast the round: 300 - 150 + 100 + 100 = 350 is stored as 300.
    const Case cases[] = {
        {"an attack through frontLeft and frontRight from slot 3",
         row({{3, card(100, 100, {attack({"frontLeft", "frontRight"}, "round_eq", 1)})}}),
         row({{2, card(100, 0, {})}, {4, card(100, 0, {})}}),
         {"attack 1:3>2:4 50 medium", "attack 1:3>2:2 50 medium"},
         {{1, {{0, 0, 100, 0, 0}, 100, {0, 50, 0, 50, 0}, 100}}}},
        {"from slot 1 frontLeft lies off the board but still shares the attack",
         row({{1, card(100, 100, {attack({"frontLeft", "frontRight"}, "round_eq", 1)})}}),
         row({{4, card(100, 0, {})}}),
         {"attack 1:1>2:4 50 medium"},
         {{1, {{100, 0, 0, 0, 0}, 100, {0, 0, 0, 50, 0}, 100}}}},
        {"an empty slot with a reduction of 40 costs the player 60",
         row({{3, card(100, 100, {with(attack({"front"}, "round_eq", 1), "emptyReduction", 40)})}}),
         row({}),
         {"attack 1:3>2 60 small dir=front"},
         {{1, {{0, 0, 100, 0, 0}, 100, {0, 0, 0, 0, 0}, 40}}}},
        {"an empty slot with a reduction of -40 costs the player 140",
         row({{3, card(100, 100, {with(attack({"front"}, "round_eq", 1), "emptyReduction", -40)})}}),
         row({}),
         {"attack 1:3>2 140 large dir=front"},
         {}},
        {"a reduction does not touch an attack on a card",
         row({{3, card(100, 100, {with(attack({"front"}, "round_eq", 1), "emptyReduction", 40)})}}),
         row({{3, card(200, 0, {})}}),
         {"attack 1:3>2:3 100 medium"},
         {}},
        {"two facing cards kill each other",
         row({{3, card(100, 100, {die(), attack({"front"})})}}),
         row({{3, card(100, 100, {die(), attack({"front"})})}}),
         {"attack 1:3>2:3 100 medium", "attack 2:3>1:3 100 medium", "died 1:3>1:3", "died 2:3>2:3"},
         {{1, {{0, 0, 0, 0, 0}, 100, {0, 0, 0, 0, 0}, 100}}}},
        {"a heal after the strikes saves a card",
         row({{2, card(100, 0, {die()})}, {3, card(100, 0, {ability("heal", {"left"}, "always", nullptr, 200)})}}),
         row({{4, card(100, 100, {attack({"front"}, "round_eq", 1)})}}),
         {"attack 2:4>1:2 100 medium", "heal 1:3>1:2 200"},
         {{1, {{0, 100, 100, 0, 0}, 100, {0, 0, 0, 100, 0}, 100}}}},
        {"a heal surplus absorbs later damage of the round and is gone after it",
         row({{3, card(100, 0, {attack({"front"}, "round_eq", 1), ability("heal", {"self"}, "always", nullptr, 50)})}}),
         row({{3, card(100, 30, {attack({"front"}, "onDamage", "self")})}}),
         {"attack 1:3>2:3 0 medium", "heal 1:3>1:3 50", "attack 2:3>1:3 30 medium @onDamage 1:3>2:3"},
         {{1, {{0, 0, 100, 0, 0}, 100, {0, 0, 100, 0, 0}, 100}}}},
        {"no_damage makes the facing card strike for 0, which still raises damage",
         row({{3, card(100, 0,
                       {ability("no_damage", {"front"}, "round_eq", 1),
                        ability("reflect_damage", {}, "onDamage", "self")})}}),
         row({{3, card(100, 50, twoRoundAttack({"front"}))}}),
         {"no_damage 1:3>2:3", "attack 2:3>1:3 0 medium", "reflect 1:3>2:3 0 @onDamage 2:3>1:3"},
         {{2, {{0, 0, 50, 0, 0}, 100, {0, 0, 50, 0, 0}, 100}}},
         2},
        {"invulnerable for round 1 blocks the strikes of round 1 only",
         row({{3, card(100, 0, {ability("invulnerable", {"self"}, "round_eq", 1)})}}),
         row({{3, card(100, 30, twoRoundAttack({"front"}))}}),
         {"invulnerable 1:3>1:3", "attack 2:3>1:3 30 medium blocked"},
         {{1, {{0, 0, 100, 0, 0}, 100, {0, 0, 100, 0, 0}, 100}}, {2, {{0, 0, 70, 0, 0}, 100, {0, 0, 100, 0, 0}, 100}}},
         2},
        {"reflect_damage strikes the attacker back once",
         row({{3, card(200, 0, {ability("reflect_damage", {}, "onDamage", "self")})}}),
         row({{3, card(100, 50, {attack({"front"}, "round_eq", 1)})}}),
         {"attack 2:3>1:3 50 medium", "reflect 1:3>2:3 50 @onDamage 2:3>1:3"},
         {{1, {{0, 0, 150, 0, 0}, 100, {0, 0, 50, 0, 0}, 100}}}},
        {"reflect_damage_to_player strikes the attacker's player",
         row({{3, card(200, 0, {ability("reflect_damage_to_player", {}, "onDamage", "self")})}}),
         row({{3, card(100, 50, {attack({"front"}, "round_eq", 1)})}}),
         {"attack 2:3>1:3 50 medium", "reflect 1:3>2 50 @onDamage 2:3>1:3"},
         {{1, {{0, 0, 150, 0, 0}, 100, {0, 0, 100, 0, 0}, 50}}}},
        {"resurrect brings a card back once",
         row({{3, card(100, 0, {die(), ability("resurrect", {}, "onDeath", "self")})}}),
         row({{3, card(100, 100, {attack({"front"})})}}),
         {"attack 2:3>1:3 100 medium", "died 1:3>1:3", "resurrect 1:3>1:3 @onDeath 1:3>1:3"},
         {{1, {{0, 0, 100, 0, 0}, 100, {0, 0, 100, 0, 0}, 100}},
          {2, {{0, 0, 0, 0, 0}, 100, {0, 0, 100, 0, 0}, 100}},
          {3, {{0, 0, 0, 0, 0}, 0, {0, 0, 100, 0, 0}, 100}}},
         3},
        {"a dying card strikes the opponent player in the next wave",
         row({{3, card(100, 0, {die(), ability("deal_damage_to_opponent_player", {}, "onDeath", "self", "500")})}}),
         row({{3, card(100, 100, {attack({"front"}, "round_eq", 1)})}}),
         {"attack 2:3>1:3 100 medium", "died 1:3>1:3", "attack 1:3>2 500 @onDeath 1:3>1:3"},
         {{1, {{0, 0, 0, 0, 0}, 100, {0, 0, 100, 0, 0}, -400}}}},
        {"a card marked dead still acts in the later steps of its round",
         row({{3, card(100, 0, {die(), ability("deal_damage_to_opponent_player", {}, "always", nullptr, 7)})}}),
         row({{3, card(100, 100, {attack({"front"}, "round_eq", 1)})}}),
         {"attack 2:3>1:3 100 medium", "died 1:3>1:3", "attack 1:3>2 7"},
         {{1, {{0, 0, 0, 0, 0}, 100, {0, 0, 100, 0, 0}, 93}}}},
        {"a card marked dead cannot be healed back",
         row({{3, card(100, 0, {die(), ability("heal", {"self"}, "onDeath", "self", 100)})}}),
         row({{3, card(100, 100, {attack({"front"}, "round_eq", 1)})}}),
         {"attack 2:3>1:3 100 medium", "died 1:3>1:3"},
         {{1, {{0, 0, 0, 0, 0}, 100, {0, 0, 100, 0, 0}, 100}}}},
        {"a heal on every opponent death",
         row({{3, card(300, 40,
                       {die(), attack({"frontLeft", "frontRight"}, "round_eq", 1),
                        ability("heal", {"self"}, "onDeath", "opponent_cards", "100")})}}),
         row({{2, card(10, 0, {die()})},
              {3, card(100, 150, {attack({"front"}, "round_eq", 1)})},
              {4, card(10, 0, {die()})}}),
         {"attack 1:3>2:4 20 medium", "attack 1:3>2:2 20 medium", "attack 2:3>1:3 150 medium", "died 2:2>2:2",
          "died 2:4>2:4", "heal 1:3>1:3 100 @onDeath 2:2>2:2", "heal 1:3>1:3 100 @onDeath 2:4>2:4"},
         {{1, {{0, 0, 300, 0, 0}, 100, {0, 0, 100, 0, 0}, 100}}}},
        {"a raise of the neighbours ends in the wave after the raiser's death",
         row({{2, card(100, 0, {})},
              {3, card(100, 0,
                       {die(), ability("raise_hp", {"left", "right"}, "always", nullptr, "100"),
                        ability("raise_hp", {"left", "right"}, "onDeath", "self", "-100")})},
              {4, card(100, 0, {})}}),
         row({{3, card(100, 100, {attack({"front"}, "round_eq", 2)})}}),
         {"raise_hp 1:3>1:2 50", "raise_hp 1:3>1:4 50"},
         {{1, {{0, 150, 100, 150, 0}, 100, {0, 0, 100, 0, 0}, 100}},
          {2, {{0, 100, 0, 100, 0}, 100, {0, 0, 100, 0, 0}, 100}}},
         2},
        {"self_damage goes through invulnerability",
         row({{3,
               card(100, 0, {ability("invulnerable", {"self"}), ability("self_damage", {}, "always", nullptr, 10)})}}),
         row({{3, card(100, 0, twoRoundAttack({"front"}))}}),
         {"invulnerable 1:3>1:3", "attack 2:3>1:3 0 medium blocked", "attack 1:3>1:3 10"},
         {{1, {{0, 0, 90, 0, 0}, 100, {0, 0, 100, 0, 0}, 100}}, {2, {{0, 0, 80, 0, 0}, 100, {0, 0, 100, 0, 0}, 100}}},
         2},
        {"damage to all opponent cards, blocked where invulnerable",
         row({{3, card(100, 0, {ability("deal_damage_to_all_opponent_cards", {}, "always", nullptr, 50)})}}),
         row({{1, card(100, 0, {ability("reflect_damage", {}, "onDamage", "self")})},
              {2, card(100, 0, {ability("invulnerable", {"self"}), ability("reflect_damage", {}, "onDamage", "self")})},
              {5, card(100, 0, {attack({"front"}, "round_eq", 1)})}}),
         {"invulnerable 2:2>2:2", "attack 2:5>1 0 medium dir=front", "attack 1:3>2:1 50", "attack 1:3>2:2 50 blocked",
          "attack 1:3>2:5 50", "reflect 2:1>1:3 50 @onDamage 1:3>2:1"},
         {{1, {{0, 0, 50, 0, 0}, 100, {50, 100, 0, 0, 50}, 100}}}},
        {"a silenced card still strikes and dies, and nothing else",
         row({{3, card(100, 100,
                       {die(), ability("raise_attack", {"self"}, "always", nullptr, 50),
                        ability("heal", {"self"}, "always", nullptr, 10),
                        ability("reflect_damage", {}, "onDamage", "self"),
                        ability("deal_damage_to_opponent_player", {}, "always", nullptr, 5), attack({"front"})})}}),
         row({{3, card(200, 100, {ability("no_buff", {"front"}), attack({"front"}, "round_eq", 1)})}}),
         {"no_buff 2:3>1:3", "attack 1:3>2:3 100 medium", "attack 2:3>1:3 100 medium", "died 1:3>1:3"},
         {{1, {{0, 0, 0, 0, 0}, 100, {0, 0, 100, 0, 0}, 100}}}},
        {"increment_attack lasts for the rest of the fight",
         row({{1, card(100, 0, {ability("increment_attack", {"right"}, "round_eq", 1, 10)})},
              {2, card(100, 10, twoRoundAttack({"front"}))}}),
         row({{4, card(1000, 0, {})}}),
         {"increment_attack 1:1>1:2 10", "attack 1:2>2:4 20 medium"},
         {{2, {{100, 100, 0, 0, 0}, 100, {0, 0, 0, 960, 0}, 100}}},
         2},
    };
    // Three traces behind the longer cases. The resurrected card dies again in round 2, so the
    // strike of round 3 meets an empty slot and takes the player from 100 to 0. Players may fall
    // below zero, as in 100 - 500 = -400. The raiser gives 100 / 2 = 50 to each neighbour, making
    // 150; its death in round 2 triggers -100, shared the same way, and they are back at 100.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FightResult result = fight(c.p1, c.p2);
        // The lookups below index by round, so the number of rounds has to be right before they
        // run. A failed ASSERT ends the test, and the cases after it are not tried.
        ASSERT_EQ(result.snapshots.size(), c.rounds);
        // Events are compared for round 1 alone; later rounds are checked through their snapshots.
        EXPECT_EQ(summaries(result.events[0]), c.roundOne);
        for (const auto& [round, expected] : c.snapshots) {
            // Rounds count from 1 and the vector from 0.
            EXPECT_EQ(snap(result.snapshots[round - 1]), expected) << "round " << round;
        }
    }
}

// The divisor is the number of directions named, not of cards reached: 100 from slot 1 to left and
// right gives slot 2 just 50. Halves go up, not away from zero: 5 / 2 = 2.5 becomes 3, but -5 / 2
// = -2.5 becomes -2, so a raise and its negative need not cancel out. Likewise 101 / 3 gives 34
// and 99 / 2 gives 50.
TEST_F(FightAbilitiesTest, AmountsSplitOverEveryDirectionAndRoundHalvesUp) {
    // A null strength marks the attack case, where the amount comes from the card's attack value.
    struct Case {
        const char* type;
        Value strength;
        int slot;
        std::vector<std::string> directions;
        std::vector<std::string> events;
    };
    // Player 1's cards sit in slots 1 to 4, player 2's only in slot 3 (facing slot 3).
    const Case cases[] = {
        {"raise_hp", "100", 1, {"left", "right"}, {"raise_hp 1:1>1:2 50"}},
        {"raise_hp",
         100,
         3,
         {"left", "right", "self"},
         {"raise_hp 1:3>1:2 33", "raise_hp 1:3>1:4 33", "raise_hp 1:3>1:3 33"}},
        {"raise_hp", 5, 3, {"left", "right"}, {"raise_hp 1:3>1:2 3", "raise_hp 1:3>1:4 3"}},
        {"raise_hp", -5, 3, {"left", "right"}, {"raise_hp 1:3>1:2 -2", "raise_hp 1:3>1:4 -2"}},
        {"raise_attack",
         101,
         2,
         {"left", "right", "frontLeft"},
         {"raise_attack 1:2>1:1 34", "raise_attack 1:2>1:3 34"}},
        {"heal", 99, 3, {"front", "frontLeft"}, {"heal 1:3>2:3 50"}},
        {"attack",
         nullptr,
         3,
         {"front", "frontRight", "frontLeft"},
         {"attack 1:3>2:3 33 medium", "attack 1:3>2 33 medium dir=frontRight", "attack 1:3>2 33 medium dir=frontLeft"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " from slot " + std::to_string(c.slot));
        std::map<int, Value> slots;
        // Plain cards give the neighbours something to be raised or healed; the one in the tested
        // slot is replaced below.
        for (int slot = 1; slot <= 4; ++slot) slots[slot] = card(100, 0, {});
        // An attack ability has a say in how long the fight lasts, so it is tied to round 1. The
        // other types can stay on always.
        const std::string event = c.strength.is_null() ? "round_eq" : "always";
        const Value eventData = c.strength.is_null() ? Value(1) : Value();
        // The second 100 is the attack value that the attack case splits into three strikes of 33.
        slots[c.slot] = card(100, 100, {ability(c.type, c.directions, event, eventData, c.strength)});
        // This card has an attack of 0 aimed at its own side and tied to round 1. It sets the pace
        // of the fight without changing hit points.
        const Value pacer = row({{3, card(100, 0, {attack({"left"}, "round_eq", 1)})}});
        const FightResult result = fight(row(slots), pacer);
        ASSERT_FALSE(result.events.empty());
        std::vector<std::string> events;
        for (const std::string& line : summaries(result.events[0])) {
            // Asking for player 1 as the source leaves out the pacer, whose line would start with
            // "attack 2:" and otherwise mix with the attack case.
            if (line.starts_with(std::string(c.type) + " 1:")) events.push_back(line);
        }
        EXPECT_EQ(events, c.events);
    }
}

TEST_F(FightAbilitiesTest, AnAbilityWithoutDirectionsToShareItsAmountDoesNothing) {
    // A strike, a heal and a raise, each with an empty direction list. Player 2 has no cards, so
    // nothing else could cause an event.
    const Value p1 = row({{3, card(100, 50,
                                   {attack({}), ability("heal", {}, "always", nullptr, 10),
                                    ability("raise_hp", {}, "always", nullptr, 10)})}});
    const FightResult result = fight(p1, row({}));
    // Nobody can be hurt, so the fight runs to its limit of 20 rounds.
    ASSERT_EQ(result.snapshots.size(), 20u);
    for (const RoundEvents& events : result.events) EXPECT_TRUE(events.empty());
    EXPECT_EQ(snap(result.snapshots.back()), (Snap{{0, 0, 100, 0, 0}, 100, {0, 0, 0, 0, 0}, 100}));
    // Dividing an amount by zero directions would give an infinite or undefined number; this check
    // catches one that reached the player.
    EXPECT_TRUE(std::isfinite(result.snapshots.back().p2.hp));
    // The skipped ability is not silent: the message names its type, the player and the slot.
    EXPECT_TRUE(log().has("The attack of card 1:3 names no direction and does nothing"));
    EXPECT_TRUE(log().has("The heal of card 1:3 names no direction and does nothing"));
}

TEST_F(FightAbilitiesTest, ReactionsThatAnswerEachOtherForEverEndAtTheWaveBound) {
    // Each strike back is damage that the other card strikes back at.
    const Value p1 =
        row({{3, card(1e6, 1, {attack({"front"}, "round_eq", 1), attack({"front"}, "onDamage", "self")})}});
    // An attack of 1 against a million hit points keeps both cards standing, so the wave bound is
    // what stops the exchange and not a death.
    const Value p2 = row({{3, card(1e6, 1, {attack({"front"}, "onDamage", "self")})}});
    const FightResult result = fight(p1, p2);
    ASSERT_EQ(result.snapshots.size(), 1u);
    // One opening strike plus one strike back in each wave.
    EXPECT_EQ(result.events[0].size(), 1u + game::fight::maxCascadeWaves);
    // The waves alternate, beginning with a strike by 2:3. Of 1000 waves, 500 hit 1:3 and 500 hit
    // 2:3, which also took the opening strike, hence 501. These numbers and the log text are
    // written out for 1000 waves, so a change to maxCascadeWaves has to be carried over here.
    EXPECT_EQ(snap(result.snapshots[0]), (Snap{{0, 0, 1e6 - 500, 0, 0}, 100, {0, 0, 1e6 - 501, 0, 0}, 100}));
    EXPECT_TRUE(log().has("The reactions of round 1 did not settle in 1000 waves"));
}

TEST_F(FightAbilitiesTest, BadDirectionsAndQualifiersEndTheFightInDebugBuildsOnly) {
    // line is the logged text, expected with the debug flag on and off; releaseRoundOne is round 1
    // as it looks when the fight goes on.
    struct Case {
        const char* name;
        Value p1;
        Value p2;
        const char* line;
        std::vector<std::string> releaseRoundOne;
    };
    // In the first case the strike costs player 2 the full 30 although a card stands in the facing
    // slot, and the unknown direction is kept in the event. In the second, 2:3 is damaged and has
    // reflect_damage, yet no reflect line appears, because the qualifier matches nothing.
    const Case cases[] = {
        {"an unknown direction counts as an empty slot",
         row({{3, card(100, 30, {attack({"up"}, "round_eq", 1)})}}),
         row({{3, card(100, 0, {})}}),
         "unknown direction up",
         {"attack 1:3>2 30 medium dir=up"}},
        {"an unknown qualifier admits no trigger event",
         row({{3, card(100, 30, {attack({"front"}, "round_eq", 1)})}}),
         row({{3, card(100, 10, {ability("reflect_damage", {}, "onDamage", "everyone")})}}),
         "unknown event param: onDamage everyone",
         {"attack 1:3>2:3 30 medium"}},
    };
    auto& debugLogger = qvlib::logging::DebugLogger::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The flag lives in a singleton and outlasts a case, so both halves of the loop set it and
        // do not rely on what the case before left behind.
        debugLogger.setDebugBuild(true);
        EXPECT_THROW(fight(c.p1, c.p2), qvlib::logging::LoggerError);
        EXPECT_TRUE(log().has("ERROR:"));
        EXPECT_TRUE(log().has(c.line));
        // Taken here so that the line looked for at the end comes from the second run.
        log().take();
        debugLogger.setDebugBuild(false);
        const FightResult result = fight(c.p1, c.p2);
        // Guards the access to events[0]. The strike is tied to round 1, so the fight is over
        // after one round.
        ASSERT_EQ(result.events.size(), 1u);
        EXPECT_EQ(summaries(result.events[0]), c.releaseRoundOne);
        EXPECT_TRUE(log().has(c.line));
    }
}

}  // namespace
}  // namespace fight_tests
