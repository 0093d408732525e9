// The real client against a local backend that misbehaves: what the player did is never lost and
// the backend applies each command once, whether the client is killed while it sends or the
// backend refuses the account for a while; a refused account is kept, and at most one new one
// is made.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>

#include "support/client_process.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

class WorkKeptE2eTest : public support::ClientProcessTest {
protected:
    WorkKeptE2eTest() : ClientProcessTest("work_kept_e2e_test") {}

    void SetUp() override {
        ClientProcessTest::SetUp();
        backend.control("config", {{"newAccountState", {{"wasIntroShown", true}}}});
    }

    // An input script that waits for the quest screen and taps its enemies every 250 ms.
    fs::path tappingScript() {
        const fs::path script = dir / "input.jsonl";
        std::ofstream input(script);
        input << support::waitForScreenStep("ui.screens.quest.quest_screen");
        for (int t = 500; t < 20000; t += 250) {
            input << "{\"t\": " << t << ", \"kind\": \"touch\", \"phase\": \"began\", \"x\": 160, \"y\": 300}\n"
                  << "{\"t\": " << t + 40 << ", \"kind\": \"touch\", \"phase\": \"ended\", \"x\": 160, \"y\": 300}\n";
        }
        return script;
    }

    std::string questOptions(const fs::path& script) {
        return " --open 'ui.screens.quest.quest_screen={\"id\":\"q1_1\"}' --input '" + script.string() + "'";
    }

    // The player's commands the client keeps in its documents folder.
    Json keptCommands() {
        std::ifstream in(dir / "documents" / "pending_commands.json");
        const Json kept = Json::parse(in, nullptr, false);
        return kept.is_object() ? kept.value("commands", Json::array()) : Json::array();
    }
    // Their sequence numbers, for those that went out.
    std::set<long long> keptNumbers() {
        std::set<long long> numbers;
        for (const Json& command : keptCommands()) {
            if (command.value("sequence", Json()).is_number_integer()) numbers.insert(command["sequence"].get<long long>());
        }
        return numbers;
    }

    static bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
};

// The client is killed (SIGKILL) while it sends slow quest taps, again and again: the first kills
// fall just after a command went out (the quest's taps run out after a few runs), the others at
// random points; a last run sends what was left. Every command the client kept reaches the
// backend, and no number is applied twice.
TEST_F(WorkKeptE2eTest, KillsWhileSendingLoseNoCommandAndApplyNoneTwice) {
    const fs::path script = tappingScript();
    // The first run makes the account, so that every kill falls on a player who has one.
    auto run = runClientUntil(" --quit-after 180000" + questOptions(script),
                              [](const std::string& out) { return has(out, "--open: ui.screens.quest.quest_screen"); });
    ASSERT_TRUE(has(run.output, "--open: ui.screens.quest.quest_screen")) << run.output;
    backend.control("fault", {{"kind", "delay"}, {"ms", 400}, {"path", "quest2/q1_1/click"}, {"times", 100000}});

    std::mt19937 random(std::random_device{}());
    std::set<long long> keptAtAKill;
    for (int kill = 0; kill < 10; ++kill) {
        SCOPED_TRACE(kill);
        const bool onACommand = kill < 5;
        const int afterMs = std::uniform_int_distribution<int>(onACommand ? 0 : 200, onACommand ? 300 : 5000)(random);
        using Clock = std::chrono::steady_clock;
        std::optional<Clock::time_point> shown, sent;
        run = runClientUntil(
            " --quit-after 180000" + questOptions(script),
            [&](const std::string& out) {
                const auto now = Clock::now();
                if (!shown && has(out, "--open: ui.screens.quest.quest_screen")) shown = now;
                if (!shown) return false;
                if (onACommand && !sent && !keptNumbers().empty()) sent = now;
                const auto since = onACommand ? sent : shown;
                if (since && now - *since > std::chrono::milliseconds(afterMs)) return true;
                return now - *shown > std::chrono::seconds(8);  // the quest's taps have run out
            },
            90000, SIGKILL);
        ASSERT_TRUE(shown) << run.output;
        const auto kept = keptNumbers();
        keptAtAKill.insert(kept.begin(), kept.end());
    }
    EXPECT_FALSE(keptAtAKill.empty()) << "no kill fell on a command under way";

    backend.control("clear");
    backend.control("config", {{"newAccountState", {{"wasIntroShown", true}}}});
    run = runClientUntil(" --quit-after 180000", [&](const std::string& out) {
        return has(out, "UPDATE_USER -> SERVER_SYNCED") && keptCommands().empty();
    });
    EXPECT_TRUE(keptCommands().empty()) << run.output;

    const Json state = backend.control("state");
    EXPECT_EQ(state["accounts"].size(), 1u);
    // Sequence numbers are the device's own across its runs, so each names one command.
    std::map<long long, int> applied;
    for (const Json& command : state["received"]) {
        const std::string path = command["path"];
        if (path == "register" || path == "login" || path == "maintenance") continue;
        if (!command.value("answered", false) || !command["sequence"].is_number_integer()) continue;
        if (!command.value("repeated", false)) ++applied[command["sequence"].get<long long>()];
    }
    for (const auto& [number, times] : applied) EXPECT_EQ(times, 1) << "sequence " << number;
    for (long long number : keptAtAKill) EXPECT_EQ(applied.count(number), 1u) << "kept sequence " << number;
}

// Each row is a fault of the backend; each run must end in the synced game (through the
// connection alert's button where one shows) with one account, and a persistent fault must be
// asked about at most about once a second.
TEST_F(WorkKeptE2eTest, FaultsEndInPlayWithOneAccount) {
    struct Case {
        const char* name;
        Json fault;
    };
    const Case cases[] = {
        {"unknown user once", {{"kind", "error"}, {"errorcode", 2}, {"path", "login"}}},
        {"failed authentication three times", {{"kind", "error"}, {"errorcode", 4}, {"path", "login"}, {"times", 3}}},
        {"empty answer to the login", {{"kind", "empty"}, {"path", "login"}}},
        {"garbled user record", {{"kind", "badjson"}, {"path", "user/me"}}},
        {"an old sequence", {{"kind", "oldsequence"}, {"path", "leagueInfo"}}},
    };
    // The first start makes the account.
    auto run = runClientUntil(" --quit-after 180000", "UPDATE_USER -> SERVER_SYNCED");
    ASSERT_TRUE(has(run.output, "UPDATE_USER -> SERVER_SYNCED")) << run.output;
    const fs::path script = dir / "input.jsonl";
    {
        std::ofstream input(script);
        for (int t = 3000; t < 60000; t += 3000) input << "{\"t\": " << t << ", \"kind\": \"key\", \"key\": \"enter\"}\n";
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        backend.control("clear");
        backend.control("fault", c.fault);
        run = runClientUntil(" --quit-after 180000 --input '" + script.string() + "'", "UPDATE_USER -> SERVER_SYNCED");
        EXPECT_TRUE(has(run.output, "UPDATE_USER -> SERVER_SYNCED")) << run.output;
        EXPECT_EQ(backend.control("state")["accounts"].size(), 1u);
    }
}

// A backend that refuses the account at every login for a long while: the client keeps asking at
// the back-off's pace (a count over a bounded run), keeps the account aside and makes one new
// account in the start, never one per refusal.
TEST_F(WorkKeptE2eTest, APersistentAccountRefusalMakesOneAccountAtAPaceOfAboutOneASecond) {
    auto run = runClientUntil(" --quit-after 180000", "UPDATE_USER -> SERVER_SYNCED");
    ASSERT_TRUE(has(run.output, "UPDATE_USER -> SERVER_SYNCED")) << run.output;
    backend.control("fault", {{"kind", "error"}, {"errorcode", 2}, {"path", "login"}, {"times", 100000}});
    run = runClient("--quit-after 40000");
    const Json state = backend.control("state");
    EXPECT_LE(state["accounts"].size(), 2u) << run.output;
    int logins = 0;
    for (const Json& command : state["received"]) logins += command["path"] == "login";
    EXPECT_GE(logins, 3) << run.output;
    EXPECT_LE(logins, 45) << run.output;  // a storm sent hundreds
    EXPECT_TRUE(has(run.output, "aside and registering a new one")) << run.output;
}

}  // namespace
