// The whole game in this process, on the virtual clock, against the local backend: the first
// start runs the login chain and the full synchronisation into the synced game, and each
// interruption (background, maintenance, a dropped session, a server error, a broken or late
// answer) leads back there.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "entry.h"
#include "game/clientstatestore.h"
#include "game/hudmanager.h"
#include "game/lifecyclemanager.h"
#include "platform/native/alerts.h"
#include "platform/runtime/runtime.h"
#include "qvlib/settings/settingsmanager.h"
#include "qvlib/tracking/trackingendpoints.h"
#include "server/http.h"
#include "server/server.h"
#include "support/alerts.h"
#include "support/fixture.h"
#include "support/local_backend.h"
#include "support/log_recorder.h"
#include "ui/common/nav_controllerv3.h"
#include "ui/common/screenhelper.h"
#include "ui/common/screenregistry.h"

namespace {

using platform::runtime::AppEvent;
using platform::runtime::Runtime;
using support::pumpUntil;

constexpr const char* landingPage = "ui.screens.landingpage.landingpage_screen";
constexpr const char* questMap = "ui.screens.map2.map2_screen";

// Pumps the game until done() holds, for as long as a loaded machine may need: the budget is two
// minutes of real time, since virtual time runs ahead of the backend's real answers.
bool waitFor(const std::function<bool()>& done) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (!done() && std::chrono::steady_clock::now() < until) pumpUntil(done, 1000);
    return done();
}

class LifecycleE2eTest : public support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ASSERT_TRUE(backend_.start());
        // A player who has seen the intro starts on the home screen; a new one on the quest map.
        if (sawIntro_) backend_.control("config", {{"newAccountState", {{"wasIntroShown", true}}}});
        support::useLocalBackend(backend_);
        qvlib::tracking::useTrackingServer(backend_.baseUrl());
        entry::run();
        // Counts the home screens built, so that a rebuild can be told from a refresh.
        ui::common::ScreenRegistry::getInstance().add(landingPage, [this](const Value&, const ui::common::ScreenCallbacks&) {
            ++homeScreensBuilt_;
            return ui::common::screenhelper::createNewScreen();
        });
        ASSERT_TRUE(waitFor([] { return state() == "SERVER_SYNCED"; })) << state();
        const std::string firstScreen = sawIntro_ ? landingPage : questMap;
        ASSERT_TRUE(waitFor([&] { return screen() == firstScreen; })) << screen();
        support::answerOpenAlerts();
    }
    void TearDown() override {
        backend_.stop();
        GameTest::TearDown();
    }

    static server::ServerInterface& client() { return server::ServerInterface::getInstance(); }
    static std::string state() { return game::LifecycleManager::getInstance().getCurrentState().value_or(""); }
    static std::string screen() { return ui::common::NavControllerV3::getInstance().getCurrentScreenName(); }

    // Sends a command whose answer interrupts the game, then runs until the game is synced again.
    bool interruptAndResync() {
        server::ServerInterface::getInstance().requestUserData("me");
        return waitFor([] { return state() != "SERVER_SYNCED"; }) && resync();
    }
    // Virtual time runs ahead of the backend's real answers, so both waits allow for a slow one.
    bool resync() {
        return waitFor([] { return state() == "SERVER_SYNCED"; }) &&
               waitFor([] { return screen() == landingPage; });
    }

    std::size_t commandsReceived(const std::string& path) {
        std::size_t count = 0;
        // A copy: the control answer is a temporary.
        const auto received = backend_.control("state")["received"];
        for (const auto& command : received) count += command["path"] == path;
        return count;
    }

    // The alert that ERROR shows, when it is open.
    static std::optional<platform::native::Alert> errorAlert() {
        const auto open = platform::native::Alerts::getInstance().openAlerts();
        const auto error = std::find_if(open.begin(), open.end(), [](const auto& a) { return a.title == "One moment..."; });
        if (error == open.end()) return std::nullopt;
        return *error;
    }
    // Presses the error alert's button that starts over, with the key a player uses on the modal.
    static bool pressTheErrorAlert() {
        if (!errorAlert()) return false;
        support::pressKey("enter");
        return !errorAlert();
    }

    // Nothing waits in the request queue or runs.
    static bool queueIdle() {
        const auto& http = server::Http::getInstance();
        return http.pendingCount() == 0 && http.runningCount() == 0;
    }
    static bool settled() {
        return state() == "SERVER_SYNCED" && server::ServerInterface::getInstance().isLoggedIn() && queueIdle();
    }

    // Moves the wall clock on while the game is in the background (no timers run meanwhile).
    static void spendInBackground(int seconds) {
        auto& runtime = Runtime::getInstance();
        runtime.dispatchSystemEvent(AppEvent::suspend);
        ASSERT_EQ(state(), "SUSPENDED");
        const auto epoch = runtime.wallClockSeconds() - static_cast<std::int64_t>(runtime.getTimer() / 1000);
        runtime.setVirtualWallClock(epoch + seconds);
        runtime.dispatchSystemEvent(AppEvent::resume);
    }

    support::LocalBackend backend_;
    bool sawIntro_ = true;
    int homeScreensBuilt_ = 0;
};

class LifecycleFirstStartE2eTest : public LifecycleE2eTest {
protected:
    LifecycleFirstStartE2eTest() { sawIntro_ = false; }
};

TEST_F(LifecycleFirstStartE2eTest, TheFirstStartShowsTheIntroOnceAndThenTheQuestMap) {
    EXPECT_EQ(game::ClientStateStore::getInstance().get("wasIntroShown"), true);
    EXPECT_EQ(homeScreensBuilt_, 0);
    EXPECT_EQ(commandsReceived("sets/"), 1u);
    EXPECT_EQ(commandsReceived("facebook/setToken/"), 1u);
    EXPECT_EQ(server::ServerInterface::getInstance().wasBeforeLastSync(1), true);
    // The intro is stored with the account on the backend, so a new sync goes straight home.
    const auto storedIntro = [this] {
        const auto accounts = backend_.control("state")["accounts"];
        if (accounts.size() != 1) return nlohmann::json();
        return accounts.begin()->value("clientState", nlohmann::json::object()).value("wasIntroShown", nlohmann::json());
    };
    ASSERT_TRUE(waitFor([&] { return !storedIntro().is_null(); }));
    EXPECT_EQ(storedIntro(), "true");
}

TEST_F(LifecycleE2eTest, OnlyALongBackgroundLogsInAgainIntoAFreshHomeScreen) {
    spendInBackground(60);
    ASSERT_TRUE(resync());
    EXPECT_EQ(homeScreensBuilt_, 1) << "a short background only refreshes the screen";
    EXPECT_EQ(commandsReceived("login"), 2u);

    spendInBackground(1900);
    ASSERT_TRUE(resync());
    EXPECT_EQ(homeScreensBuilt_, 2);
    EXPECT_EQ(commandsReceived("login"), 3u);
}

TEST_F(LifecycleE2eTest, MaintenanceWaitsForTheBackendAndThenLogsInAgain) {
    backend_.control("config", {{"maintenance", true}, {"maintenanceMsg", "Back in a moment"}});
    server::ServerInterface::getInstance().requestUserData("me");
    ASSERT_TRUE(waitFor([] { return state() == "MAINTENANCE"; }));
    ASSERT_TRUE(waitFor([] {
        return game::HudManager::getInstance().bannerText().find("Back in a moment") != std::string::npos;
    }));
    const std::size_t queries = commandsReceived("maintenance");
    ASSERT_TRUE(pumpUntil([&] { return commandsReceived("maintenance") > queries; }, 11000));
    EXPECT_EQ(state(), "MAINTENANCE");

    backend_.control("config", {{"maintenance", false}});
    ASSERT_TRUE(resync());
    EXPECT_EQ(homeScreensBuilt_, 2);
}

TEST_F(LifecycleE2eTest, ADroppedSessionLogsInAgain) {
    backend_.control("dropsessions");
    ASSERT_TRUE(interruptAndResync());
    EXPECT_EQ(commandsReceived("login"), 2u);
    EXPECT_EQ(homeScreensBuilt_, 2);
}

TEST_F(LifecycleE2eTest, AServerErrorAsksTheAlertThenStartsOverFromBootup) {
    backend_.control("fault", {{"kind", "error"}, {"errorcode", 99}});
    server::ServerInterface::getInstance().requestUserData("me");
    ASSERT_TRUE(waitFor([] { return state() == "ERROR"; }));
    const auto error = errorAlert();
    ASSERT_TRUE(error);
    EXPECT_EQ(error->text, "Oops - we lost connection. Let's try again!");
    ASSERT_TRUE(pressTheErrorAlert());
    ASSERT_TRUE(resync());
    EXPECT_EQ(commandsReceived("login"), 2u);
    EXPECT_EQ(homeScreensBuilt_, 2);
}

// The first state the game moved to from SERVER_SYNCED in these log lines; empty when it stayed.
std::string firstMoveFromSynced(const std::string& log) {
    const std::string move = "Transition from SERVER_SYNCED -> ";
    const auto at = log.find(move);
    if (at == std::string::npos) return "";
    const auto start = at + move.size();
    return log.substr(start, log.find_first_of(" \n", start) - start);
}

// Each fault hits the next command while a second one waits behind it. The game survives it in the
// state the backend protocol names for it, comes back to SERVER_SYNCED once the fault is over, and
// every numbered command reached the backend and was answered exactly once: retried after a
// failed attempt, never sent twice after an answer, never dropped from the queue.
TEST_F(LifecycleE2eTest, FaultsAreSurvivedWithoutLosingACommand) {
    struct Case {
        const char* what;
        nlohmann::json fault;  // null: maintenance
        const char* leavesTo;  // "": the game stays in SERVER_SYNCED
    };
    const Case cases[] = {
        {"a dropped connection", {{"kind", "drop"}}, ""},
        {"a status 500", {{"kind", "status"}, {"status", 500}}, ""},
        {"a body that is not JSON", {{"kind", "badjson"}}, "ERROR"},
        {"an empty body", {{"kind", "empty"}}, "ERROR"},
        {"a document nested 100000 deep", {{"kind", "deep"}, {"depth", 100000}}, "ERROR"},
        {"an older sequence", {{"kind", "oldsequence"}}, "ERROR"},
        {"a 5 s delay", {{"kind", "delay"}, {"ms", 5000}}, ""},
        {"maintenance", nullptr, "MAINTENANCE"},
        // A new account is registered and comes in through the login chain's synchronisation.
        {"error 2, unknown user", {{"kind", "error"}, {"errorcode", 2}}, "INVALID_SESSION"},
        {"error -1, invalid session", {{"kind", "error"}, {"errorcode", -1}}, "INVALID_SESSION"},
        {"error 4, authentication failed", {{"kind", "error"}, {"errorcode", 4}}, "INVALID_SESSION"},
        {"error 17, a server error", {{"kind", "error"}, {"errorcode", 17}}, "ERROR"},
        // The one fault the game does not come back from: it asks for the store and ends.
        {"error 1, unsupported client", {{"kind", "error"}, {"errorcode", 1}}, "NOT_SUPPORTED_CLIENT"},
    };
    auto& client = server::ServerInterface::getInstance();
    ASSERT_TRUE(waitFor(settled));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        support::LogRecorder recorder;
        if (c.fault.is_null()) {
            backend_.control("config", {{"maintenance", true}, {"maintenanceMsg", "Back in a moment"}});
        } else {
            backend_.control("fault", c.fault);
        }
        client.requestUserData("me");  // takes the fault
        client.requestLeagueInfo();     // waits behind it
        ASSERT_TRUE(waitFor([] { return state() != "SERVER_SYNCED" || settled(); })) << recorder.take();
        EXPECT_EQ(firstMoveFromSynced(recorder.take()), c.leavesTo);

        const std::string leftTo = c.leavesTo;
        if (leftTo == "NOT_SUPPORTED_CLIENT") {
            ASSERT_TRUE(waitFor(queueIdle));
            const auto open = platform::native::Alerts::getInstance().openAlerts();
            const auto outdated = [](const auto& alert) { return alert.title == "Outdated Version"; };
            EXPECT_TRUE(std::any_of(open.begin(), open.end(), outdated));
        }
        if (c.fault.is_null()) backend_.control("config", {{"maintenance", false}});
        if (leftTo == "ERROR") {
            // Starting over resets the queue, so the player answers once the commands are out.
            ASSERT_TRUE(waitFor([] { return errorAlert() && queueIdle(); })) << state() << recorder.take();
            ASSERT_TRUE(pressTheErrorAlert());
        }
        if (leftTo != "NOT_SUPPORTED_CLIENT") {
            ASSERT_TRUE(resync()) << state() << " on " << screen() << "\n" << recorder.take();
            ASSERT_TRUE(waitFor(settled)) << state() << recorder.take();
        }

        std::map<long long, int> answers;
        const auto received = backend_.control("state")["received"];
        for (const auto& command : received) {
            if (!command["sequence"].is_number_integer()) continue;
            answers[command["sequence"].get<long long>()] += command["answered"].get<bool>() ? 1 : 0;
        }
        ASSERT_FALSE(answers.empty());
        EXPECT_EQ(answers.begin()->first, 1);
        EXPECT_EQ(answers.rbegin()->first, static_cast<long long>(answers.size())) << "a numbered command never came";
        for (const auto& [sequence, count] : answers) EXPECT_EQ(count, 1) << "sequence " << sequence;
        EXPECT_EQ(client.getLastAcceptedSequence(), answers.rbegin()->first);
    }
}

// An error answered to one command of the synchronisation (or the content update, or the
// registration and login themselves) leads back through the login chain into the synced game; an
// unknown or refused account comes back as a new account, synchronised in full.
TEST_F(LifecycleE2eTest, ErrorCodesOnEachSyncPathLeadBackToTheSyncedGame) {
    struct Case {
        const char* what;
        std::vector<nlohmann::json> faults;
        bool contentUpdate = false;
        bool newAccount = false;
    };
    const auto error = [](int code, const char* path, int times = 1) {
        return nlohmann::json{{"kind", "error"}, {"errorcode", code}, {"path", path}, {"times", times}};
    };
    const Case cases[] = {
        {"error 2 to the model", {error(2, "model/")}, true, false},
        {"error 4 to the model", {error(4, "model/")}, true, false},
        {"error -1 to the model", {error(-1, "model/")}, true, false},
        {"error 2 to the user record", {error(2, "user/me")}, false, false},
        {"error 4 to the decks", {error(4, "user/me/decks/")}, false, false},
        {"error -1 to the league info", {error(-1, "leagueInfo")}, false, false},
        {"error -1 to the login, three times", {error(-1, "login", 3)}, false, false},
        {"error 2 to the cards, then -1 to the registration", {error(2, "user/me/cards/"), error(-1, "register", 2)},
         false, false},
    };
    auto& client = server::ServerInterface::getInstance();
    ASSERT_TRUE(waitFor(settled));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        support::LogRecorder recorder;
        const auto account = client.getUserId();
        for (const auto& fault : c.faults) backend_.control("fault", fault);
        if (c.contentUpdate) qvlib::settings::SettingsManager::getInstance().setValue("filesToLoad", true);
        spendInBackground(60);
        ASSERT_TRUE(waitFor(settled)) << state() << "\n" << recorder.take();
        EXPECT_EQ(client.getUserId() != account, c.newAccount);
        const std::string log = recorder.take();
        EXPECT_EQ(log.find("Ignoring not allowed Transition"), std::string::npos) << log;
        if (c.contentUpdate) {
            EXPECT_NE(log.find("LOGIN -> CONTENT_UPDATE"), std::string::npos) << log;
        }
        // The new account is what the game shows: the user record is its own.
        ASSERT_TRUE(client.getUserData());
        EXPECT_EQ((*client.getUserData())["id"], *client.getUserId());
    }
}

// A backend that refuses every command for a while is asked at the pace of the back-off, not in
// a loop, and the game comes back once it answers again.
TEST_F(LifecycleE2eTest, PersistentErrorsArePacedByTheBackOff) {
    for (const int code : {-1, 2, 4}) {
        SCOPED_TRACE(code);
        ASSERT_TRUE(waitFor(settled));
        const std::size_t before = backend_.control("state")["received"].size();
        backend_.control("fault", {{"kind", "error"}, {"errorcode", code}, {"times", 1000}});
        client().requestUserData("me");
        auto& runtime = Runtime::getInstance();
        const double start = runtime.getTimer();
        constexpr double windowMs = 30000;
        pumpUntil([&] { return runtime.getTimer() - start >= windowMs; }, windowMs + 1000);
        const std::size_t sent = backend_.control("state")["received"].size() - before;
        // The back-off reaches its cap of 2 s, each wait drawn from its upper half: at most one
        // command a second after the first few, where a loop sent hundreds.
        EXPECT_LE(sent, 40u);
        EXPECT_GE(sent, 5u);
        backend_.control("clear");
        ASSERT_TRUE(waitFor(settled)) << state();
    }
}

// A player's write refused for its session or account is not lost: it reaches the backend once the
// game is logged in again, for the account the game then shows.
TEST_F(LifecycleE2eTest, APlayersWriteRefusedAfterTheSyncIsSentAgainOnceLoggedIn) {
    auto& client = server::ServerInterface::getInstance();
    for (const int code : {-1, 2, 4}) {
        SCOPED_TRACE(code);
        ASSERT_TRUE(waitFor(settled));
        const std::string key = "written" + std::to_string(code + 1);
        backend_.control("fault", {{"kind", "error"}, {"errorcode", code}, {"path", "clientstore/" + key}});
        client.setClientStateStore(key, "\"kept\"");
        ASSERT_TRUE(waitFor([] { return state() != "SERVER_SYNCED"; }));
        ASSERT_TRUE(waitFor(settled)) << state();
        const auto stored = [&] {
            const auto accounts = backend_.control("state")["accounts"];
            const auto account = accounts.find(*client.getUserId());
            if (account == accounts.end()) return nlohmann::json();
            return account->value("clientState", nlohmann::json::object()).value(key, nlohmann::json());
        };
        EXPECT_TRUE(waitFor([&] { return !stored().is_null(); })) << key;
        EXPECT_EQ(commandsReceived("clientstore/" + key), 2u);
    }
}

}  // namespace
