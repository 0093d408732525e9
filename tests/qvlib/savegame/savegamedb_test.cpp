/*
 * Checks a key and value store kept in an SQLite table that detects changes made behind its back.
 * Values are written with a type tag, and the reserved row "va" holds a hash that a later store on
 * the same file checks, next to a time in the row "ti". Most tests therefore write with one store,
 * change or reopen the file, and ask a second store to validate. The count of detected
 * manipulations lives in the settings, outside the savegame file, and detection is also reported
 * through the tracker.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/files/files.h"
#include "platform/sqlite/sqlite.h"
#include "qvlib/savegame/savegamedb.h"
#include "qvlib/settings/settingsmanager.h"
#include "qvlib/tracking/trackinginterface.h"
#include "qvlib/tracking/tracker.h"
#include "support/fixture.h"
#include "support/log_recorder.h"

namespace {

using platform::sqlite::Database;
using qvlib::savegame::SaveGameDB;
using qvlib::settings::SettingsManager;

constexpr const char* key = "caller's secret";

class CountingInterface : public qvlib::tracking::TrackingInterface {
public:
    void setSessionId(const std::string&) override {}
    void resetTimestamp() override {}
    void track(const std::string& action, const Value& attributes, Value, bool, const std::string&) override {
        // An "EVENT" is recorded under its eventName attribute, so tests can search for the event
        // itself; without that attribute the action name is kept.
        actions.push_back(action == "EVENT" ? attributes.value("eventName", action) : action);
    }
    void flush() override {}
    std::vector<std::string> actions;
};

class SaveGameDBTest : public support::GameTest {
protected:
    // Opens a separate connection to the file the stores use, so edits made through it bypass the
    // hash.
    static Database file() { return Database::open(platform::files::BaseDir::documents, SaveGameDB::defaultFileName); }
    // Reads as null as long as no manipulation was counted, which is why tests compare it with
    // Value().
    static Value manipulations() { return SettingsManager::getInstance().getValue(SaveGameDB::manipulationSetting); }
    // Reads the table directly and so also shows the reserved rows "ti" and "va", which getKeys
    // leaves out.
    static std::vector<std::string> rowKeys() {
        auto db = file();
        auto rows = db.prepare("SELECT savegamekey FROM savegame ORDER BY savegamekey");
        std::vector<std::string> keys;
        while (rows.step() == platform::sqlite::Step::row) keys.push_back(rows.columnText(0));
        return keys;
    }
    static std::vector<std::string> sorted(std::vector<std::string> keys) {
        std::sort(keys.begin(), keys.end());
        return keys;
    }
};

TEST_F(SaveGameDBTest, TypedValuesReadBackAsWrittenAfterAReload) {
    const std::vector<std::pair<std::string, Value>> cases = {
        {"digits", "007"},         {"truthText", "true"},   {"number", 12},
        {"real", 2.5},             {"flag", false},         {"record", {{"a", {1, 2}}}},
        {"list", Value::array()},  {"brace", "{not json"},  {"plain", "hello"},
    };
    {
        // The block ends the first store, so the values below can come only from the file.
        SaveGameDB store("savegame.db", key);
        for (const auto& [name, value] : cases) store.setValue(name, value);
    }
    SaveGameDB reloaded("savegame.db", key);
    EXPECT_TRUE(reloaded.validate());
    for (const auto& [name, value] : cases) {
        EXPECT_EQ(reloaded.getValue(name), value) << name;
        // Numbers of different kinds can compare equal, as 12 and 12.0 do, so the type is compared
        // as well.
        EXPECT_EQ(reloaded.getValue(name).type(), value.type()) << name;
    }
    EXPECT_EQ(manipulations(), Value());
}

TEST_F(SaveGameDBTest, RowsWithoutATagReadByTheOlderRules) {
    {
        auto db = file();
        // This table has no type column and no hash row. The value column is declared without a
        // type, so SQLite keeps '42' as text and 1.5 as a real; the store then has to guess that
        // '42' means the number 42.
        ASSERT_TRUE(db.exec("CREATE TABLE savegame (savegamekey VARCHAR(255) PRIMARY KEY, value);"));
        ASSERT_TRUE(db.exec("INSERT INTO savegame VALUES ('digits', '42'), ('flag', 'true'), ('record', '{\"a\":1}'), "
                            "('plain', 'word'), ('real', 1.5)"));
    }
    SaveGameDB store("savegame.db", key);
    EXPECT_TRUE(store.validate());
    EXPECT_EQ(store.getValue("digits"), 42);
    EXPECT_EQ(store.getValue("flag"), true);
    EXPECT_EQ(store.getValue("record"), (Value{{"a", 1}}));
    EXPECT_EQ(store.getValue("plain"), "word");
    EXPECT_EQ(store.getValue("real"), 1.5);
    // The first write signs the file, which then loads as valid.
    store.setValue("plain", "other");
    EXPECT_TRUE(SaveGameDB("savegame.db", key).validate());
}

TEST_F(SaveGameDBTest, ARowEditedOutsideIsCountedOnceAndReported) {
    // Must be in place before the second store is created, so that the report of the manipulation
    // reaches this object.
    auto tracking = std::make_shared<CountingInterface>();
    qvlib::tracking::Tracker::getInstance().setTrackingInterface(tracking);
    {
        SaveGameDB store("savegame.db", key);
        store.setValue("score", 12);
        store.setValue("name", "ana");
    }
    {
        auto db = file();
        // A byte sum would not see the digits swapped.
        ASSERT_TRUE(db.exec("UPDATE savegame SET value = 21 WHERE savegamekey = 'score'"));
    }
    support::LogRecorder log;
    SaveGameDB store("savegame.db", key);
    EXPECT_FALSE(store.validate());
    // Asking again gives the same answer but must not raise the count, which is checked to be 1
    // below.
    EXPECT_FALSE(store.validate());
    EXPECT_EQ(manipulations(), 1);
    EXPECT_TRUE(log.has("someone manipulated the savegame! Count: 1"));
    EXPECT_NE(std::find(tracking->actions.begin(), tracking->actions.end(), "game.savegamemanipulation"), tracking->actions.end());
    // The edited values stay loaded.
    EXPECT_EQ(store.getValue("score"), 21);
}

TEST_F(SaveGameDBTest, OtherChangesOutsideAreDetected) {
    struct Case {
        const char* name;
        platform::sqlite::Sql edit;
    };
    // The edits cover different things the hash has to protect: the set of rows, the stored time
    // and the type tag. Changing only the tag leaves the stored 12 as it is but would make it read
    // as text.
    const std::vector<Case> cases = {
        {"added row", "INSERT INTO savegame VALUES ('extra', 'x', 'text')"},
        {"removed row", "DELETE FROM savegame WHERE savegamekey = 'name'"},
        {"changed time", "UPDATE savegame SET value = '1' WHERE savegamekey = 'ti'"},
        {"changed tag", "UPDATE savegame SET type = 'text' WHERE savegamekey = 'score'"},
    };
    for (const Case& c : cases) {
        // Each case starts from a new file; otherwise the edit of the case before would already
        // make validation fail.
        platform::files::Files::getInstance().remove(platform::files::BaseDir::documents, SaveGameDB::defaultFileName);
        {
            SaveGameDB store("savegame.db", key);
            store.setValue("score", 12);
            store.setValue("name", "ana");
        }
        file().exec(c.edit);
        EXPECT_FALSE(SaveGameDB("savegame.db", key).validate()) << c.name;
    }
    EXPECT_FALSE(SaveGameDB("savegame.db", "another key").validate());
}

TEST_F(SaveGameDBTest, ACrashBeforeTheQueuedSaveIsNoManipulation) {
    {
        SaveGameDB store("savegame.db", key);
        store.setValue("written", 1);
        // A queued value can be read from memory at once, but its row waits for saveQueuedData.
        store.setValue("queued", 2, true);
        EXPECT_EQ(store.getValue("queued"), 2);
        store.setValue("later", 3);  // the hash written now leaves the queued value out
    }  // gone without saveQueuedData
    SaveGameDB reloaded("savegame.db", key);
    EXPECT_TRUE(reloaded.validate());
    EXPECT_EQ(reloaded.getValue("queued"), Value());
    EXPECT_EQ(reloaded.getValue("later"), 3);

    reloaded.setValue("queued", 4, true);
    // Writes the queued row together with a matching hash, so the next store both finds the value
    // and validates.
    reloaded.saveQueuedData();
    SaveGameDB saved("savegame.db", key);
    EXPECT_TRUE(saved.validate());
    EXPECT_EQ(saved.getValue("queued"), 4);
    EXPECT_EQ(manipulations(), Value());
}

TEST_F(SaveGameDBTest, ReservedKeysAreRefused) {
    SaveGameDB store("savegame.db", key);
    store.setValue("kept", 1);
    // The hash and the time are taken before the refused writes, to show that neither changes, in
    // memory or by a new stamp.
    const Value hash = store.getValue("va");
    const Value time = store.getValue("ti");
    support::LogRecorder log;
    store.setValue("va", "forged");
    store.setValue("ti", 5);
    store.setValue("va", "quiet", false, true);
    store.deleteValue("va");
    EXPECT_EQ(store.getValue("va"), hash);
    EXPECT_EQ(store.getValue("ti"), time);
    EXPECT_TRUE(log.has("the key va is reserved by the savegame"));
    EXPECT_TRUE(log.has("the key ti is reserved by the savegame"));
    // The refused writes and the refused delete left the file in agreement with its hash.
    EXPECT_TRUE(SaveGameDB("savegame.db", key).validate());
}

TEST_F(SaveGameDBTest, ClearLeavesOnlyAFreshTimeRow) {
    SaveGameDB store("savegame.db", key);
    store.setValue("a", 1);
    // Still queued when clear runs. The clear has to drop the queue too, or saveQueuedData below
    // would bring "b" back.
    store.setValue("b", "two", true);
    ASSERT_TRUE(store.hasSaveGame());
    store.clear();
    EXPECT_FALSE(store.hasSaveGame());
    EXPECT_TRUE(store.getKeys().empty());
    EXPECT_EQ(rowKeys(), (std::vector<std::string>{"ti"}));
    store.saveQueuedData();
    EXPECT_EQ(rowKeys(), (std::vector<std::string>{"ti"}));
    SaveGameDB reloaded("savegame.db", key);
    // After a clear there is no "va" row, and a file without a hash counts as valid, as the
    // untagged table above does.
    EXPECT_TRUE(reloaded.validate());
    // The time row alone does not make a savegame.
    EXPECT_FALSE(reloaded.hasSaveGame());
}

TEST_F(SaveGameDBTest, DeleteAndNullRemoveRowsAndKeepTheHashValid) {
    SaveGameDB store("savegame.db", key);
    store.setValue("a", 1);
    store.setValue("b", 2);
    store.setValue("c", 3);
    store.deleteValue("a");
    // Writing null removes the row just as deleteValue does.
    store.setValue("b", Value());
    EXPECT_EQ(store.getKeys(), (std::vector<std::string>{"c"}));
    EXPECT_EQ(rowKeys(), (std::vector<std::string>{"c", "ti", "va"}));
    SaveGameDB reloaded("savegame.db", key);
    EXPECT_TRUE(reloaded.validate());
    EXPECT_EQ(sorted(reloaded.getKeys()), (std::vector<std::string>{"c"}));
}

TEST_F(SaveGameDBTest, LoadEmitsSavegameLoaded) {
    SaveGameDB store("savegame.db", key);
    qvlib::EventListener listener;
    int loaded = 0;
    listener.setHandler("savegameLoadedHandler", [&](qvlib::EventDispatcher&, const Value&) { ++loaded; });
    // Subscribed only once the store exists, so the count covers just the explicit load below.
    listener.subscribeTo(store, "savegameLoaded");
    store.load();
    EXPECT_EQ(loaded, 1);
}

TEST_F(SaveGameDBTest, ADamagedFileIsLoggedAndMemoryStillWorks) {
    // These bytes lack the SQLite header, so statements on the file fail.
    ASSERT_TRUE(platform::files::Files::getInstance().write(platform::files::BaseDir::documents, "broken.db",
                                                           std::string(4096, 'x')));
    support::LogRecorder log;
    SaveGameDB store("broken.db", key);
    // The row cannot be written, yet the value is kept in memory for this run.
    store.setValue("a", 1);
    EXPECT_EQ(store.getValue("a"), 1);
    EXPECT_TRUE(log.has("SQL Error"));
}

}  // namespace
