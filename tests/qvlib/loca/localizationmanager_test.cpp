/*
 * Drives the localisation manager through an in-memory table loader that records the paths it is
 * asked for, then turns to the shipped tables. The first group covers the choice of table,
 * placeholder bindings and key redirection. The second loads the resource files, compares them
 * with the English table, and scans the sources for literal keys that English has to hold. The
 * manager is a singleton that keeps its locale and bindings between calls, so the order of
 * statements within a test matters.
 */
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/runtime/runtime.h"
#include "qvlib/loca/localizationmanager.h"
#include "qvlib/loca/tableloader.h"
#include "qvlib/logging/debuglogger.h"
#include "support/fixture.h"

namespace {

using qvlib::loca::LocaManager;

const std::vector<std::string> shippedTables{"de", "en", "es-ES", "fr", "it", "ja",
                                              "ko", "pt-BR", "ru", "zh-CN", "zh-TW"};

class LocaManagerTest : public support::GameTest {
protected:
    void SetUp() override {
        support::GameTest::SetUp();
        // In a debug build an unbound placeholder in a key raises instead of showing.
        qvlib::logging::DebugLogger::getInstance().setDebugBuild(true);
        loca().setLocaPath("t.");
        // Reads the fixture's map at call time, so a test can fill `tables` after SetUp as long as
        // it does so before the lookup.
        loca().setTableLoader([this](const std::string& path) -> std::optional<Value> {
            // Recorded before the lookup, so misses count too and `tried` shows the complete chain
            // in order.
            tried.push_back(path);
            const auto it = tables.find(path);
            if (it == tables.end()) return std::nullopt;
            return it->second;
        });
    }
    LocaManager& loca() { return LocaManager::getInstance(); }

    std::map<std::string, Value> tables;
    std::vector<std::string> tried;
};

// `tries` is the exact sequence of paths the loader must see, ending with the one that loads, and
// `locale` is the id that must result.
struct ChainCase {
    std::string identifier;
    std::vector<std::string> tries;
    std::string locale;
};

TEST_F(LocaManagerTest, FallbackChainPicksTheTableForTheDeviceLanguage) {
    // Each table holds its own id as text, so getText("id") proves which table was loaded
    // independently of what getLocale reports.
    for (const auto& id : shippedTables) tables["t." + id] = Value{{"id", id}};
    // The full identifier comes first with its underscore turned into a hyphen: de_DE asks for
    // t.de-DE, misses, and then finds t.de. pt_PT goes straight from t.pt-PT to t.pt-BR, without
    // trying t.pt. in_ID tries t.id before its own spelling and ends at t.en after three misses.
    // The Chinese identifiers need one try.
    const std::vector<ChainCase> cases{
        {"de_DE", {"t.de-DE", "t.de"}, "de"},
        {"pt_PT", {"t.pt-PT", "t.pt-BR"}, "pt-BR"},
        {"es_MX", {"t.es-MX", "t.es-ES"}, "es-ES"},
        {"zh_HK", {"t.zh-TW"}, "zh-TW"},
        {"zh-Hant", {"t.zh-TW"}, "zh-TW"},
        {"zh-Hans", {"t.zh-CN"}, "zh-CN"},
        {"zh_CN", {"t.zh-CN"}, "zh-CN"},
        {"in_ID", {"t.id", "t.in-ID", "t.in", "t.en"}, "en"},
        {"en_US", {"t.en-US", "t.en"}, "en"},
    };
    for (const auto& c : cases) {
        tried.clear();
        EXPECT_TRUE(loca().initLocale(c.identifier)) << c.identifier;
        EXPECT_EQ(tried, c.tries) << c.identifier;
        EXPECT_EQ(loca().getLocale(), c.locale) << c.identifier;
        EXPECT_EQ(loca().getText("id"), c.locale) << c.identifier;
    }
}

TEST_F(LocaManagerTest, DeviceIdentifierComesFromTheLocaleOrOnIPhonesTheInterfaceLanguage) {
    tables["t.fr"] = Value{{"k", "fr"}};
    tables["t.de"] = Value{{"k", "de"}};
    auto& system = platform::runtime::Runtime::getInstance().system();
    system.locale = "fr_FR";
    system.language = "de";
    EXPECT_TRUE(loca().initLocale());
    EXPECT_EQ(loca().getLocale(), "fr");
    // With an iPhone model the interface language "de" wins, although the locale still says fr_FR.
    system.model = "iPhone5,1";
    EXPECT_TRUE(loca().initLocale());
    EXPECT_EQ(loca().getLocale(), "de");
}

TEST_F(LocaManagerTest, WithoutAnyTableKeysShowAndTheLocaleIsEnglish) {
    EXPECT_FALSE(loca().initLocale("xx_YY"));
    EXPECT_EQ(loca().getLocale(), "en");
    EXPECT_EQ(_T("Ok"), "Ok");
}

TEST_F(LocaManagerTest, BeforeInitTheDeviceLanguageIsMapped) {
    platform::runtime::Runtime::getInstance().system().language = "pt";
    // No initLocale has run, so the answer follows the system language as it changes between the
    // calls.
    EXPECT_EQ(loca().getLocale(), "pt-BR");
    platform::runtime::Runtime::getInstance().system().language = "zh-Hant";
    EXPECT_EQ(loca().getLocale(), "zh-TW");
    platform::runtime::Runtime::getInstance().system().language = "esp";
    EXPECT_EQ(loca().getLocale(), "es-ES");
}

TEST_F(LocaManagerTest, BindingsStayInForceAndAreInsertedLiterally) {
    tables["t.en"] = Value{{"Level #level#", "Stage #level# of #level#"},
                           {"Off #by#", "#by# off"},
                           {"Never #unbound#", "Never #unbound# here"},
                           {"Empty", ""}};
    ASSERT_TRUE(loca().initLocale("en"));
    EXPECT_EQ(_T("Level #level#", {{"level", 3}}), "Stage 3 of 3");
    // The binding from the call before still applies, so 3 is filled in without being passed
    // again.
    EXPECT_EQ(_T("Level #level#"), "Stage 3 of 3");
    EXPECT_EQ(_T("Level #level#", {{"level", 2.5}}), "Stage 2.5 of 2.5");
    // A null value does not unbind: the earlier 2.5 stays.
    EXPECT_EQ(_T("Level #level#", {{"level", nullptr}}), "Stage 2.5 of 2.5");
    // `$1` and the backslash have a meaning in regex replacement texts, so this fails if the value
    // is ever used as a pattern instead of plain text.
    EXPECT_EQ(_T("Off #by#", {{"by", "50% $1 \\"}}), "50% $1 \\ off");
    loca().setValue("unbound", "x");
    // The binding survives clear(). The key below has no row, so the key itself is shown, with the
    // same substitution applied to it.
    loca().clear();
    EXPECT_EQ(_T("Missing #unbound#"), "Missing x");
    EXPECT_EQ(_T("Empty"), "Empty");
}

TEST_F(LocaManagerTest, UnboundPlaceholderInTheKeyFailsTheAssertionInDebugBuilds) {
    tables["t.en"] = Value{{"Never #unbound#", "Never #unbound# here"}, {"#1#", "digits #1#"}};
    ASSERT_TRUE(loca().initLocale("en"));
    EXPECT_THROW(_T("Never #unbound#"), qvlib::logging::LoggerError);
    // A name made of digits is not taken for a placeholder, so this key raises nothing even in a
    // debug build.
    EXPECT_EQ(_T("#1#"), "digits #1#");
    // In a release build the same lookup returns the row with the placeholder left standing.
    qvlib::logging::DebugLogger::getInstance().setDebugBuild(false);
    EXPECT_EQ(_T("Never #unbound#"), "Never #unbound# here");
}

TEST_F(LocaManagerTest, OneRedirectionIsFollowed) {
    tables["t.en"] = Value{{"a", "A"}, {"b", "B"}, {"c", "C"}};
    ASSERT_TRUE(loca().initLocale("en"));
    // "a" leads to "b", and the second redirection is not applied to that result, so the text is
    // "B" and not "C".
    loca().addLocaKeyRedirections({{"a", "b"}, {"b", "c"}});
    EXPECT_EQ(loca().getText("a"), "B");
}

TEST_F(LocaManagerTest, SetLanguageFallsBackToEnglishAndKeepsTheLoadedLocale) {
    tables["t.en"] = Value{{"k", "en"}};
    tables["t.de"] = Value{{"k", "de"}};
    ASSERT_TRUE(loca().initLocale("de_DE"));
    // There is no t.xx, so the English table is loaded and the call still succeeds. getLocale
    // keeps reporting "de" from initLocale, so after setLanguage the locale and the table in use
    // can differ.
    EXPECT_TRUE(loca().setLanguage("xx"));
    EXPECT_EQ(loca().getText("k"), "en");
    EXPECT_EQ(loca().getLocale(), "de");
}

TEST_F(LocaManagerTest, ModulePathsOutsideTheResourceNamesAreRefused) {
    // Dots become directory separators and .json is appended, which is why a slash, an empty
    // segment or a blank in a module path is refused.
    EXPECT_EQ(qvlib::loca::tableFileForModulePath("assets_kestrune.loca.zh-TW"), "assets_kestrune/loca/zh-TW.json");
    for (const char* path : {"loca../../etc/passwd", "loca./x", "", "loca.", ".en", "loca.e n"}) {
        EXPECT_EQ(qvlib::loca::tableFileForModulePath(path), std::nullopt) << path;
    }
}

using ShippedTablesTest = support::GameTest;

TEST_F(ShippedTablesTest, EveryTableLoadsWithItsSeparatorAndTheFrameworkKeys) {
    const std::map<std::string, std::string> comma{{"es-ES", ","}, {"fr", ","}, {"pt-BR", ","}};
    for (const auto& id : shippedTables) {
        const auto table = qvlib::loca::loadTableFromResources("assets_kestrune.loca." + id);
        ASSERT_TRUE(table) << id;
        // The row named "." holds the decimal separator. A missing row gives "", which matches
        // neither expected value and so fails as well.
        EXPECT_EQ(table->value(".", ""), comma.count(id) ? "," : ".") << id;
        for (const char* key : {"OK", "NOT_NOW", "THOUSANDS_SEPARATOR", "ROUND", "FINISHED", "00.00.00"}) {
            EXPECT_TRUE(table->contains(key)) << id << " " << key;
        }
    }
}

TEST_F(ShippedTablesTest, EnglishCarriesTheKestruneWording) {
    auto& loca = LocaManager::getInstance();
    loca.setLocaPath("assets_kestrune.loca.");
    ASSERT_TRUE(loca.initLocale("en_GB"));
    // Keys are themselves readable texts, and the English table may word them differently, so the
    // expected text need not resemble the key.
    EXPECT_EQ(_T("#count# Potion", {{"count", 4}}), "4 cache");
    EXPECT_EQ(_T("Your account has been restored! Please restart Zorvane."),
              "Your account has been restored! Please restart Kestrune.");
    EXPECT_EQ(_T("No such row"), "No such row");
    ASSERT_TRUE(loca.initLocale("es_ES"));
    EXPECT_EQ(_T("#count# Potion left", {{"count", 2}}), "N.º de alijos restantes: 2");
}

// What is wrong with a translated table against the English one: a key English has and the table
// lacks or leaves empty (both show the English key), or a placeholder that the English row does
// not hold (it would show as "#name#").
std::vector<std::string> tableFaults(const Value& english, const Value& table) {
    // Letters, underscore and hyphen only, so a digit name such as #1# is not compared.
    static const std::regex placeholder("#[A-Za-z_-]+#");
    const auto placeholdersOf = [](const std::string& text) {
        // A set, so a placeholder that is repeated in a row is reported once.
        return std::set<std::string>(std::sregex_token_iterator(text.begin(), text.end(), placeholder),
                                     std::sregex_token_iterator());
    };
    std::vector<std::string> faults;
    // Walks the English keys, so a row that only the translated table has goes unreported.
    for (const auto& [key, englishText] : english.items()) {
        const auto row = table.find(key);
        // A row that is not a string counts as missing. The `continue` below matters, because
        // reading such a row as a string would throw.
        if (row == table.end() || !row->is_string() || row->get<std::string>().empty()) {
            faults.push_back("no text for: " + key);
            continue;
        }
        const auto allowed = placeholdersOf(englishText.get<std::string>());
        // The comparison runs one way: a translation may leave out a placeholder that English has,
        // but may not add one.
        for (const auto& name : placeholdersOf(row->get<std::string>())) {
            if (!allowed.count(name)) faults.push_back(name + " not in English: " + key);
        }
    }
    return faults;
}

TEST_F(ShippedTablesTest, ATableLackingAKeyOrWithAPlaceholderEnglishLacksIsFaulty) {
    const Value english{{"Level #level#", "Level #level#"}, {"Ok", "Ok"}, {"Use", "Use"}, {"#n# Gems", "#n# Gems"}};
    const Value table{{"Level #level#", "Stufe #level# von #maxLevel#"}, {"Use", ""}, {"#n# Gems", "Juwelen: #n#"}};
    // Moving #n# to the end of the row is no fault, because the set of names stays the same.
    // #maxLevel# is one, since English knows just #level# there.
    const std::vector<std::string> expected{"#maxLevel# not in English: Level #level#", "no text for: Ok",
                                            "no text for: Use"};
    EXPECT_EQ(tableFaults(english, table), expected);
}

TEST_F(ShippedTablesTest, EveryTableTranslatesEveryEnglishKey) {
    const auto english = qvlib::loca::loadTableFromResources("assets_kestrune.loca.en");
    ASSERT_TRUE(english);
    // English is in the list and is compared with itself, which catches empty English rows.
    for (const auto& id : shippedTables) {
        const auto table = qvlib::loca::loadTableFromResources("assets_kestrune.loca." + id);
        ASSERT_TRUE(table) << id;
        EXPECT_EQ(tableFaults(*english, *table), std::vector<std::string>{}) << id;
    }
}

// The keys written out in the code: the first argument of `_T` and every `_K` when it is a plain
// string literal.
std::set<std::string> keysAskedForInTheCode() {
    // The group captures the literal with its quotes, stepping over escaped characters. A comma or
    // closing bracket must follow, so a literal that is joined to another or to an expression is
    // passed over.
    static const std::regex call(R"re(\b_[TK]\(\s*("(?:[^"\\\n]|\\.)*")\s*[,)])re");
    std::set<std::string> keys;
    const auto sources = std::filesystem::path(GAME_SOURCE_DIR) / "src";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sources)) {
        const auto extension = entry.path().extension();
        if (extension != ".cpp" && extension != ".h") continue;
        std::ifstream in(entry.path());
        std::stringstream content;
        content << in.rdbuf();
        // Kept in a named variable because the regex iterators point into it.
        const std::string text = content.str();
        for (std::sregex_iterator it(text.begin(), text.end(), call), end; it != end; ++it) {
            // The captured quotes make the literal a valid JSON string, so the JSON parser
            // resolves escapes such as \n and \". An escape that JSON does not know, such as \x,
            // makes the parser throw.
            keys.insert(nlohmann::json::parse((*it)[1].str()).get<std::string>());
        }
    }
    return keys;
}

TEST_F(ShippedTablesTest, EnglishHoldsEveryKeyTheCodeAsksFor) {
    const auto keys = keysAskedForInTheCode();
    // Guards against a scan that finds nothing, with which the loop at the end would pass without
    // checking a key.
    for (const char* known : {"Exit game", "Please wait ...", "Card Slot Unlocked!"}) {
        ASSERT_TRUE(keys.count(known)) << "the scan misses " << known;
    }
    const auto english = qvlib::loca::loadTableFromResources("assets_kestrune.loca.en");
    ASSERT_TRUE(english);
    for (const auto& key : keys) EXPECT_TRUE(english->contains(key)) << "no English row for: " << key;
}

}  // namespace
