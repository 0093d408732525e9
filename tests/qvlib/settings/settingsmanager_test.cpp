/*
 * Checks how settings travel between the manager in memory and the storage of its provider, which
 * is a database, a JSON file or a device cloud. Most tests set values, replace the manager to
 * imitate a new process, and compare what the new one loads. A single change is written by its own
 * path, while suspend and exit events ask for a full save. Since stored values are text in the
 * database, many checks concern how types, absent values and defaults survive that trip. The
 * manager is a singleton, so a restart has to reset it before a provider is set and the settings
 * are loaded.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/files/files.h"
#include "platform/runtime/runtime.h"
#include "platform/sqlite/sqlite.h"
#include "qvlib/settings/dbsettingsprovider.h"
#include "qvlib/settings/filesettingsprovider.h"
#include "qvlib/settings/icloudsettingsprovider.h"
#include "qvlib/settings/settingsmanager.h"
#include "support/fixture.h"

namespace {

using platform::files::BaseDir;
using platform::files::Files;
using platform::runtime::AppEvent;
using platform::runtime::Runtime;
using qvlib::settings::SettingsManager;
using qvlib::settings::SettingsProvider;
using qvlib::settings::SettingsUpdateListener;

// A device cloud kept in memory, surviving a simulated restart.
class MemoryCloud : public qvlib::settings::DeviceCloudStore {
public:
    bool isFrameworkAvailable() const override { return true; }
    void synchronize() override {}
    Value getAllValues() const override { return values; }
    void removeValue(const std::string& key) override { values.erase(key); }
    void setValue(const std::string& key, const Value& value) override { values[key] = value; }
    // Starts as an object rather than null, so removing a key before the first write simply
    // removes nothing.
    Value values = Value::object();
};

class SettingsTest : public support::GameTest {
protected:
    // Looked up on each call, so that after a restart it gives the manager then in use.
    SettingsManager& settings() { return SettingsManager::getInstance(); }

    // A new process: a fresh manager over a new provider of the same storage, loaded.
    SettingsManager& restart(const std::function<std::shared_ptr<SettingsProvider>()>& provider = {},
                             const Value& hints = Value()) {
        // The reset comes first: a provider set before it would belong to the manager being
        // replaced.
        SettingsManager::resetForTests();
        // Without a provider function the new manager keeps its default, which stores in
        // settings.db.
        if (provider) settings().setProvider(provider());
        settings().loadSettings(hints);
        return settings();
    }

    // The stored text of a key in settings.db.
    std::optional<std::string> storedRow(const std::string& key) {
        auto db = platform::sqlite::Database::open(*Files::getInstance().pathFor(BaseDir::documents, "settings.db"));
        auto select = db.prepare("SELECT value FROM settings WHERE settingskey = ?;");
        select.bind(1, key);
        // No row gives nullopt. That differs from a row holding the text "nil", which stands for a
        // value set to null.
        if (select.step() != platform::sqlite::Step::row) return std::nullopt;
        return select.columnText(0);
    }
};

// Texts such as "123", "true" and "0x10" would come back as a number or boolean if their type were
// not stored. The quotes entry would break a statement built by joining strings, the separator
// entry has marker text in the middle of a value, and 12345678901234 does not fit in 32 bits.
const std::vector<std::pair<std::string, Value>> typedValues{
    {"text", "hello"},          {"digits", "123"},         {"textTrue", "true"},
    {"integer", 42},            {"negative", -7},          {"fraction", 0.1},
    {"large", 12345678901234},  {"flagOn", true},          {"flagOff", false},
    {"quotes", "it's \"q\" '); DROP TABLE settings; --"}, {"separator", "a!DB_TYPE_SEPERATOR!b"},
    {"empty", ""},              {"hexText", "0x10"},
};

// Treats integers and fractions as one kind, so a 42 that comes back as 42.0 still passes, while
// the text "42" does not.
std::string kindOf(const Value& value) { return value.is_number() ? "number" : value.type_name(); }

void expectAllTyped(SettingsManager& manager, const std::string& label) {
    for (const auto& [key, value] : typedValues) {
        const Value read = manager.getValue(key);
        EXPECT_EQ(read, value) << label << " " << key << " read back as " << read.dump();
        EXPECT_EQ(kindOf(read), kindOf(value)) << label << " " << key;
    }
}

TEST_F(SettingsTest, EveryValueComesBackWithItsTypeFromEveryProvider) {
    // Shared by each cloud provider made below, so its values outlive the manager that wrote them.
    auto cloud = std::make_shared<MemoryCloud>();
    // These are functions rather than providers, because each restart needs a new provider over
    // the same storage.
    const std::vector<std::pair<std::string, std::function<std::shared_ptr<SettingsProvider>()>>> providers{
        {"database", [] { return std::make_shared<qvlib::settings::DBSettingsProvider>(); }},
        {"file", [] { return std::make_shared<qvlib::settings::FileSettingsProvider>("settings.json"); }},
        {"cloud", [cloud] { return qvlib::settings::createICloudSettingsProvider(cloud); }},
    };
    for (const auto& [label, provider] : providers) {
        auto& first = restart(provider);
        for (const auto& [key, value] : typedValues) first.setValue(key, value);
        // Suspend triggers a full save, which rewrites values already written one by one and must
        // keep their types.
        Runtime::getInstance().dispatchSystemEvent(AppEvent::suspend);
        // The file provider writes only after this delay; a restart before it would not find the
        // values in the file.
        Runtime::getInstance().advance(qvlib::settings::FileSettingsProvider::saveDelayMs);
        expectAllTyped(restart(provider), label + " after a suspend");
        // A start may write the loaded settings back. Letting that write happen and starting again
        // shows whether the types survive it too.
        Runtime::getInstance().advance(qvlib::settings::FileSettingsProvider::saveDelayMs);
        expectAllTyped(restart(provider), label + " after a second start");
    }
}

TEST_F(SettingsTest, SingleWritesKeepTheirTypeWhenTheAppEndsWithoutSaving) {
    for (const auto& [key, value] : typedValues) settings().setValue(key, value);
    // No suspend or exit event comes before this restart, so each setValue must have reached the
    // database by itself.
    expectAllTyped(restart(), "database without a full save");
}

TEST_F(SettingsTest, AbsentValueReadsAbsentNowAndMissingAfterARestart) {
    settings().setValue("server.userid", "u1");
    settings().setValue("server.userid", Value());
    // Within the run a null is a set value, so the default passed here is not used.
    EXPECT_TRUE(settings().getValue("server.userid", "default").is_null());
    Runtime::getInstance().dispatchSystemEvent(AppEvent::exit);
    EXPECT_EQ(storedRow("server.userid"), "nil");
    // The "nil" row is skipped when loading, so the key has no setting and the default applies
    // again.
    EXPECT_EQ(restart().getValue("server.userid", "default"), "default");
    EXPECT_EQ(settings().getSetting("server.userid"), nullptr);
}

struct StoredCase {
    std::string stored;
    std::optional<std::string> hint;
    // Holds nullopt where the text cannot be read as the type asked for and so gives no value.
    std::optional<Value> expected;
};

// A known hint decides first, then the tag in the text, and only then a guess from the text
// itself. So "123" becomes the number 123, but stays "123" with the hint "string".
TEST_F(SettingsTest, StoredTextsReadByHintThenTagThenGuess) {
    const std::string sep = qvlib::settings::typeSeparator;
    // Guessing ignores surrounding spaces and knows hexadecimal: " 0x1F " is 16 + 15 = 31. An
    // incomplete "1e" stays text, as does "True", since case matters. The unknown hint "color" is
    // ignored. A hint overrides a tag, yet the tag is still removed, giving "7". Only the leading
    // tag is split off, so a later separator stays in the value, and an unknown tag leaves the
    // whole text as it is.
    const std::vector<StoredCase> cases{
        {"123", std::nullopt, 123},
        {"123", "string", "123"},
        {" 0x1F ", std::nullopt, 31},
        {"-2.5e1", std::nullopt, -25},
        {"1e", std::nullopt, "1e"},
        {"inf", std::nullopt, "inf"},
        {"true", std::nullopt, true},
        {"True", std::nullopt, "True"},
        {"yes", "boolean", false},
        {"abc", "number", std::nullopt},
        {"12", "color", 12},
        {sep + "string" + sep + "007", std::nullopt, "007"},
        {sep + "number" + sep + "7", "string", "7"},
        {sep + "boolean" + sep + "true", std::nullopt, true},
        {sep + "number" + sep + "x", std::nullopt, std::nullopt},
        {sep + "table" + sep + "5", std::nullopt, sep + "table" + sep + "5"},
        {sep + "string" + sep + "a" + sep + "b", std::nullopt, "a" + sep + "b"},
        {"x" + sep + "y", std::nullopt, "x" + sep + "y"},
        {"nil", std::nullopt, "nil"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(qvlib::settings::readStoredText(c.stored, c.hint), c.expected)
            << c.stored << " hint " << c.hint.value_or("-");
    }
}

TEST_F(SettingsTest, BareRowsOfEarlierVersionsAreReadByHint) {
    // Loading first makes sure the settings table exists for the insert below.
    settings().loadSettings();
    {
        auto db = platform::sqlite::Database::open(*Files::getInstance().pathFor(BaseDir::documents, "settings.db"));
        auto insert = db.prepare("INSERT OR REPLACE INTO settings (settingskey, value) VALUES (?, ?);");
        for (const auto& [key, text] : std::vector<std::pair<const char*, const char*>>{
                 {"server.userid", "0042"}, {"game.startGame", "3"}, {"sound.on", "true"}, {"bad", "x"}}) {
            // SQLite does not accept new bindings on a statement that has been stepped until it is
            // reset.
            insert.reset();
            insert.bind(1, key).bind(2, text).run();
        }
    }
    // The hint keeps "0042" as text, where a guess would give 42. The two keys without a hint are
    // guessed, and "x" cannot be a number, so "bad" gets no setting.
    auto& manager = restart({}, Value{{"server.userid", "string"}, {"bad", "number"}});
    EXPECT_EQ(manager.getValue("server.userid"), "0042");
    EXPECT_EQ(manager.getValue("game.startGame"), 3);
    EXPECT_EQ(manager.getValue("sound.on"), true);
    EXPECT_EQ(manager.getSetting("bad"), nullptr);
}

TEST_F(SettingsTest, DeletingAKeyRemovesExactlyThatRow) {
    for (const char* key : {"a_b", "axb", "A_B", "a%b", "variants.one", "variants.two", "variantsX", "other"}) {
        settings().setValue(key, 1);
    }
    // The percent sign escapes the underscore, so only "a_b" matches. Handed to SQL LIKE, where an
    // underscore is a wildcard and case is ignored, such a key would also take "axb" and "A_B".
    settings().deleteValue("a%_b");
    // The dot matches one character of whatever kind and the star repeats it, so "variantsX" goes
    // as well.
    settings().deleteValue("variants.*");
    auto& manager = restart();
    EXPECT_EQ(manager.getSetting("a_b"), nullptr);
    for (const char* kept : {"axb", "A_B", "a%b", "other"}) EXPECT_NE(manager.getSetting(kept), nullptr) << kept;
    for (const char* gone : {"variants.one", "variants.two", "variantsX"}) EXPECT_EQ(manager.getSetting(gone), nullptr) << gone;
}

TEST_F(SettingsTest, KeyPatternsMatchTheWholeKey) {
    for (const char* key : {"accountmanager.user", "accountmanagerXuser", "accountmanager.users", "ab", "aab", "b"}) {
        settings().setValue(key, 1);
    }
    // The tests do not rely on an order of the resolved keys.
    auto sorted = [](std::vector<std::string> keys) {
        std::sort(keys.begin(), keys.end());
        return keys;
    };
    // An unescaped dot also matches the X, but "accountmanager.users" is left out because the
    // pattern has to cover the whole key.
    EXPECT_EQ(sorted(settings().resolveKeys("accountmanager.user")),
              (std::vector<std::string>{"accountmanager.user", "accountmanagerXuser"}));
    // The star allows zero repeats, so "b" matches too.
    EXPECT_EQ(sorted(settings().resolveKeys("a*b")), (std::vector<std::string>{"aab", "ab", "b"}));
    // Here the escaped dot matches only a real dot.
    EXPECT_EQ(sorted(settings().resolveKeys(".*%.users")), (std::vector<std::string>{"accountmanager.users"}));
}

TEST_F(SettingsTest, CorruptDatabaseIsKeptAsideAndTheGameStartsFromDefaults) {
    const std::string garbage = "this is not a database, but it is the player's data\n";
    ASSERT_TRUE(Files::getInstance().write(BaseDir::documents, "settings.db", std::string(4096, 'x') + garbage));
    // Nested defaults become one setting per leaf, named by the path joined with dots.
    settings().loadSettingsWithDefaults(Value{{"audio", {{"music", {{"volume", 0.5}}}}}});
    EXPECT_TRUE(settings().areSettingsLoaded());
    EXPECT_EQ(settings().getValue("audio.music.volume"), 0.5);
    // The unreadable file is kept byte for byte under a new name, so its contents are not lost
    // when a new database takes its place.
    EXPECT_EQ(Files::getInstance().read(BaseDir::documents, "settings.db.corrupt"), std::string(4096, 'x') + garbage);
    settings().setValue("after", "works");
    EXPECT_EQ(restart().getValue("after"), "works");
}

TEST_F(SettingsTest, LockedDatabaseIsNotOverwrittenWithDefaults) {
    settings().setValue("server.userid", "player-1");
    settings().setValue("audio.music.volume", 0.8);
    // That run ends (and lets go of the file); the next one starts while another process holds it.
    SettingsManager::resetForTests();
    {
        auto other = platform::sqlite::Database::open(*Files::getInstance().pathFor(BaseDir::documents, "settings.db"));
        ASSERT_TRUE(other.exec("PRAGMA locking_mode=EXCLUSIVE;"));
        ASSERT_TRUE(other.exec("BEGIN EXCLUSIVE;"));
        // A locked file is not a corrupt one: the load cannot read it, so the game starts from
        // defaults and the file has to stay where it is.
        settings().loadSettingsWithDefaults(Value{{"audio", {{"music", {{"volume", 0.5}}}}}});
        EXPECT_TRUE(settings().areSettingsLoaded());
        EXPECT_EQ(settings().getValue("audio.music.volume"), 0.5);
        // In exclusive locking mode SQLite holds the file lock beyond the commit; it goes when the
        // connection closes at the end of this block.
        ASSERT_TRUE(other.exec("COMMIT;"));
    }
    // The other process has let go; what this run holds are defaults, not the stored values.
    settings().setValue("server.userid", "new-account");
    // Since this run never read the stored values, its set, its delete and the full save on
    // suspend must all stay out of the file. Otherwise the player's id would be replaced by that
    // of a new account.
    settings().deleteValue("audio.music.volume");
    Runtime::getInstance().dispatchSystemEvent(AppEvent::suspend);
    EXPECT_EQ(restart().getValue("server.userid"), "player-1");
    EXPECT_EQ(settings().getValue("audio.music.volume"), 0.8);
    // This run did load the file, so its writes are stored again.
    settings().setValue("after", "works");
    EXPECT_EQ(restart().getValue("after"), "works");
}

TEST_F(SettingsTest, UpdateListenersHearEveryChange) {
    std::vector<Value> heard;
    SettingsUpdateListener listener;
    listener.setSettingsUpdateHandler([&](SettingsManager&, const Value& update) { heard.push_back(update); });
    // The key has no setting yet, so there is nothing to report at once.
    settings().addUpdateListener(listener, "missing");
    EXPECT_TRUE(heard.empty());
    settings().setValue("volume", 1);
    settings().addUpdateListener(listener, "volume");
    // Passing false skips the immediate call but adds a second registration for the same key.
    settings().addUpdateListener(listener, "volume", false);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], (Value{{"key", "volume"}, {"value", 1}, {"formervalue", nullptr}}));
    settings().setValue("volume", 1);
    // Both registrations are called, even though the value is unchanged: 1 + 2 = 3 calls.
    EXPECT_EQ(heard.size(), 3u);
    // Takes away one of the two registrations, so the next change adds a single call.
    settings().removeUpdateListener(listener, "volume");
    settings().changeValue("volume", 2);
    ASSERT_EQ(heard.size(), 4u);
    // changeValue adds to the current value: 1 + 2 = 3, with 1 reported as the former value.
    EXPECT_EQ(heard[3], (Value{{"key", "volume"}, {"value", 3}, {"formervalue", 1}}));
    settings().removeAllUpdateListeners(listener);
    settings().setValue("missing", 1);
    settings().setValue("volume", 1);
    EXPECT_EQ(heard.size(), 4u);
}

TEST_F(SettingsTest, AListOfKeysNotifiesAtOnceAndADestroyedListenerIsNeverCalled) {
    int calls = 0;
    settings().setValue("a", 1);
    settings().setValue("b", 2);
    {
        SettingsUpdateListener listener;
        listener.setSettingsUpdateHandler([&](SettingsManager&, const Value&) { ++calls; });
        settings().addUpdateListener(listener, std::vector<std::string>{"a", "b", "c"});
        // There are only two calls, because "c" has no setting yet.
        EXPECT_EQ(calls, 2);
    }
    // The listener is gone by now, and its destruction has to end its registrations.
    settings().setValue("a", 5);
    EXPECT_EQ(calls, 2);
}

TEST_F(SettingsTest, ChangeValueAddsToNumbersOnly) {
    // A key without a value counts from zero, so the two changes give 0 + 2 + 3 = 5.
    settings().changeValue("count", 2);
    settings().changeValue("count", 3);
    settings().setValue("name", "x");
    settings().changeValue("name", 1);
    EXPECT_EQ(settings().getValue("count"), 5);
    EXPECT_EQ(settings().getValue("name"), "x");
}

TEST_F(SettingsTest, DefaultsNeverReachStorageAndStoredValuesWin) {
    settings().setValue("audio.music.volume", 0.25);
    auto& manager = restart();
    SettingsUpdateListener saver;
    // Asks for a full save from inside a notification, which could carry defaults into storage
    // while they are being applied.
    saver.setSettingsUpdateHandler([&](SettingsManager& m, const Value&) { m.saveSettings(); });
    manager.addUpdateListener(saver, "audio.fx.volume", false);
    manager.loadSettingsWithDefaults(Value{{"audio", {{"music", {{"volume", 1}}}, {"fx", {{"volume", 1}}}}}});
    EXPECT_EQ(manager.getValue("audio.music.volume"), 0.25);
    EXPECT_EQ(manager.getValue("audio.fx.volume"), 1);
    // The default is remembered beside the current value.
    EXPECT_EQ(manager.getSetting("audio.fx.volume")->defaultvalue, 1);
    EXPECT_EQ(storedRow("audio.fx.volume"), std::nullopt);
}

TEST_F(SettingsTest, SaveFromAListenerDuringLoadingWritesNothing) {
    settings().setValue("k", 1);
    auto& manager = restart();
    manager.setValue("k", 2);
    std::vector<std::string> saved;
    class RecordingProvider : public qvlib::settings::DBSettingsProvider {
    public:
        explicit RecordingProvider(std::vector<std::string>& saved) : saved_(saved) {}
        void save(const Value& settings) override {
            // Notes each full save before passing it on to the database provider.
            saved_.push_back(settings.dump());
            DBSettingsProvider::save(settings);
        }
        std::vector<std::string>& saved_;
    };
    manager.setProvider(std::make_shared<RecordingProvider>(saved));
    SettingsUpdateListener saver;
    saver.setSettingsUpdateHandler([&](SettingsManager& m, const Value&) { m.saveSettings(); });
    manager.addUpdateListener(saver, "k", false);
    manager.loadSettings();
    // Loading notifies the listener of "k", but the save it asks for is dropped while the load is
    // running.
    EXPECT_TRUE(saved.empty());
    manager.setValue("k", 3);
    // The one entry comes from the listener's full save; the single write made by setValue does
    // not go through save.
    EXPECT_EQ(saved.size(), 1u);
}

TEST_F(SettingsTest, FullSaveLeavesRowsOfForgottenKeysAndAbsentValuesAlone) {
    settings().setValue("gone", "x");
    settings().setValue("absent", Value());
    auto& manager = restart();
    manager.getSetting("gone");
    // Erases the setting from memory only, past deleteValue, so its row stays in the database.
    const_cast<std::map<std::string, qvlib::settings::Setting>&>(manager.getAllSettings()).erase("gone");
    Runtime::getInstance().dispatchSystemEvent(AppEvent::suspend);
    // A full save writes the settings it knows and does not clear other rows first.
    EXPECT_TRUE(storedRow("gone").has_value());
    EXPECT_EQ(storedRow("absent"), "nil");
}

TEST_F(SettingsTest, FileProviderWritesOnceForSavesWithinASecond) {
    qvlib::settings::FileSettingsProvider provider("prefs.json");
    provider.save(Value{{"a", 1}});
    Runtime::getInstance().advance(500);
    provider.save(Value{{"a", 2}});
    // Now at 1499 ms. The second save at 500 ms restarted the delay of 1000 ms, so the write is
    // due at 1500 ms and not at 1000 ms.
    Runtime::getInstance().advance(999);
    EXPECT_FALSE(Files::getInstance().exists(BaseDir::documents, "prefs.json"));
    Runtime::getInstance().advance(1);
    EXPECT_EQ(Files::getInstance().read(BaseDir::documents, "prefs.json"), R"({"a":2})");
}

TEST_F(SettingsTest, FileProviderKeepsABrokenFileAside) {
    Files::getInstance().write(BaseDir::documents, "prefs.json", "{broken");
    auto& manager = restart([] { return std::make_shared<qvlib::settings::FileSettingsProvider>("prefs.json"); });
    // A file that cannot be parsed still lets loading finish, after it is moved aside.
    EXPECT_TRUE(manager.areSettingsLoaded());
    EXPECT_EQ(Files::getInstance().read(BaseDir::documents, "prefs.json.corrupt"), "{broken");
}

TEST_F(SettingsTest, WithoutADeviceCloudTheDatabaseProviderIsUsed) {
    // A null store means there is no device cloud, and the function then returns the database
    // provider instead.
    auto provider = qvlib::settings::createICloudSettingsProvider(nullptr);
    EXPECT_NE(dynamic_cast<qvlib::settings::DBSettingsProvider*>(provider.get()), nullptr);
}

}  // namespace
