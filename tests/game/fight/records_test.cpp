/*
 * Checks how raw fight records become typed cards, rows and events. Single values come first, then
 * one card, then a row of five slots, then an event that is read and written back. The input is
 * mostly built with the deck helpers shared with the simulator tests, so it has the shape a real
 * fight is given. Bad input is expected to come back as an empty optional or an empty slot, and
 * for rows also as a log line, which the fixture's recorder captures.
 */
#include "game/fight/records.h"

#include <gtest/gtest.h>

#include <cmath>

#include "game/fight/fight_decks.h"

namespace fight_tests {
namespace {

using game::fight::readCard;
using game::fight::readCardRow;
using game::fight::readNumber;
using game::fight::roundHalfUp;

class FightRecordsTest : public FightTest {};

// A tie goes toward positive infinity, not away from zero as with std::round: 2.5 gives 3, but
// -2.5 gives -2 where std::round gives -3. Other values go to the nearest integer, so -2.6 gives
// -3. For -0.5 the comparison accepts 0 and -0 alike.
TEST_F(FightRecordsTest, RoundingGoesHalvesUpward) {
    const std::pair<double, double> cases[] = {{2.5, 3},     {-2.5, -2},   {2.4, 2},  {-2.6, -3},
                                               {399.6, 400}, {398.4, 398}, {-0.5, 0}, {100.0 / 3, 33}};
    for (const auto& [x, expected] : cases) EXPECT_EQ(roundHalfUp(x), expected) << x;
}

// The whole text has to be one finite number. Spaces around it and exponents pass, so " 7 " gives
// 7 and "1e2" gives 100, but "10abc" gives nothing rather than 10, and "inf" is refused although
// strtod would take it. A boolean is not read as 0 or 1.
TEST_F(FightRecordsTest, NumbersAreReadFromNumbersAndTextsHoldingOne) {
    const std::pair<Value, std::optional<double>> cases[] = {{10, 10.0},
                                                             {-2.5, -2.5},
                                                             {"10", 10.0},
                                                             {"-100", -100.0},
                                                             {" 7 ", 7.0},
                                                             {"1e2", 100.0},
                                                             {"abc", std::nullopt},
                                                             {"", std::nullopt},
                                                             {"10abc", std::nullopt},
                                                             {"inf", std::nullopt},
                                                             {true, std::nullopt},
                                                             {nullptr, std::nullopt},
                                                             {Value::array(), std::nullopt}};
    // Comparing optionals also compares presence, so a failed read cannot pass as 0.
    for (const auto& [value, expected] : cases) EXPECT_EQ(readNumber(value), expected) << value.dump();
}

TEST_F(FightRecordsTest, CardsTakeTheAlternativeKeys) {
    std::string fault;
    // `buffs` wins over `ability`; `directions` over `direction`; texts hold the numbers.
    const auto both = readCard({{"hp", 100},
                                {"attack", "25"},
                                {"race", "Elf"},
                                {"name", "Ash"},
                                {"mana", 3},
                                {"buffs", Value::array({ability("heal", {"left"}, "round_eq", "2", "-100")})},
                                {"ability", Value::array({die()})}},
                               fault);
    ASSERT_TRUE(both) << fault;
    EXPECT_EQ(both->attack, 25);
    EXPECT_EQ(both->race, "Elf");
    EXPECT_EQ(both->name, "Ash");
    // A single heal entry shows that the two lists are not merged: the die() under `ability` is
    // ignored once `buffs` is present.
    ASSERT_EQ(both->buffs.size(), 1u);
    EXPECT_EQ(both->buffs[0].type, "heal");
    EXPECT_EQ(both->buffs[0].strength, -100);
    // The trigger decides what eventData means. For round_eq it is a round number, here taken from
    // the text "2"; for onDamage in the next card it is kept as the qualifier "self".
    EXPECT_EQ(both->buffs[0].round, 2);
    EXPECT_EQ(both->buffs[0].directions, std::vector<std::string>{"left"});

    // An attack of 0 counts as given, not as missing, so this card must load.
    const auto fallback = readCard({{"hp", 100},
                                    {"attack", 0},
                                    {"ability", Value::array({{{"type", "reflect_damage"},
                                                               {"direction", {"self", "front"}},
                                                               {"event", "onDamage"},
                                                               {"eventData", "self"}}})}},
                                   fault);
    ASSERT_TRUE(fallback) << fault;
    ASSERT_EQ(fallback->buffs.size(), 1u);
    EXPECT_EQ(fallback->buffs[0].directions, (std::vector<std::string>{"self", "front"}));
    EXPECT_EQ(fallback->buffs[0].qualifier, "self");
    EXPECT_FALSE(fallback->race);

    // A type that takes no amount needs no other key: directions come out as an empty list and the
    // qualifier stays unset.
    const auto bare =
        readCard({{"hp", 1}, {"attack", 1}, {"buffs", Value::array({{{"type", "invulnerable"}}})}}, fault);
    ASSERT_TRUE(bare) << fault;
    EXPECT_TRUE(bare->buffs[0].directions.empty());
    EXPECT_FALSE(bare->buffs[0].qualifier);
}

TEST_F(FightRecordsTest, MalformedCardsLeaveTheirSlotsEmptyWithALogLine) {
    const Value good = card(100, 10, {die()});
    // The entries break one rule at a time. Strength may be left out for many types, but it must
    // be a number when given and must be there for raise_hp; round_ge likewise cannot do without
    // its round in eventData.
    const std::pair<const char*, Value> cases[] = {
        {"no hp", {{"attack", 10}}},
        {"hp without a number", {{"hp", "lots"}, {"attack", 10}}},
        {"no attack", {{"hp", 100}}},
        {"strength without a number", card(100, 10, {ability("heal", {"self"}, "always", nullptr, "much")})},
        {"an amount type without strength", card(100, 10, {ability("raise_hp", {"left"})})},
        {"a round trigger without its round", card(100, 10, {ability("attack", {"front"}, "round_ge")})},
        {"not a record", "card"},
    };
    for (const auto& [name, bad] : cases) {
        SCOPED_TRACE(name);
        // The cases expect the same message, so a line left over from the case before would
        // satisfy the check below.
        log().take();
        // The first list entry is slot 1, which puts the bad card in slot 2, the slot named in the
        // log. Slot 3 is a null gap and slot 5 lies past the end of the list.
        const game::fight::CardRow cards = readCardRow(Value::array({good, bad, nullptr, good}));
        EXPECT_TRUE(cards[1]);
        EXPECT_FALSE(cards[2]);
        EXPECT_FALSE(cards[3]);
        EXPECT_TRUE(cards[4]);
        EXPECT_FALSE(cards[5]);
        EXPECT_TRUE(log().has("The card in slot 2 is left out of the fight"));
    }
}

TEST_F(FightRecordsTest, RowsAreListsWithGapsOrRecordsKeyedBySlot) {
    const Value c = card(100, 10, {});
    // Six entries meet five slots: the sixth is dropped, as is the key "6" in the keyed row, so
    // both forms fill slots 2 and 5 alone.
    const game::fight::CardRow listed = readCardRow(Value::array({nullptr, c, nullptr, nullptr, c, c}));
    const game::fight::CardRow keyed = readCardRow({{"2", c}, {"5", c}, {"6", c}});
    for (const auto* cards : {&listed, &keyed}) {
        for (int slot = 1; slot <= 5; ++slot) EXPECT_EQ((*cards)[slot].has_value(), slot == 2 || slot == 5) << slot;
    }
    EXPECT_FALSE(readCardRow(nullptr)[1]);
}

// Reading and writing back must reproduce the record. `to` names a player without an `id`, so the
// writer has to leave that key out rather than emit a null or 0, and the nested trigger event has
// to keep its own targets and value.
TEST_F(FightRecordsTest, FightEventsKeepTheirJsonNames) {
    const Value record = {{"type", "attack"},
                          {"from", {{"pid", 1}, {"id", 3}}},
                          {"to", {{"pid", 2}}},
                          {"strength", 60},
                          {"size", "small"},
                          {"blocked", true},
                          {"direction", "front"},
                          {"event",
                           {{"type", "onDamage"},
                            {"from", {{"pid", 2}, {"id", 3}}},
                            {"to", {{"pid", 1}, {"id", 3}}},
                            {"player", 2},
                            {"opponent", 1},
                            {"value", 50}}}};
    EXPECT_EQ(game::fight::toValue(game::fight::readFightEvent(record)), record);
}

}  // namespace
}  // namespace fight_tests
