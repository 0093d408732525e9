/*
 * Plays whole fights through the simulator and compares what comes out: the number of rounds, the
 * winner, the hit points after a round, and the events or log lines. Decks are built as raw
 * records with the shared helpers and passed to fight(), which runs one new simulator per call.
 * Results are turned into compact snapshots and texts before comparison, so a failure prints
 * readable values. The first two tests are tables of cases; the last two follow one deck through
 * temporary changes and through the debug log.
 */
#include "game/fightsimulator.h"

#include <gtest/gtest.h>

#include "game/fight/fight_decks.h"
#include "qvlib/logging/debuglogger.h"

namespace fight_tests {
namespace {

using game::FightResult;

class FightSimulatorTest : public FightTest {
protected:
    // Takes row and starting hit points for player 1, then the same for player 2. A simulator is
    // created for each call, so no damage or raise carries over between cases.
    static FightResult fight(const Value& p1, double p1Hp, const Value& p2, double p2Hp) {
        return game::fightsimulator::create(p1, p1Hp, p2, p2Hp)->simulate();
    }
};

// Player 1's card dies on the second hit; player 2's card strikes "front" on the trigger given.
Value victim() { return row({{3, card(100, 0, {die()})}}); }
// Without eventData the key is left out of the ability, which suits "always"; round triggers must
// pass their round.
Value striker(const std::string& event, const Value& eventData = nullptr) {
    return row({{3, card(100, 50, {die(), ability("attack", {"front"}, event, eventData)})}});
}

// The fight goes on while a strike is still to come: round_eq 2 is pending in round 1 and spent
// after round 2, while round_ge 2 stays live. It also ends when a player is at 0 or below, and
// after round 20. The player with more hit points left wins, even if both are negative, and equal
// values give 0 for a draw.
TEST_F(FightSimulatorTest, RoundLoopPlaysUntilAPlayerFallsOrNoAttackIsLeft) {
    struct Case {
        const char* name;
        Value p1;
        double p1Hp;
        Value p2;
        double p2Hp;
        std::size_t rounds;
        int winner;
        // Rounds that are not listed are not compared; an empty map checks only the length and the
        // winner.
        std::map<int, Snap> snapshots;  // by round number
    };
    const Value blank = row({});
    // A card that always strikes the empty slot facing it for nothing: the fight never ends early.
    const Value idler = row({{1, card(100, 0, {ability("attack", {"front"})})}});
    // Slots face each other mirrored, slot s against 6 - s, so player 2's slot 5 strikes the idler
    // in slot 1: 20 rounds of 1 damage leave 80. A strike at an empty slot reaches the player.
    // Where both players fall, the two cards in slot 1 each face an empty slot 5, which gives 10 -
    // 40 = -30 for player 2 and 10 - 50 = -40 for player 1, so player 2 wins.
    const Case cases[] = {
        {"two empty rows", blank, 10, blank, 10, 0, 0, {}},
        {"two empty rows, unequal players", blank, 10, blank, 5, 0, 1, {}},
        {"a player starting at 0", victim(), 0, striker("always"), 10, 0, 2, {}},
        {"the striker kills the card, then the player",
         victim(),
         10,
         striker("always"),
         10,
         3,
         2,
         {{1, {{0, 0, 50, 0, 0}, 10, {0, 0, 100, 0, 0}, 10}},
          {2, {{0, 0, 0, 0, 0}, 10, {0, 0, 100, 0, 0}, 10}},
          {3, {{0, 0, 0, 0, 0}, -40, {0, 0, 100, 0, 0}, 10}}}},
        {"round_ge 2 keeps the fight going from round 1",
         victim(),
         10,
         striker("round_ge", 2),
         10,
         4,
         2,
         {{1, {{0, 0, 100, 0, 0}, 10, {0, 0, 100, 0, 0}, 10}},
          {2, {{0, 0, 50, 0, 0}, 10, {0, 0, 100, 0, 0}, 10}},
          {3, {{0, 0, 0, 0, 0}, 10, {0, 0, 100, 0, 0}, 10}},
          {4, {{0, 0, 0, 0, 0}, -40, {0, 0, 100, 0, 0}, 10}}}},
        {"round_eq 2 stops the fight after its round",
         victim(),
         10,
         striker("round_eq", 2),
         10,
         2,
         0,
         {{1, {{0, 0, 100, 0, 0}, 10, {0, 0, 100, 0, 0}, 10}}, {2, {{0, 0, 50, 0, 0}, 10, {0, 0, 100, 0, 0}, 10}}}},
        {"round_eq given as text", victim(), 10, striker("round_eq", "2"), 10, 2, 0, {}},
        {"an empty row is struck through",
         blank,
         10,
         striker("always"),
         10,
         1,
         2,
         {{1, {{0, 0, 0, 0, 0}, -40, {0, 0, 100, 0, 0}, 10}}}},
        {"the fight stops after round 20",
         idler,
         11,
         row({{5, card(100, 1, {ability("attack", {"front"})})}}),
         10,
         20,
         1,
         {{20, {{80, 0, 0, 0, 0}, 11, {0, 0, 0, 0, 100}, 10}}}},
        {"both players fall in one round: the higher remainder wins",
         row({{1, card(100, 40, {ability("attack", {"front"})})}}),
         10,
         row({{1, card(100, 50, {ability("attack", {"front"})})}}),
         10,
         1,
         2,
         {{1, {{100, 0, 0, 0, 0}, -40, {100, 0, 0, 0, 0}, -30}}}},
        {"both players fall to the same remainder",
         row({{1, card(100, 50, {ability("attack", {"front"})})}}),
         10,
         row({{1, card(100, 50, {ability("attack", {"front"})})}}),
         10,
         1,
         0,
         {}},
        {"a raise of hit points shows in its round's snapshot",
         row({{1, card(100, 0, {ability("raise_hp", {"right"}, "round_eq", 1, 100)})}, {2, card(100, 0, {})}}),
         10,
         row({{4, card(100, 50, {ability("attack", {"front"})})}}),
         1000,
         20,
         2,
         {{1, {{100, 150, 0, 0, 0}, 10, {0, 0, 0, 100, 0}, 1000}},
          {2, {{100, 0, 0, 0, 0}, 10, {0, 0, 0, 100, 0}, 1000}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FightResult result = fight(c.p1, c.p1Hp, c.p2, c.p2Hp);
        // Snapshots and events both hold one entry per round played, so a fight decided before
        // round 1 leaves both empty.
        EXPECT_EQ(result.snapshots.size(), c.rounds);
        EXPECT_EQ(result.events.size(), c.rounds);
        EXPECT_EQ(result.winner, c.winner);
        // In the raise case slot 2 shows 100 + 100 - 50 = 150 after round 1. The raise then
        // expires while the damage stays, so round 2 ends at 100 - 50 - 50 = 0.
        for (const auto& [round, expected] : c.snapshots) {
            // Round numbers start at 1 and the vector at 0. The assertion stops the test before a
            // fight that ended too early would be indexed past its end.
            ASSERT_LE(static_cast<std::size_t>(round), result.snapshots.size());
            EXPECT_EQ(snap(result.snapshots[round - 1]), expected) << "round " << round;
        }
    }
}

TEST_F(FightSimulatorTest, RaceBonusRaisesQualifyingRowsBeforeTheFirstRoundOnly) {
    struct Case {
        const char* name;
        Value p1;
        double p1Hp;
        Value p2;
        std::vector<std::string> roundOne;  // the race bonus events
        double p1After;                     // player 1 after every round
        double p2After;
    };
    // Two cards of one race and a "Neutral" one, striking for nothing in rounds 1 and 2.
    const Value elves = row({{1, card(100, 0, {ability("attack", {"front"}, "round_eq", 2)}, "Elf")},
                             {2, card(100, 0, {}, "Elf")},
                             {3, card(100, 0, {}, "Neutral")}});
    // A lone Neutral card earns player 2 no bonus, which keeps that player at 100 while player 1's
    // rounding is checked.
    const Value neutrals = row({{2, card(100, 0, {}, "Neutral")}});
    const Value raceless = row({{2, card(100, 0, {})}});
    // The bonus is 20 percent of the player's hit points, rounded: 333 * 1.2 = 399.6 gives 400,
    // and 332 * 1.2 = 398.4 gives 398. The event carries the new total, not the amount added. Two
    // cards of one race qualify even beside a Neutral card, but one such card with a Neutral one
    // does not.
    const Case cases[] = {
        {"399.6 rounds up", elves, 333, neutrals, {"race_bonus 1>1 400"}, 400, 100},
        {"398.4 rounds down", elves, 332, neutrals, {"race_bonus 1>1 398"}, 398, 100},
        {"one card of one race with one Neutral card",
         row({{1, card(100, 0, {ability("attack", {"front"}, "round_eq", 2)}, "Elf")},
              {2, card(100, 0, {}, "Neutral")}}),
         100,
         neutrals,
         {},
         100,
         100},
        {"two races",
         row({{1, card(100, 0, {ability("attack", {"front"}, "round_eq", 2)}, "Elf")}, {2, card(100, 0, {}, "Orc")}}),
         100,
         neutrals,
         {},
         100,
         100},
        {"both rows qualify", elves, 100, elves, {"race_bonus 1>1 120", "race_bonus 2>2 120"}, 120, 120},
        {"a card without a race spoils it for both rows", elves, 100, raceless, {}, 100, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FightResult result = fight(c.p1, c.p1Hp, c.p2, 100);
        // The round_eq 2 strike makes these fights last exactly two rounds, which is needed to see
        // that the bonus is not given again.
        ASSERT_EQ(result.snapshots.size(), 2u);
        std::vector<std::vector<std::string>> bonuses(2);
        for (std::size_t round = 0; round < 2; ++round) {
            for (const std::string& line : summaries(result.events[round])) {
                if (line.starts_with("race_bonus")) bonuses[round].push_back(line);
            }
        }
        EXPECT_EQ(bonuses[0], c.roundOne);
        EXPECT_EQ(bonuses[1], std::vector<std::string>{});
        // The strikes have an attack of 0, so the hit points have to stay at the raised value
        // after both rounds. A second bonus would turn 120 into 144.
        for (const auto& snapshot : result.snapshots) {
            EXPECT_EQ(snapshot.p1.hp, c.p1After);
            EXPECT_EQ(snapshot.p2.hp, c.p2After);
        }
    }
}

TEST_F(FightSimulatorTest, TemporaryChangesLastOneRoundAndDamageTheFight) {
    // Round 1: the card in slot 1 raises its neighbour's attack and the neighbour strikes with
    // it; round 2 strikes with the base attack again. The first attack ability alone keeps the
    // fight going, until round 2.
    const Value p1 =
        row({{1, card(100, 0, {ability("raise_attack", {"right"}, "round_eq", 1, 30)})},
             {2, card(100, 10, {ability("attack", {"front"}, "round_eq", 2), ability("attack", {"front"})})}});
    const Value p2 = row({{4, card(1000, 0, {})}});
    // Player 1's slot 2 faces player 2's slot 4. Round 1 deals 10 + 30 = 40 and leaves 960; round
    // 2 deals 10 and leaves 950. It is 10 and not 20 although both attack triggers match in round
    // 2, so the card strikes once.
    const FightResult result = fight(p1, 10, p2, 10);
    ASSERT_EQ(result.snapshots.size(), 2u);
    EXPECT_EQ(snap(result.snapshots[0]), (Snap{{100, 100, 0, 0, 0}, 10, {0, 0, 0, 960, 0}, 10}));
    EXPECT_EQ(snap(result.snapshots[1]), (Snap{{100, 100, 0, 0, 0}, 10, {0, 0, 0, 950, 0}, 10}));
}

TEST_F(FightSimulatorTest, WritesTheDebugLogOfTheFightInDebugBuildsOnly) {
    auto& debugLogger = qvlib::logging::DebugLogger::getInstance();
    // The quiet fight has to come first: the recorder keeps its lines, so after a logged fight
    // this check would find the earlier "Start Condition:".
    debugLogger.setDebugBuild(false);
    fight(victim(), 11, striker("round_eq", 1), 10);
    EXPECT_FALSE(log().has("Start Condition:"));

    debugLogger.setDebugBuild(true);
    // The same decks as before, so the flag alone makes the difference. One strike of 50 hits the
    // card and neither player, and player 1 wins by 11 to 10.
    fight(victim(), 11, striker("round_eq", 1), 10);
    // The card line keeps HP at 100 and counts the damage under D, so the strike shows as D:50 and
    // not as HP:50. The order of the lines is not checked.
    const std::vector<std::string> expected = {"Start Condition:", "Player1 HP: 11",     " 3 HP:100 A:0 D:0",
                                               " 1 <empty>",       "Starting Round 1",   "attack 2:3 -> 1:3 50",
                                               "doing eventloop",  " 3 HP:100 A:0 D:50", "Player 1 wins!"};
    // Missing lines are gathered into one text, so a failure names them together instead of
    // stopping at the first.
    std::string missing;
    for (const std::string& part : expected) {
        if (!log().has(part)) missing += "\"" + part + "\" ";
    }
    EXPECT_EQ(missing, "");
    // round_eq 1 leaves no strike to come, so the log must not announce another round.
    EXPECT_FALSE(log().has("Starting Round 2"));
}

}  // namespace
}  // namespace fight_tests
