/*
 * Checks the list of staging backends: its entries, their order and importance, and the address
 * each one gets. The names belong to the game, while the configuration text can only give an
 * address to a name that is already there. An entry without a usable address goes to the one the
 * client was started with. Lookups by name and by address are tested on the list that is in use.
 */
#include "util/debug/stagingserver.h"

#include <gtest/gtest.h>

#include "appversion.h"
#include "kestrune.h"
#include "support/fixture.h"
#include "support/log_recorder.h"

namespace {

namespace staging = util::debug::stagingserver;

class StagingServerTest : public support::GameTest {};

// Handed to buildServerList as the fallback, so an entry without an address of its own must show
// exactly this text.
constexpr const char* started = "http://127.0.0.1:8765/";

// Keeps the order of the list, so a test compares the address of each entry by position.
std::vector<std::string> urlsOf(const Value& list) {
    std::vector<std::string> urls;
    for (const Value& entry : list) urls.push_back(entry["server_url"].get<std::string>());
    return urls;
}

// The shipped configuration gives no address: every entry goes to the backend the client was
// started with, and that address reads back as the first entry.
TEST_F(StagingServerTest, TheShippedListsKeepTheirNamesAndGoToTheStartedBackend) {
    const Value& list = staging::getServerList();
    // Both calls must return the same object, so a reference to the list can be held and is not
    // rebuilt per call.
    EXPECT_EQ(&list, &staging::getServerList());
    // The list in use depends on which game this build runs as, so either length can be the right
    // one.
    if (kestrune::enabled()) {
        ASSERT_EQ(list.size(), 4u);
        EXPECT_EQ(list[3]["name"], "RC Environment (ks1)");
        EXPECT_EQ(list[3]["importance"], 1);
    } else {
        ASSERT_EQ(list.size(), 8u);
    }
    const std::string address = appversion::get().server_url;
    for (const Value& entry : list) EXPECT_EQ(entry["server_url"], address) << entry["name"];
    EXPECT_EQ(staging::getServerURLByName("Staging 2"), address);
    // All entries share one address here, so the way back from address to name is ambiguous and
    // the first match wins: "Staging 2" leads to the address, but the address leads to "Developer
    // 1".
    EXPECT_EQ(staging::getServerNameFromURL(address), "Developer 1");
    EXPECT_FALSE(staging::getServerURLByName("nowhere"));
    EXPECT_FALSE(staging::getServerNameFromURL("https://nowhere.example.net/"));
}

TEST_F(StagingServerTest, BothGamesKeepTheirNamesAndImportances) {
    const struct {
        bool kestrune;
        std::vector<std::pair<std::string, int>> entries;
    } games[] = {{false,
                  {{"Developer 1", 0},
                   {"Developer 2", 0},
                   {"Staging 2", 0},
                   {"Staging 3", 0},
                   {"Staging 4", 0},
                   {"Nightly Stable", 0},
                   {"RC Environment", 1},
                   {"Live Test Environment", 1}}},
                 {true, {{"Developer 1", 0}, {"Developer 2", 0}, {"Staging 2", 0}, {"RC Environment (ks1)", 1}}}};
    for (const auto& game : games) {
        // Building the list directly with a flag covers both games in any build. The empty
        // sections show that names and importances do not come from the configuration.
        const Value list = staging::buildServerList(game.kestrune, R"({"kestrune": {}, "zorvane": {}})", started);
        ASSERT_EQ(list.size(), game.entries.size());
        for (std::size_t i = 0; i < list.size(); ++i) {
            EXPECT_EQ(list[i]["name"], game.entries[i].first);
            EXPECT_EQ(list[i]["importance"], game.entries[i].second);
        }
    }
}

// Each case: the configuration text (nothing: no file), the addresses of the Kestrune list, and
// the part of the log line it gives (empty: none).
TEST_F(StagingServerTest, AddressesComeFromTheConfigurationAndBadOnesFallBackWithALogLine) {
    const std::string all = started;
    // The addresses stand in list order: Developer 1, Developer 2, Staging 2, RC Environment
    // (ks1). In the first case the RC address gains a closing slash, and the address under
    // "zorvane" does not leak into this list, so Developer 1 keeps the fallback. A null entry
    // falls back without a log line, while a number or a name that is not in the list is reported.
    const struct {
        const char* name;
        std::optional<std::string> configuration;
        std::vector<std::string> urls;
        const char* logged;
    } cases[] = {
        {"addresses of their own",
         R"json({"kestrune": {"Developer 2": "https://dev2.example.net:9001/", "RC Environment (ks1)": "https://rc.example.net/api"},
                 "zorvane": {"Developer 1": "https://zo.example.net/"}})json",
         {all, "https://dev2.example.net:9001/", all, "https://rc.example.net/api/"},
         ""},
        {"null entries", R"({"kestrune": {"Developer 1": null}})", {all, all, all, all}, ""},
        {"no file", std::nullopt, {all, all, all, all}, "Staging backend list stagingservers.json: not found"},
        {"broken text", R"({"kestrune": {"Developer 1": )", {all, all, all, all}, "stagingservers.json: unreadable ("},
        {"not an object", "[1, 2]", {all, all, all, all}, R"(no object "kestrune")"},
        {"game section not an object", R"({"kestrune": ["https://a.example.net/"]})", {all, all, all, all},
         R"(no object "kestrune")"},
        {"plain http elsewhere", R"({"kestrune": {"Staging 2": "http://staging.example.net/"}})", {all, all, all, all},
         R"("Staging 2" has no https address or http one to a loopback host)"},
        {"address not a text", R"({"kestrune": {"Staging 2": 7}})", {all, all, all, all}, R"("Staging 2" has no https)"},
        {"misspelt name", R"({"kestrune": {"Staging2": "https://s.example.net/"}})", {all, all, all, all},
         R"("Staging2" is no entry of kestrune)"},
    };
    for (const auto& c : cases) {
        // A fresh recorder per case keeps the lines of one case from satisfying the next.
        support::LogRecorder log;
        EXPECT_EQ(urlsOf(staging::buildServerList(true, c.configuration, started)), c.urls) << c.name;
        // An empty text demands silence: any log line at all then fails the case.
        if (*c.logged) EXPECT_TRUE(log.has(c.logged)) << c.name << ":\n" << log.take();
        else EXPECT_EQ(log.take(), "") << c.name;
    }
}

}  // namespace
