// The backend client against the local backend over loopback, on the virtual clock.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "build_flags.h"
#include "lifecycle_probe.h"
#include "platform/files/files.h"
#include "platform/storage/storage.h"
#include "qvlib/settings/settingsmanager.h"
#include "server/http.h"
#include "platform/runtime/runtime.h"
#include "server/server.h"
#include "stored_password.h"
#include "support/fixture.h"
#include "support/log_recorder.h"
#include "support/local_backend.h"
#include "ui/components/comp_no_connection.h"

namespace {

using server::ServerInterface;
using support::pumpUntil;
using server_tests::passwordKey;

// Each test gets its own backend process state and a client that is pointed at it, with the
// lifecycle made of inert states so that a test can read which state an answer led to.
class BackendE2eTest : public support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The backend has to run before the client is pointed at it. A failed start ends the
        // set-up here, and the test body does not run.
        ASSERT_TRUE(backend_.start());
        support::useLocalBackend(backend_);
        server_tests::enterInertState("LOGIN");
    }
    void TearDown() override {
        // The backend was given the path of the state file, so it stops before the file is
        // removed.
        backend_.stop();
        std::filesystem::remove(stateFile_);
        GameTest::TearDown();
    }

    ServerInterface& client() { return ServerInterface::getInstance(); }

    // A process start as far as the backend client is concerned: the settings are read again
    // from settings.db and the client is built anew; the documents directory stays.
    void restartClient() {
        // The singletons are dropped first and the settings loaded last, so that loadSettings
        // fills a new manager and not the one about to go.
        ServerInterface::resetForTests();
        server::Http::resetForTests();
        qvlib::settings::SettingsManager::resetForTests();
        platform::storage::ProtectedStorage::resetForTests();
        qvlib::settings::SettingsManager::getInstance().loadSettings();
    }

    // login only starts the exchange; the result is whether the session came up while the loop was
    // pumped.
    bool logIn() {
        client().login();
        return pumpUntil([this] { return client().isLoggedIn(); });
    }

    // Returns the raw bytes, so that a test can search a file for a password whatever its format.
    // A file that cannot be opened reads as an empty string.
    std::string documentsFile(const std::string& name) {
        const auto path = platform::files::Files::getInstance().pathFor(platform::files::BaseDir::documents, name);
        std::ifstream in(*path, std::ios::binary);
        std::stringstream content;
        content << in.rdbuf();
        return content.str();
    }

    // Declared before backend_, whose initializer reads it: members are initialized in the order
    // of declaration. The process id keeps test processes that run side by side from sharing one
    // file.
    const std::filesystem::path stateFile_ =
        std::filesystem::temp_directory_path() / ("devbackend_state_" + std::to_string(::getpid()) + ".json");
    support::LocalBackend backend_{stateFile_.string()};
};

TEST_F(BackendE2eTest, ANewDeviceRegistersAndTheNextStartLogsInWithTheStoredAccount) {
    support::LogRecorder recorder;
    int registered = 0;
    qvlib::EventListener listener;
    listener.setHandler("userRegisteredHandler", [&](qvlib::EventDispatcher&, const Value&) { ++registered; });
    listener.subscribeTo(client(), "userRegistered");
    ASSERT_TRUE(logIn());
    EXPECT_EQ(registered, 1);
    // Copies, because the client they come from is replaced by restartClient below.
    const std::string userId = *client().getUserId();
    const std::string password = *client().getPassword();

    restartClient();
    // Checked before the second login, so the account can only have come from what was stored on
    // the device.
    EXPECT_EQ(client().getUserId(), userId);
    EXPECT_EQ(client().getPassword(), password);
    ASSERT_TRUE(logIn());
    const std::string log = recorder.take();

    const auto accounts = backend_.control("state")["accounts"];
    EXPECT_EQ(accounts.size(), 1u);  // the second start did not register again
    EXPECT_EQ(platform::storage::ProtectedStorage::getInstance().get(passwordKey), password);
    EXPECT_EQ(documentsFile("settings.db").find(password), std::string::npos);
    // The hit here gives the miss in settings.db its worth: a plain byte search does find the
    // password in the file that holds it.
    EXPECT_NE(documentsFile(platform::storage::ProtectedStorage::fileName).find(password), std::string::npos);
    EXPECT_EQ(log.find(password), std::string::npos);
}

TEST_F(BackendE2eTest, CommandsWaitForTheSession) {
    qvlib::EventListener listener;
    Value league;
    listener.setHandler("leagueListReceivedHandler", [&](qvlib::EventDispatcher&, const Value& m) { league = m; });
    listener.subscribeTo(client(), "leagueListReceived");
    // Without a session the request returns no value, yet it is not lost. The test asks once, so
    // the list that arrives after the login answers this very call.
    EXPECT_EQ(client().requestLeague(), std::nullopt);
    ASSERT_TRUE(logIn());
    ASSERT_TRUE(pumpUntil([&] { return !league.is_null(); }));
    EXPECT_EQ(league["leagueType"], "bronze");
    EXPECT_EQ(server_tests::currentState(), "LOGIN");
}

TEST_F(BackendE2eTest, ADeadBackendRaisesTheBannerAndTheNextSuccessHidesItAndResets) {
    ASSERT_TRUE(logIn());
    // The login is done in the inert LOGIN state; the machine is then rebuilt in UPDATE_USER, from
    // where the recovery below moves it to RESET.
    server_tests::enterInertState("UPDATE_USER");
    backend_.stop();
    client().requestLeagueInfo();
    auto& banner = ui::components::CompNoConnection::getInstance();
    // Taken before any failure is pumped, so the span measured below covers the whole row of
    // failures.
    const double since = platform::runtime::Runtime::getInstance().getTimer();
    ASSERT_TRUE(pumpUntil([&] { return banner.isVisible(); }, 4 * 3600 * 1000.0));
    // About ten seconds of failures in a row, not hundreds of failures.
    EXPECT_GE(platform::runtime::Runtime::getInstance().getTimer() - since, server::Http::bannerAfterFailingMs);
    // With a threshold of ten seconds the banner has to come between 10 and 20 seconds after the
    // request.
    EXPECT_LT(platform::runtime::Runtime::getInstance().getTimer() - since, 2 * server::Http::bannerAfterFailingMs);

    ASSERT_TRUE(backend_.start());
    // No new request is made here: the one that has been failing is retried, and its success hides
    // the banner.
    ASSERT_TRUE(pumpUntil([&] { return !banner.isVisible(); }));
    EXPECT_EQ(server_tests::currentState(), "RESET");
}

TEST_F(BackendE2eTest, BrokenAnswersMoveTheLifecycle) {
    struct Case {
        nlohmann::json fault;
        std::string state;
    };
    // Unreadable or outdated answers lead to ERROR. Among error answers the code decides: -1 leads
    // to INVALID_SESSION, 17 to ERROR.
    const Case cases[] = {
        {{{"kind", "oldsequence"}}, "ERROR"},
        {{{"kind", "badjson"}}, "ERROR"},
        {{{"kind", "empty"}}, "ERROR"},
        {{{"kind", "error"}, {"errorcode", -1}}, "INVALID_SESSION"},
        {{{"kind", "error"}, {"errorcode", 17}}, "ERROR"},
    };
    ASSERT_TRUE(logIn());
    for (const auto& c : cases) {
        // A fresh machine for each case, as the case before has left the old one in its final
        // state.
        server_tests::enterInertState("UPDATE_USER");
        backend_.control("fault", c.fault);
        client().requestLeagueInfo();
        EXPECT_TRUE(pumpUntil([&] { return server_tests::currentState() != "UPDATE_USER"; })) << c.fault;
        EXPECT_EQ(server_tests::currentState(), c.state) << c.fault;
    }
}

TEST_F(BackendE2eTest, TransportFaultsAreRetriedUntilTheAnswerComes) {
    ASSERT_TRUE(logIn());
    server_tests::enterInertState("UPDATE_USER");
    // The faults are set before the request goes out, so its first tries run into them. The test
    // sends the request once; the answer it waits for comes from the client's own retries.
    backend_.control("fault", {{"kind", "status"}, {"status", 503}, {"times", 2}});
    backend_.control("fault", {{"kind", "drop"}});
    bool received = false;
    qvlib::EventListener listener;
    listener.setHandler("leagueInfoReceivedHandler", [&](qvlib::EventDispatcher&, const Value&) { received = true; });
    listener.subscribeTo(client(), "leagueInfoReceived");
    client().requestLeagueInfo();
    ASSERT_TRUE(pumpUntil([&] { return received; }));
    // Faults in transport stay inside the HTTP client and do not move the lifecycle, unlike the
    // broken answers above.
    EXPECT_EQ(server_tests::currentState(), "UPDATE_USER");
}

TEST_F(BackendE2eTest, TheServerClockOffsetIsSmoothed) {
    ASSERT_TRUE(logIn());
    // The backend's clock is frozen `behind` seconds behind the device's; a round trip moves the
    // virtual device clock by well under a second.
    const auto syncBehind = [&](long long behind) {
        const auto now = platform::runtime::Runtime::getInstance().wallClockSeconds();
        backend_.control("config", {{"serverTime", now - behind}});
        // Read before the request, so that a higher sequence proves that this answer, with its
        // server time, was accepted.
        const long long before = client().getLastAcceptedSequence();
        client().requestLeagueInfo();
        EXPECT_TRUE(pumpUntil([&] { return client().getLastAcceptedSequence() > before; }));
    };
    client().resetServerTimeSync();  // the login answers carried the backend's running clock
    syncBehind(100);
    // An absent offset counts as 0, which fails the comparison with 100 instead of reading an
    // empty optional.
    const double first = client().getClockOffset().value_or(0);
    EXPECT_NEAR(first, 100, 1);
    syncBehind(20);
    // The first sample is taken whole and a later one weighs a quarter: after 100, a sample of 20
    // gives 0.25 * 20 + 0.75 * 100 = 80. The tolerance of 1 covers the clock's movement during the
    // round trip.
    EXPECT_NEAR(client().getClockOffset().value_or(0), 0.25 * 20 + 0.75 * first, 1);
}

}  // namespace
