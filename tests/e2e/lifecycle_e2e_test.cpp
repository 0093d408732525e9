// The whole game in this process, on the virtual clock, against the local backend: the first
// start runs the login chain and the full synchronisation into the synced game, and each
// interruption (background, maintenance, a dropped session, a server error) leads back there.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "entry.h"
#include "game/clientstatestore.h"
#include "game/hudmanager.h"
#include "game/lifecyclemanager.h"
#include "platform/native/alerts.h"
#include "platform/runtime/runtime.h"
#include "qvlib/tracking/trackingendpoints.h"
#include "server/server.h"
#include "support/fixture.h"
#include "support/local_backend.h"
#include "ui/common/nav_controllerv3.h"
#include "ui/common/screenhelper.h"
#include "ui/common/screenregistry.h"

namespace {

using platform::runtime::AppEvent;
using platform::runtime::Runtime;
using support::pumpUntil;

constexpr const char* landingPage = "ui.screens.landingpage.landingpage_screen";

class LifecycleE2eTest : public support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ASSERT_TRUE(backend_.start());
        support::useLocalBackend(backend_);
        qvlib::tracking::useTrackingServer(backend_.baseUrl());
        entry::run();
        // Counts the home screens built, so that a rebuild can be told from a refresh.
        ui::common::ScreenRegistry::getInstance().add(landingPage, [this](const Value&, const ui::common::ScreenCallbacks&) {
            ++homeScreensBuilt_;
            return ui::common::screenhelper::createNewScreen();
        });
        ASSERT_TRUE(pumpUntil([] { return state() == "SERVER_SYNCED"; }, 600000)) << state();
        ASSERT_TRUE(pumpUntil([] { return screen() == landingPage; }));
    }
    void TearDown() override {
        backend_.stop();
        GameTest::TearDown();
    }

    static std::string state() { return game::LifecycleManager::getInstance().getCurrentState().value_or(""); }
    static std::string screen() { return ui::common::NavControllerV3::getInstance().getCurrentScreenName(); }

    // Sends a command whose answer interrupts the game, then runs until the game is synced again.
    bool interruptAndResync() {
        server::ServerInterface::getInstance().requestUserData("me");
        return pumpUntil([] { return state() != "SERVER_SYNCED"; }) && resync();
    }
    bool resync() {
        return pumpUntil([] { return state() == "SERVER_SYNCED"; }, 600000) &&
               pumpUntil([] { return screen() == landingPage; });
    }

    std::size_t commandsReceived(const std::string& path) {
        std::size_t count = 0;
        // A copy: the control answer is a temporary.
        const auto received = backend_.control("state")["received"];
        for (const auto& command : received) count += command["path"] == path;
        return count;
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
    int homeScreensBuilt_ = 0;
};

TEST_F(LifecycleE2eTest, TheFirstStartShowsTheIntroOnceAndThenTheHomeScreen) {
    EXPECT_EQ(game::ClientStateStore::getInstance().get("wasIntroShown"), true);
    EXPECT_EQ(homeScreensBuilt_, 1);
    EXPECT_EQ(commandsReceived("sets/"), 1u);
    EXPECT_EQ(commandsReceived("facebook/setToken/"), 1u);
    EXPECT_EQ(server::ServerInterface::getInstance().wasBeforeLastSync(1), true);
    // The intro is stored with the account on the backend, so a new sync goes straight home.
    const auto storedIntro = [this] {
        const auto accounts = backend_.control("state")["accounts"];
        if (accounts.size() != 1) return nlohmann::json();
        return accounts.begin()->value("clientState", nlohmann::json::object()).value("wasIntroShown", nlohmann::json());
    };
    ASSERT_TRUE(pumpUntil([&] { return !storedIntro().is_null(); }));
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
    ASSERT_TRUE(pumpUntil([] { return state() == "MAINTENANCE"; }));
    ASSERT_TRUE(pumpUntil([] { return game::HudManager::getInstance().bannerText() == "Back in a moment"; }));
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
    ASSERT_TRUE(pumpUntil([] { return state() == "ERROR"; }));
    auto& alerts = platform::native::Alerts::getInstance();
    const auto open = alerts.openAlerts();
    const auto error = std::find_if(open.begin(), open.end(), [](const auto& alert) { return alert.title == "One moment..."; });
    ASSERT_NE(error, open.end());
    EXPECT_EQ(error->text, "Oops - we lost connection. Let's try again!");
    ASSERT_TRUE(alerts.press(error->id, 1));
    ASSERT_TRUE(resync());
    EXPECT_EQ(commandsReceived("login"), 2u);
    EXPECT_EQ(homeScreensBuilt_, 2);
}

}  // namespace
