/*
 * Fights the same two decks with both simulator versions and compares the number of rounds, the
 * winner and the value of one card after each round. Each case holds one expected outcome per
 * version, so a row shows directly what the "round_le" event changes.
 */
#include "game/fightsimulatorv2.h"

#include <gtest/gtest.h>

#include "game/fight/fight_decks.h"

namespace fight_tests {
namespace {

using game::FightResult;

class FightSimulatorV2Test : public FightTest {};

// Both versions on the same decks: they differ only where "round_le" acts.
TEST_F(FightSimulatorV2Test, RoundLeActsAndKeepsAttacksActiveInVersion2Only) {
    struct Outcome {
        std::size_t rounds;
        int winner;
        std::vector<double> p1Slot3;  // player 1's card in slot 3 after each round
    };
    struct Case {
        const char* name;
        Value p1;
        Value p2;
        Outcome v1;
        Outcome v2;
    };
    const Value victim = row({{3, card(100, 0, {die()})}});
    auto striker = [](const Value& eventData) {
        return row({{3, card(100, 50, {die(), ability("attack", {"front"}, "round_le", eventData)})}});
    };
    // In version 2 the striker takes 50 from a card of 100 each round, so slot 3 reads 50, then 0,
    // and the fight ends after two rounds; version 1 records no round. In the heal row the card
    // loses 20 a round, and version 2 gives 10 back in rounds 1 to 3: 90, 80, 70, then 50.
    const Case cases[] = {
        {"an attack up to round 2", victim, striker(2), {0, 0, {}}, {2, 0, {50, 0}}},
        {"an attack up to round \"2\"", victim, striker("2"), {0, 0, {}}, {2, 0, {50, 0}}},
        {"an attack up to round 0", victim, striker(0), {0, 0, {}}, {0, 0, {}}},
        {"a heal up to round 3",
         row({{3, card(100, 0, {ability("heal", {"self"}, "round_le", 3, 10)})}}),
         row({{3, card(1000, 20, {ability("attack", {"front"})})}}),
         {20, 0, {80, 60, 40, 20}},
         {20, 0, {90, 80, 70, 50}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::pair<decltype(&game::fightsimulator::create), const Outcome*> versions[] = {
            {&game::fightsimulator::create, &c.v1}, {&game::fightsimulatorv2::create, &c.v2}};
        for (const auto& [create, expected] : versions) {
            SCOPED_TRACE(expected == &c.v1 ? "version 1" : "version 2");
            const FightResult result = create(c.p1, 10, c.p2, 10)->simulate();
            EXPECT_EQ(result.snapshots.size(), expected->rounds);
            EXPECT_EQ(result.winner, expected->winner);
            // Stops at the shorter list: the heal row expects 20 rounds but lists four values, and
            // a fight that ends early must not be read past its end.
            for (std::size_t round = 0; round < expected->p1Slot3.size() && round < result.snapshots.size(); ++round) {
                EXPECT_EQ(result.snapshots[round].p1.cards[2], expected->p1Slot3[round]) << "round " << round + 1;
            }
        }
    }
}

}  // namespace
}  // namespace fight_tests
