/*
 * Saves and loads SaveGame records through files in the documents folder and checks which file
 * each step picks. A save moves on to the next numbered slot and stamps the record with a time; a
 * load compares those stamps, takes the newest slot and falls back to the plain file name when no
 * slot is usable. The slot reached by a load decides where the next save goes, so several tests
 * load first and then save.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/files/files.h"
#include "platform/runtime/runtime.h"
#include "qvlib/savegame/savegame.h"
#include "support/fixture.h"
#include "support/log_recorder.h"

namespace {

using platform::files::BaseDir;
using platform::files::Files;
using platform::runtime::Runtime;
using qvlib::savegame::SaveGame;

class SaveGameTest : public support::GameTest {
protected:
    static void writeFile(const std::string& name, const std::string& text) {
        ASSERT_TRUE(Files::getInstance().write(BaseDir::documents, name, text));
    }
    // A missing file is parsed as "null", so it reads as a null value instead of raising a parse
    // error.
    static Value readFile(const std::string& name) {
        return Value::parse(Files::getInstance().read(BaseDir::documents, name).value_or("null"));
    }
};

TEST_F(SaveGameTest, RotationWritesTheSlotsInTurn) {
    SaveGame game("progress.json", 3);
    std::vector<int> slots;
    for (int i = 0; i < 4; ++i) {
        game.saveTable["round"] = i;
        ASSERT_TRUE(game.save());
        slots.push_back(*game.currentSlot());
        // Stamps count whole seconds. Without this step slots 1 and 3 would tie, and the reload
        // below would pick slot 3 with round 2.
        Runtime::getInstance().advance(1000);
    }
    // The fourth save wraps round to slot 1, replacing round 0 with round 3.
    EXPECT_EQ(slots, (std::vector<int>{1, 2, 3, 1}));
    EXPECT_EQ(readFile("progress.json1")["round"], 3);
    EXPECT_EQ(readFile("progress.json3")["round"], 2);
    EXPECT_FALSE(Files::getInstance().exists(BaseDir::documents, "progress.json"));

    // A new object finds slot 1 newest and goes on with slot 2.
    SaveGame again("progress.json", 3);
    Value target = Value::object();
    EXPECT_EQ(again.load(&target), true);
    EXPECT_EQ(target["round"], 3);
    again.save();
    EXPECT_EQ(again.currentSlot(), 2);
}

TEST_F(SaveGameTest, NewestSlotWinsAndTheHigherSlotOnEqualTimes) {
    writeFile("s1", R"({"lastSaveInSeconds": 500, "from": 1})");
    writeFile("s2", R"({"lastSaveInSeconds": 700, "from": 2})");
    writeFile("s3", R"({"lastSaveInSeconds": 700, "from": 3})");
    SaveGame game("s", 3);
    EXPECT_EQ(game.load(), true);
    EXPECT_EQ(game.saveTable["from"], 3);
    EXPECT_EQ(game.currentSlot(), 3);
    game.save();
    EXPECT_EQ(game.currentSlot(), 1);
}

TEST_F(SaveGameTest, UnusableSlotsFallBackToTheBaseFile) {
    writeFile("s", R"({"lastSaveInSeconds": 10, "from": "base"})");
    writeFile("s1", "not json");
    // This parses, but without lastSaveInSeconds it cannot be ranked, so it does not count as a
    // slot.
    writeFile("s2", R"({"from": "no time"})");
    SaveGame game("s", 3);
    EXPECT_TRUE(game.hasSaveGame());
    EXPECT_EQ(game.load(), true);
    EXPECT_EQ(game.saveTable["from"], "base");
    // Slot 0 stands for the base file; the next save goes to slot 1 and replaces the broken text
    // there.
    EXPECT_EQ(game.currentSlot(), 0);
    game.save();
    EXPECT_EQ(game.currentSlot(), 1);
    EXPECT_EQ(readFile("s1")["from"], "base");
}

TEST_F(SaveGameTest, LoadMergesNestedRecordsIntoTheTarget) {
    writeFile("p", R"({"lastSaveInSeconds": 10, "stats": {"gold": 5}, "name": "new"})");
    SaveGame game("p", 1);
    Value target = {{"stats", {{"gold", 1}, {"gems", 2}}}, {"name", "old"}, {"kept", true}};
    EXPECT_EQ(game.load(&target), true);
    // The merge goes into nested records: gold changes from 1 to 5 while gems stays 2, and the
    // stamp arrives with the other fields.
    EXPECT_EQ(target, (Value{{"lastSaveInSeconds", 10}, {"stats", {{"gold", 5}, {"gems", 2}}}, {"name", "new"}, {"kept", true}}));
}

TEST_F(SaveGameTest, UndecodableOrMissingFilesLeaveTheTargetAlone) {
    SaveGame game("p", 1);
    const Value before = game.saveTable;
    // No file at all gives nullopt, whereas a file that cannot be used gives false.
    EXPECT_EQ(game.load(), std::nullopt);
    EXPECT_FALSE(game.hasSaveGame());

    support::LogRecorder log;
    for (const char* text : {"{broken", "[1, 2]", ""}) {
        writeFile("p", text);
        EXPECT_EQ(game.load(), false) << text;
        EXPECT_EQ(game.saveTable, before) << text;
    }
    EXPECT_TRUE(log.has("does not hold a record"));
}

TEST_F(SaveGameTest, SaveStampsTheTimeAndReplacesTheFile) {
    Runtime::getInstance().setVirtualWallClock(1'700'000'000);
    SaveGame game("p", 0);
    Value record = {{"level", 4}};
    ASSERT_TRUE(game.save(&record));
    EXPECT_EQ(readFile("p"), (Value{{"level", 4}, {"lastSaveInSeconds", 1'700'000'000}}));
    // The stamp is also set in the caller's own record.
    EXPECT_EQ(record["lastSaveInSeconds"], 1'700'000'000);
}

}  // namespace
