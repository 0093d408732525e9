/*
 * Runs the SQLite wrapper against real files below the test's documents folder, from opening and
 * binding to error kinds and the handling of damage. The fixture makes the folder, settles one
 * database path and collects what is logged, so a test can compare a call's result with both the
 * disk and the log. The move-aside tests first build a set of database and journal files, then
 * hand its name to openOrMoveAside and inspect the fresh database as well as the files now
 * carrying the suffix. Connections are closed before files are altered behind them, since SQLite
 * deletes or rewrites its journals on closing.
 */
#include <filesystem>
#include <optional>
#include <string>

#include "platform/files/files.h"
#include "platform/log.h"
#include "platform/sqlite/move_aside.h"
#include "platform/sqlite/sqlite.h"
#include "support/fixture.h"

namespace fs = std::filesystem;
using platform::files::BaseDir;
using platform::files::Files;
using platform::sqlite::ColumnType;
using platform::sqlite::Database;
using platform::sqlite::Step;

namespace {

class SqliteTest : public support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        platform::setLogSink([this](platform::LogLevel, const std::string& text) { logged.push_back(text); });
        // The folder has to exist before the first open: SQLite creates a missing database file
        // but not a missing folder.
        Files::getInstance().createFolder(BaseDir::documents, "db");
        path = Files::getInstance().root(BaseDir::documents) / "db" / "settings.db";
    }

    // Can be called again on an existing file, because of IF NOT EXISTS. It uses EXPECT and not
    // ASSERT, since ASSERT returns without a value and so cannot stand in a function that returns
    // a Database.
    Database openWithTable() {
        auto db = Database::open(path);
        EXPECT_TRUE(db.isOpen()) << db.error().message;
        // The value column has no declared type, so SQLite stores what is bound without converting
        // it. The type checks on stored values depend on this.
        EXPECT_TRUE(db.exec("CREATE TABLE IF NOT EXISTS settings (settingskey VARCHAR(255) PRIMARY KEY, value);"));
        return db;
    }

    // The write-ahead log of a run that ended before its checkpoint: a sound log of one table.
    static std::string aLeftOverLog() {
        const fs::path source = Files::getInstance().root(BaseDir::documents) / "db" / "source.db";
        auto db = Database::open(source);
        EXPECT_TRUE(db.exec("CREATE TABLE left (v)"));
        // Read while db is still open. When the last connection closes, SQLite checkpoints the log
        // into the main file and deletes it.
        auto log = Files::getInstance().read(BaseDir::documents, "db/source.db-wal");
        // A write-ahead log starts with a 32-byte header, so more than 32 bytes means that
        // something was logged after it.
        EXPECT_TRUE(log && log->size() > 32);
        return log.value_or("");
    }

    fs::path path;
    std::vector<std::string> logged;
};

TEST_F(SqliteTest, OpensInWalModeWithNormalSync) {
    auto db = Database::open(path);
    ASSERT_TRUE(db.isOpen());
    auto mode = db.prepare("PRAGMA journal_mode");
    ASSERT_EQ(mode.step(), Step::row);
    EXPECT_EQ(mode.columnText(0), "wal");
    // SQLite keeps this setting per connection and not in the file, so it must be asked of the
    // connection under test.
    auto sync = db.prepare("PRAGMA synchronous");
    ASSERT_EQ(sync.step(), Step::row);
    EXPECT_EQ(sync.columnInt64(0), 1);  // NORMAL
}

TEST_F(SqliteTest, BoundValuesAreStoredExactlyAsGiven) {
    auto db = openWithTable();
    // Pasted into the SQL text, this would end the literal and drop the table. Bound as a
    // parameter it has to come back character for character.
    const std::string hostile = "x'); DROP TABLE settings; --";
    auto insert = db.prepare("INSERT OR REPLACE INTO settings (settingskey, value) VALUES (?, ?)");
    ASSERT_TRUE(insert.isValid());
    ASSERT_TRUE(insert.bind(1, "quote").bind(2, hostile).run());
    // SQLite refuses new bindings on a statement that has run and was not reset.
    insert.reset();
    ASSERT_TRUE(insert.bind(1, "number").bind(2, 2.5).run());
    insert.reset();
    // 2^40 does not fit in 32 bits, so a value narrowed to int on the way in or out would show.
    ASSERT_TRUE(insert.bind(1, "whole").bind(2, std::int64_t(1) << 40).run());
    insert.reset();
    ASSERT_TRUE(insert.bind(1, "nothing").bindNull(2).run());
    // The count covers the latest statement, hence 1 and not the 4 rows inserted so far.
    EXPECT_EQ(db.changes(), 1);

    auto select = db.prepare("SELECT value FROM settings WHERE settingskey = ?");
    // Leaves select standing on the row it found. The column checks that follow a call read that
    // same row, so the calls and checks must stay paired in this order.
    const auto read = [&](const char* key) {
        select.reset();
        select.bind(1, key);
        EXPECT_EQ(select.step(), Step::row) << key;
        return select.columnType(0);
    };
    EXPECT_EQ(read("quote"), ColumnType::text);
    EXPECT_EQ(select.columnText(0), hostile);
    EXPECT_EQ(read("number"), ColumnType::real);
    EXPECT_EQ(select.columnDouble(0), 2.5);
    EXPECT_EQ(read("whole"), ColumnType::integer);
    EXPECT_EQ(select.columnInt64(0), std::int64_t(1) << 40);
    EXPECT_EQ(read("nothing"), ColumnType::null);

    auto count = db.prepare("SELECT COUNT(*) FROM settings");
    ASSERT_EQ(count.step(), Step::row);
    // The four keys differ, so OR REPLACE replaced none of them.
    EXPECT_EQ(count.columnInt64(0), 4);
    EXPECT_EQ(count.step(), Step::done);
}

TEST_F(SqliteTest, DataSurvivesClosingAndOpeningAgain) {
    {
        // The inner scope destroys the statement and then the connection, so the open below starts
        // from the file alone.
        auto db = openWithTable();
        auto insert = db.prepare("INSERT INTO settings (settingskey, value) VALUES (?, ?)");
        ASSERT_TRUE(insert.bind(1, "k").bind(2, "v").run());
    }
    auto db = Database::open(path);
    auto select = db.prepare("SELECT value FROM settings");
    ASSERT_EQ(select.step(), Step::row);
    EXPECT_EQ(select.columnText(0), "v");
}

TEST_F(SqliteTest, AFileThatIsNoDatabaseIsReportedCorrupt) {
    // The file is not empty, which SQLite would take for a new database, and it lacks the header
    // text that a database starts with.
    ASSERT_TRUE(Files::getInstance().write(BaseDir::documents, "db/settings.db", std::string(4096, 'Z')));
    auto db = Database::open(path);
    EXPECT_FALSE(db.isOpen());
    EXPECT_TRUE(db.error().isCorrupt()) << db.error().message;
    // A statement prepared on a database that failed to open is merely invalid, so callers can
    // test it.
    EXPECT_FALSE(db.prepare("SELECT 1").isValid());
    ASSERT_FALSE(logged.empty());
    EXPECT_NE(logged.back().find("settings.db"), std::string::npos);
    // The caller can move the file aside and start afresh.
    fs::rename(path, fs::path(path.string() + ".corrupt"));
    EXPECT_TRUE(openWithTable().isOpen());
}

TEST_F(SqliteTest, ALockedFileIsReportedLocked) {
    auto holder = openWithTable();
    // In WAL mode an exclusive transaction blocks other writers but not readers, so the second
    // connection still opens and prepares and is refused at the insert.
    ASSERT_TRUE(holder.exec("BEGIN EXCLUSIVE"));
    auto other = Database::open(path);
    ASSERT_TRUE(other.isOpen());
    auto insert = other.prepare("INSERT INTO settings (settingskey, value) VALUES (?, ?)");
    EXPECT_FALSE(insert.bind(1, "k").bind(2, "v").run());
    EXPECT_TRUE(insert.error().isLocked()) << insert.error().message;
    ASSERT_TRUE(holder.exec("COMMIT"));
    insert.reset();
    // SQLite keeps bindings across a reset, so the same key and value are written without binding
    // them again.
    EXPECT_TRUE(insert.run());
}

TEST_F(SqliteTest, ErrorsOfStatementsAreClear) {
    // Opening creates an empty database, so the missing table is what makes the prepare fail.
    auto db = Database::open(path);
    // A single write before the table exists fails and says why.
    auto insert = db.prepare("INSERT INTO settings (settingskey, value) VALUES (?, ?)");
    EXPECT_FALSE(insert.isValid());
    EXPECT_NE(insert.error().message.find("no such table"), std::string::npos);
    EXPECT_FALSE(insert.run());
    EXPECT_FALSE(Database::open(Files::getInstance().root(BaseDir::documents) / "missing" / "x.db").isOpen());
}

// A damaged file beside the journals of its last run, and a journal left aside by an earlier
// damage: the whole set is kept aside as it was and the fresh file opens clean.
TEST_F(SqliteTest, ADamagedFileMovesAsideWithItsJournalsAndAFreshOneOpens) {
    using platform::sqlite::Error;
    auto& files = Files::getInstance();
    const std::string damaged(4096, 'Z');
    struct Case {
        const char* name;
        bool damagedFile;  // else a sound file whose set-up reports damage on its first run
        std::string log;   // the journal beside it
    };
    // The second log is a sound one, so opening gets as far as the set-up callback, and it is that
    // callback which reports the damage.
    for (const Case& c : {Case{"open", true, "the old run's log"}, Case{"set-up", false, aLeftOverLog()}}) {
        SCOPED_TRACE(c.name);
        if (c.damagedFile) {
            ASSERT_TRUE(files.write(BaseDir::documents, "db/queue.db", damaged));
        } else {
            // The temporary connection closes at the end of this statement. Were it still open,
            // the log written next would collide with its own.
            ASSERT_TRUE(Database::open(BaseDir::documents, "db/queue.db").exec("CREATE TABLE old (v)"));
        }
        ASSERT_TRUE(files.write(BaseDir::documents, "db/queue.db-wal", c.log));
        // Occupies one of the names the set will be moved to, so the move has to cope with a
        // leftover there.
        ASSERT_TRUE(files.write(BaseDir::documents, "db/queue.db.corrupt-shm", "an earlier damage"));
        int setUps = 0;
        auto opened = platform::sqlite::openOrMoveAside(BaseDir::documents, "db/queue.db", ".corrupt", [&](Database& db) {
            // Plays the damage that shows up during set-up: the first call fails as corrupt, and
            // the second, on the fresh file, goes through. An empty Error stands for success.
            if (++setUps == 1 && !c.damagedFile) return Error{platform::sqlite::ErrorKind::corrupt, 11, "malformed"};
            return db.exec("CREATE TABLE IF NOT EXISTS queue (v)") ? Error{} : db.error();
        });
        ASSERT_TRUE(opened.db.isOpen()) << opened.error.message;
        EXPECT_FALSE(opened.error) << opened.error.message;
        EXPECT_TRUE(opened.movedAside);
        EXPECT_TRUE(opened.damage.isCorrupt());
        // The garbage file fails before set-up, leaving one call on the fresh file. In the other
        // case the callback runs on the old file and again on the fresh one, which makes two.
        EXPECT_EQ(setUps, c.damagedFile ? 1 : 2);
        ASSERT_TRUE(opened.db.prepare("INSERT INTO queue (v) VALUES (1)").run());
        auto count = opened.db.prepare("SELECT COUNT(*) FROM queue");
        ASSERT_EQ(count.step(), Step::row);
        EXPECT_EQ(count.columnInt64(0), 1);

        if (c.damagedFile) {
            EXPECT_TRUE(files.read(BaseDir::documents, "db/queue.db.corrupt") == damaged);
        }
        EXPECT_TRUE(files.exists(BaseDir::documents, "db/queue.db.corrupt"));
        // The log must arrive byte for byte, neither replayed into a database nor shortened.
        EXPECT_TRUE(files.read(BaseDir::documents, "db/queue.db.corrupt-wal") == c.log);
        // The shared-memory index SQLite made for the damaged file replaced the earlier one.
        EXPECT_NE(files.read(BaseDir::documents, "db/queue.db.corrupt-shm"), "an earlier damage");
        // Closing comes before removal so that SQLite is done with its journals. The names are
        // then cleared because the next case uses the same ones.
        opened.db.close();
        for (const char* name : {"db/queue.db", "db/queue.db-wal", "db/queue.db-shm", "db/queue.db.corrupt",
                                 "db/queue.db.corrupt-wal", "db/queue.db.corrupt-shm"}) {
            files.remove(BaseDir::documents, name);
        }
    }
}

// Damage that SQLite itself would pass over in silence (it takes an empty file for a new database,
// reads a page cut short as zeros and drops a log it cannot read) is reported as such, and the
// set moves aside like any other.
TEST_F(SqliteTest, SilentDamageIsReported) {
    auto& files = Files::getInstance();
    const std::string leftOverLog = aLeftOverLog();
    const fs::path queue = Files::getInstance().root(BaseDir::documents) / "db" / "queue.db";
    const std::string badLog = "its write-ahead log queue.db-wal is damaged";
    struct Case {
        const char* name;
        // Zero is a real size here and differs from no value: the first empties the file, the
        // second leaves it whole.
        std::optional<std::uintmax_t> cutTo;  // the sound file's size after the damage
        std::string log;                      // the "-wal" beside the file; none when empty
        std::string damage;
    };
    // 4000 is no multiple of 4096, and 60 is less than SQLite's 100-byte header. The garbage log
    // is long enough for a header but does not begin like one, while "WAL" has 3 of the 32 bytes
    // needed. The last case keeps the length and the first 24 bytes and overwrites the 8 bytes
    // after them, where the header checksum sits, so just the checksum can give it away.
    const Case cases[] = {
        {"zero bytes", 0, "", "the file is empty"},
        {"zero bytes beside a sound log", 0, leftOverLog, "the file is empty"},
        {"cut inside a page", 4000, leftOverLog,
         "the file is cut short (4000 bytes, not a whole number of its 4096-byte pages)"},
        {"cut inside the header", 60, "", "the file is cut short (60 bytes, less than its header)"},
        {"a garbage log", std::nullopt, std::string(4096, 'W'), badLog},
        {"a log shorter than its header", std::nullopt, "WAL", badLog},
        {"a log whose header checksum fails", std::nullopt,
         leftOverLog.substr(0, 24) + std::string(8, '\0') + leftOverLog.substr(32), badLog},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Database::open(BaseDir::documents, "db/queue.db").exec("CREATE TABLE old (v)"));
        if (c.cutTo) fs::resize_file(queue, *c.cutTo);
        if (!c.log.empty()) {
            ASSERT_TRUE(files.write(BaseDir::documents, "db/queue.db-wal", c.log));
        }
        // Drops lines from building the case, so that the first line left is the first one
        // openOrMoveAside causes.
        logged.clear();
        auto opened = platform::sqlite::openOrMoveAside(BaseDir::documents, "db/queue.db", ".corrupt", nullptr);
        EXPECT_TRUE(opened.db.isOpen()) << opened.error.message;
        EXPECT_TRUE(opened.movedAside);
        EXPECT_EQ(opened.damage.message, c.damage);
        ASSERT_FALSE(logged.empty());
        EXPECT_NE(logged.front().find(c.damage), std::string::npos) << logged.front();
        if (!c.log.empty()) {
            EXPECT_TRUE(files.read(BaseDir::documents, "db/queue.db.corrupt-wal") == c.log);
        }
        opened.db.close();
        for (const char* name : {"db/queue.db", "db/queue.db-wal", "db/queue.db-shm", "db/queue.db.corrupt",
                                 "db/queue.db.corrupt-wal", "db/queue.db.corrupt-shm"}) {
            files.remove(BaseDir::documents, name);
        }
    }
    // A sound file beside the sound log of a run that ended early opens with what the log holds.
    ASSERT_TRUE(Database::open(BaseDir::documents, "db/queue.db").exec("CREATE TABLE old (v)"));
    {
        auto writer = Database::open(BaseDir::documents, "db/queue.db");
        // A plain close would checkpoint the row into queue.db itself, and the count below would
        // then pass without the log being read.
        writer.keepJournalsOnClose();
        ASSERT_TRUE(writer.exec("INSERT INTO old (v) VALUES (7)"));
        const auto log = files.read(BaseDir::documents, "db/queue.db-wal");
        ASSERT_TRUE(log && !log->empty());
        // Assigning an empty Database gives up the connection. The log saved above is then put
        // back, so it lies beside the file whatever closing did to it.
        writer = Database();
        ASSERT_TRUE(files.write(BaseDir::documents, "db/queue.db-wal", *log));
    }
    auto opened = platform::sqlite::openOrMoveAside(BaseDir::documents, "db/queue.db", ".corrupt", nullptr);
    EXPECT_FALSE(opened.movedAside) << opened.damage.message;
    auto count = opened.db.prepare("SELECT COUNT(*) FROM old");
    ASSERT_EQ(count.step(), Step::row);
    EXPECT_EQ(count.columnInt64(0), 1);
}

TEST_F(SqliteTest, AnUnsafeNameOpensNothingAndMovesNothing) {
    // The name climbs out of the base folder. It is refused as cannotOpen and not as corrupt, so
    // nothing is renamed.
    auto opened = platform::sqlite::openOrMoveAside(BaseDir::documents, "../settings.db", ".corrupt", nullptr);
    EXPECT_FALSE(opened.db.isOpen());
    EXPECT_EQ(opened.error.kind, platform::sqlite::ErrorKind::cannotOpen);
    EXPECT_FALSE(opened.movedAside);
}

}  // namespace
