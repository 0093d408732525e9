/*
 * Checks the start of the state chain. RESET returns to BOOTUP after a short timer, and BOOTUP
 * runs on to LOGIN while the server sync screen comes up. A second test counts held commands to
 * see whether a start sends the session event.
 */
#include "game/states/bootup.h"

#include <gtest/gtest.h>

#include "game/states/startup_fixture.h"
#include "qvlib/settings/settingsmanager.h"
#include "server/server.h"
#include "ui/common/nav_controllerv3.h"
#include "ui/screens/serversync/serversync_screen.h"

namespace {

using state_tests::appearInOrder;

class BootupTest : public state_tests::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        ui::screens::serversync::registerScreens();
    }
};

TEST_F(BootupTest, ResetRestartsAtBootup1msLaterAndLeavingBootupShowsTheServerSyncScreen) {
    machine().triggerTo("RESET");
    EXPECT_EQ(machine().getSharedContext()["resetHUD"], true);
    // Shows that the restart waits for its full millisecond and does not run on a zero-length
    // advance.
    advance(0);
    EXPECT_EQ(lifecycle().getCurrentState(), "RESET");
    advance(1);
    EXPECT_TRUE(appearInOrder(log(), {"RESET -> BOOTUP", "Initializing Server Component ...", "BOOTUP -> NOT_LOGGED_IN"}));
    EXPECT_EQ(lifecycle().getCurrentState(), "LOGIN");
    auto& nav = ui::common::NavControllerV3::getInstance();
    EXPECT_EQ(nav.getCurrentScreenName(), ui::screens::serversync::screenPath);
    // back() on an empty history is undefined, so this has to stop the test first.
    ASSERT_FALSE(nav.history().empty());
    EXPECT_TRUE(nav.history().back().notStackableScreen);
    // The screen keeps overlays back while the chain runs.
    EXPECT_FALSE(nav.overlaysAllowed());
}

TEST_F(BootupTest, OnlyTheFirstStartSendsTheSessionEvent) {
    for (const bool first : {true, false}) {
        support::resetProcessState();
        // A stored start count marks a later start. It has to be written after the reset and
        // before BOOTUP is entered.
        if (!first) qvlib::settings::SettingsManager::getInstance().setValue("tracking.numstarts", 4);
        machine().triggerTo("BOOTUP");
        // Held until the login; nothing else is held at this point.
        EXPECT_EQ(server::ServerInterface::getInstance().heldCommandCount(), first ? 1u : 0u);
    }
}

}  // namespace
