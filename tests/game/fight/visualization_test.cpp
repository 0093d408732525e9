/*
 * Checks the path from a fight answer to the data a playback needs: a list of timed rounds with
 * instructions, and the final state of both players. Whole messages go through fromMessage first,
 * then the final state and single instructions are parsed on their own, and last the intro script
 * is read from disk and converted. Faulty input should leave a usable result plus a log line, so
 * most tests check both. The intro test also swaps the process-wide resources root and puts it
 * back at the end.
 */
#include "game/fight/visualization.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include <unistd.h>

#include "kestrune.h"
#include "platform/files/files.h"
#include "support/fixture.h"
#include "support/log_recorder.h"

namespace {

using game::fight::fromIntroScript;
using game::fight::fromMessage;
using game::fight::parseFinalState;
using game::fight::parseInstruction;
using game::fight::TargetRef;
using qvlib::Value;

// The recorder lives strictly inside the base fixture's lifetime: it is created after the base
// set-up and dropped before the base tear-down.
class VisualizationTest : public support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        log.emplace();
    }
    void TearDown() override {
        log.reset();
        GameTest::TearDown();
    }
    // Optional, because the recorder may start only once the base set-up has run, which is later
    // than the fixture's construction.
    std::optional<support::LogRecorder> log;
};

// `count` rounds of 1000 ms, each with one sound instruction.
Value rounds(int count) {
    // Starting from an explicit array keeps a count of 0 an empty list instead of a null value.
    Value list = Value::array();
    // The extra pair of braces around the sound record makes the round's visualization a list with
    // one instruction.
    for (int i = 0; i < count; ++i) list.push_back({{"visualization", {{{"type", "sound"}}}}, {"time", 1000}});
    return list;
}

// Both players' end with the first player's health `hp`.
Value endState(double hp) { return Value::array({{{"hp", hp}, {"cards", Value::array()}}, {{"hp", 0}}}); }

TEST_F(VisualizationTest, EachCarrierYieldsItsRoundsAndFinalState) {
    struct Case {
        const char* name;
        Value message;
        std::size_t rounds;
        double hp;
    };
    // Each case has its own hit points, 11 to 16, so a state taken from the wrong place shows up.
    // The simulation message keeps its rounds under "visualized". For the league fight the nested
    // state with 1 and the two nested rounds must lose to 15 and four. The last case mixes both
    // levels, with rounds from the nested result and the state from the top, so the two fields are
    // resolved separately.
    const Case cases[] = {
        {"boss", {{"_type", "bossresult"}, {"visualization", rounds(2)}, {"finalState", endState(11)}}, 2, 11},
        {"replay", {{"_type", "fight_replay"}, {"visualization", rounds(3)}, {"finalState", endState(12)}}, 3, 12},
        {"simulation", {{"_type", "fight_simulation"}, {"visualized", rounds(1)}, {"finalState", endState(13)}}, 1, 13},
        {"arena nested",
         {{"_type", "fightenemy"}, {"fightresult", {{"visualization", rounds(2)}, {"finalState", endState(14)}}}}, 2, 14},
        {"league top level replaces nested",
         {{"_type", "league_fight"},
          {"fightresult", {{"visualization", rounds(2)}, {"finalState", endState(1)}}},
          {"visualization", rounds(4)},
          {"finalState", endState(15)}},
         4, 15},
        {"arena top level state only",
         {{"_type", "fightenemy"}, {"fightresult", {{"visualization", rounds(2)}}}, {"finalState", endState(16)}}, 2, 16},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto playback = fromMessage(c.message);
        // Asserted, because the lines below dereference the optional and take the front of the
        // list.
        ASSERT_TRUE(playback.visualization);
        EXPECT_EQ(playback.visualization->size(), c.rounds);
        EXPECT_EQ(playback.visualization->front().time, 1000);
        ASSERT_TRUE(playback.finalState);
        EXPECT_EQ((*playback.finalState)[0].hp, c.hp);
    }
}

TEST_F(VisualizationTest, BrokenAnswersAreLoggedAndReadAsAbsent) {
    // A visualization of the wrong type still counts as present but yields no rounds, whereas a
    // final state of the wrong shape is absent altogether.
    const auto notAList = fromMessage({{"_type", "bossresult"}, {"visualization", "rounds"}, {"finalState", {{"hp", 1}}}});
    ASSERT_TRUE(notAList.visualization);
    EXPECT_TRUE(notAList.visualization->empty());
    EXPECT_FALSE(notAList.finalState);
    EXPECT_TRUE(log->has("Fight visualization is not a list of rounds"));
    EXPECT_TRUE(log->has("Final state is not a list of two players"));

    // Bad rounds keep their places, so the count stays 2: the 7 becomes a round without
    // instructions, and the time of -5 is raised to 0.
    const auto badRounds = fromMessage({{"_type", "bossresult"}, {"visualization", {7, {{"time", -5}}}}});
    ASSERT_EQ(badRounds.visualization->size(), 2u);
    EXPECT_TRUE((*badRounds.visualization)[0].instructions.empty());
    EXPECT_EQ((*badRounds.visualization)[1].time, 0);
    EXPECT_TRUE(log->has("Fight round is not a record"));

    // The type decides before the content does: this message carries a well-formed round, yet
    // nothing is read from it.
    const auto unknown = fromMessage({{"_type", "questresult"}, {"visualization", rounds(1)}});
    EXPECT_FALSE(unknown.visualization);
    EXPECT_TRUE(log->has("Not a fight answer: questresult"));
    EXPECT_FALSE(fromMessage(Value()).visualization);
}

TEST_F(VisualizationTest, FinalStateCardsAreSparseBySlot) {
    // Cards are indexed from 0 here, unlike the 1-based card rows of the fight itself. The null
    // leaves index 1 empty, and index 3 is empty because the list ends before it.
    const Value asList = {{{"hp", 5}, {"cards", {{{"hp", 1}, {"attack", 2}}, nullptr, {{"hp", 3}, {"attack", 4}}}}},
                          {{"hp", 6}}};
    const auto list = parseFinalState(asList);
    ASSERT_TRUE(list);
    EXPECT_EQ((*list)[0].cards[0]->attack, 2);
    EXPECT_FALSE((*list)[0].cards[1]);
    EXPECT_EQ((*list)[0].cards[2]->hp, 3);
    EXPECT_FALSE((*list)[0].cards[3]);
    EXPECT_EQ((*list)[1].hp, 6);

    // Keys are slot numbers from 1, so "2" lands at index 1 and "5" at index 4. "9" has no slot
    // and is dropped with a log line, and the missing attack of slot 5 reads as 0.
    const Value asRecord = {{{"hp", 5}},
                            {{"hp", 6}, {"cards", {{"2", {{"hp", 7}, {"attack", 8}}}, {"5", {{"hp", 9}}}, {"9", {{"hp", 1}}}}}}};
    const auto record = parseFinalState(asRecord);
    ASSERT_TRUE(record);
    EXPECT_FALSE((*record)[1].cards[0]);
    EXPECT_EQ((*record)[1].cards[1]->attack, 8);
    EXPECT_EQ((*record)[1].cards[4]->hp, 9);
    EXPECT_EQ((*record)[1].cards[4]->attack, 0);
    EXPECT_TRUE(log->has("Final state slot out of range: 9"));
}

TEST_F(VisualizationTest, InstructionFieldsDefaultAndTransitionsKeepOnlyDisplayProperties) {
    const auto bare = parseInstruction(Value::object());
    EXPECT_EQ(bare.type, "");
    EXPECT_FALSE(bare.delay);
    EXPECT_FALSE(bare.cardId);
    EXPECT_FALSE(bare.duration);
    EXPECT_FALSE(bare.relativeToTemplate);
    EXPECT_FALSE(bare.relativeToPlayerPortrait);
    EXPECT_FALSE(bare.horizontalMirrored);

    // The first transition mixes a display property with its timing fields and two properties that
    // are not supported; the second carries a target of its own.
    const auto moved = parseInstruction(
        {{"type", "card"},
         {"delay", 300},
         {"cardId", {{"pid", 2}, {"id", 4}}},
         {"transitions",
          {{{"x", 10}, {"width", 99}, {"isVisible", 0}, {"time", 200}, {"transition", "outQuad"}, {"delta", true}},
           {{"cardId", {{"pid", 1}}}, {"direction", "frontLeft"}}}}});
    EXPECT_EQ(moved.delay, 300);
    EXPECT_EQ(moved.cardId, (TargetRef{2, 4}));
    ASSERT_EQ(moved.transitions.size(), 2u);
    const auto& first = moved.transitions[0];
    EXPECT_EQ(first.value("x"), 10);
    // Only x is left in `to`: time, transition and delta have fields of their own, while width and
    // isVisible are dropped and logged.
    EXPECT_EQ(first.to.size(), 1u);
    EXPECT_EQ(first.time, 200);
    EXPECT_EQ(first.transition, "outQuad");
    EXPECT_TRUE(first.delta);
    EXPECT_TRUE(log->has("Transition property ignored: width"));
    EXPECT_TRUE(log->has("Transition property ignored: isVisible"));
    // A target without an id is valid and means the player, so the slot stays unset instead of
    // becoming 0.
    EXPECT_EQ(moved.transitions[1].cardId, (TargetRef{1, std::nullopt}));
    EXPECT_EQ(moved.transitions[1].direction, "frontLeft");

    // Slot 6 invalidates the whole target; it is not reduced to a reference to player 1.
    EXPECT_FALSE(parseInstruction({{"cardId", {{"pid", 1}, {"id", 6}}}}).cardId);
    EXPECT_TRUE(log->has("Target slot out of range"));
}

TEST_F(VisualizationTest, IntroScriptComesFromTheSkinsResourceFileOrNotAtAll) {
    EXPECT_STREQ(game::fight::introScriptPath(true), "assets_kestrune/scripts/script_intro_fight.json");
    EXPECT_STREQ(game::fight::introScriptPath(false), "assets/scripts/script_intro_fight.json");

    auto& files = platform::files::Files::getInstance();
    // The process id keeps test runs in parallel apart. The directory is removed but not created
    // yet, so the first read finds no script.
    const auto root = std::filesystem::temp_directory_path() / ("intro_fight_" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    // Files is a singleton shared with the other tests of the process, so the root in use is
    // remembered for the restore below.
    const auto shipped = files.root(platform::files::BaseDir::resources);
    files.setRoot(platform::files::BaseDir::resources, root);
    EXPECT_FALSE(game::fight::readIntroScript());
    EXPECT_TRUE(log->has("Intro fight script missing"));

    // The file goes where the active skin looks for it; under the other skin's path the second
    // read would miss it.
    const auto path = root / game::fight::introScriptPath(kestrune::enabled());
    std::filesystem::create_directories(path.parent_path());
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the script is read back.
    std::ofstream(path) << Value{{"visualized", rounds(3)}, {"finalState", endState(20)}}.dump();
    const auto script = game::fight::readIntroScript();
    ASSERT_TRUE(script);
    const auto playback = fromIntroScript(*script);
    EXPECT_EQ(playback.visualization->size(), 3u);
    EXPECT_EQ((*playback.finalState)[0].hp, 20);
    files.setRoot(platform::files::BaseDir::resources, shipped);
    std::filesystem::remove_all(root);
}

}  // namespace
