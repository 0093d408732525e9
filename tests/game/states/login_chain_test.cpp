#include <gtest/gtest.h>

#include <optional>

#include "game/states/login.h"
#include "platform/native/alerts.h"
#include "game/states/startup_fixture.h"
#include "qvlib/gameservices/cloudv3.h"
#include "qvlib/gameservices/gamenetworkv3.h"
#include "qvlib/settings/settingsmanager.h"
#include "server/metadatamanager.h"
#include "server/server.h"
#include "util/clientsettings.h"

namespace {

using qvlib::gameservices::CloudV3;
using qvlib::gameservices::GameNetworkV3;

class LoginChainTest : public state_tests::StateTest {
protected:
    static void onPlatform(const std::string& name) {
        platform::runtime::Runtime::getInstance().system().platformName = name;
    }
};

// One run of the chain from NOT_LOGGED_IN on a platform with the given services.
struct ChainCase {
    std::string platform;
    bool cloud;                       // the device cloud is available
    bool gameService;                 // the game service is available
    std::optional<bool> connected;    // the game network's answer
    bool googleCloudEnabled;
    bool gameCenterPending;           // an earlier iOS sign-in has not ended
    std::string atOnce;               // the state right after entering the chain
    bool cloudEnabledAfter;           // the client setting once the chain reached LOGIN
};

TEST_F(LoginChainTest, EveryPlatformBranchEndsInLogin) {
    const ChainCase cases[] = {
        // The desktop has neither cloud nor game service: LOGIN within one call.
        {"Desktop", false, false, std::nullopt, true, false, "LOGIN", true},
        // iOS: the cloud sign-in is awaited, then the game-service sign-in.
        {"iPhone OS", true, false, std::nullopt, true, false, "CLOUD_LOGIN_SILENT", true},
        {"iPhone OS", false, true, std::nullopt, true, false, "GAMECENTER_LOGIN", true},
        {"iPhone OS", false, true, std::nullopt, true, true, "LOGIN", true},
        // Android: a sign-out elsewhere turns the Google cloud off and skips both sign-ins.
        {"Android", true, true, false, true, false, "LOGIN", false},
        // Android, no answer from the game network: the cloud sign-in is tried (and fails here).
        {"Android", true, false, std::nullopt, true, false, "CLOUD_LOGIN_SILENT", false},
        {"Android", false, true, std::nullopt, true, false, "GAMECENTER_LOGIN", true},
        {"Android", true, true, std::nullopt, false, false, "LOGIN", false},
        {"Windows Phone", true, true, std::nullopt, true, false, "LOGIN", true},
    };
    for (const auto& c : cases) {
        support::resetProcessState();
        onPlatform(c.platform);
        CloudV3::getInstance().setAvailable(c.cloud);
        GameNetworkV3::getInstance().setAvailable(c.gameService);
        GameNetworkV3::getInstance().setConnected(c.connected);
        qvlib::settings::SettingsManager::getInstance().setValue("googleCloud.connected", c.googleCloudEnabled);
        if (c.gameCenterPending) machine().getSharedContext()["appleGameCenterIsLoggingIn"] = true;

        machine().triggerTo("NOT_LOGGED_IN");
        EXPECT_EQ(lifecycle().getCurrentState(), c.atOnce) << c.platform;
        advance(10);
        EXPECT_EQ(lifecycle().getCurrentState(), "LOGIN") << c.platform;
        EXPECT_EQ(util::ClientSettings::getInstance().isGoogleCloudEnabled(), c.cloudEnabledAfter) << c.platform;
        EXPECT_EQ(CloudV3::getInstance().isInitialized(), c.cloud && c.platform != "Desktop") << c.platform;
    }
}

TEST_F(LoginChainTest, AnIosSignInMarksItselfPending) {
    onPlatform("iPhone OS");
    GameNetworkV3::getInstance().setAvailable(true);
    machine().triggerTo("NOT_LOGGED_IN");
    EXPECT_EQ(machine().getSharedContext()["appleGameCenterIsLoggingIn"], true);
}

TEST_F(LoginChainTest, AGameServiceSignInEndingAfterASuspensionMovesNothing) {
    onPlatform("Android");
    GameNetworkV3::getInstance().setAvailable(true);
    machine().triggerTo("NOT_LOGGED_IN");
    ASSERT_EQ(lifecycle().getCurrentState(), "GAMECENTER_LOGIN");
    machine().triggerTo("SUSPENDED");
    advance(10);
    EXPECT_EQ(lifecycle().getCurrentState(), "SUSPENDED");
}

// The login answer's decision, against the model held and the "filesToLoad" flag.
TEST_F(LoginChainTest, ContentUpdateOnlyForAnotherModelVersionOrAnUnfinishedUpdate) {
    struct Case {
        std::optional<int> held;
        Value offered;
        bool filesToLoad;
        bool update;
    };
    const Case cases[] = {{3, 3, false, false}, {3, 4, false, true}, {3, 2, false, true},
                          {3, 3, true, true},   {std::nullopt, 3, false, true}};
    for (const auto& c : cases) {
        support::resetProcessState();
        if (c.held) server::MetadataManager::getInstance().setVersion({{"version", *c.held}});
        qvlib::settings::SettingsManager::getInstance().setValue("filesToLoad", c.filesToLoad);
        EXPECT_EQ(game::states::needsContentUpdate({{"modelVersion", c.offered}}), c.update);

        machine().triggerTo("LOGIN");
        server::ServerInterface::getInstance().emit("login", {{"modelVersion", c.offered}});
        EXPECT_EQ(lifecycle().getCurrentState(), c.update ? "CONTENT_UPDATE" : "UPDATE_USER");
    }
}

TEST_F(LoginChainTest, LoginBlocksOverlaysAndUnsupportedVersionsAreHeardAfterwards) {
    machine().triggerTo("LOGIN");
    EXPECT_EQ(machine().getSharedContext()["overlaysAllowed"], false);
    server::ServerInterface::getInstance().emit("login", {{"modelVersion", 1}});
    ASSERT_EQ(lifecycle().getCurrentState(), "CONTENT_UPDATE");

    const Value data = {{"text", "Please update"}, {"android", "market://details"}};
    server::ServerInterface::getInstance().emit("unsupportedClient", data);
    EXPECT_EQ(lifecycle().getCurrentState(), "NOT_SUPPORTED_CLIENT");
    // The state takes the data over into its alert and clears the shared context.
    const auto alerts = platform::native::Alerts::getInstance().openAlerts();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts.front().text, "Please update");
}

}  // namespace
