/*
 * Checks the Game Center screen's buttons and its hold on the back key, with the network facade's
 * counters as evidence. The buttons are pressed before the screen is entered, since they work from
 * creation. Entering and leaving then show in the handler count, and a last press follows signing
 * out.
 */
#include "ui/screens/gamecenter/gamecenter_screen.h"

#include <gtest/gtest.h>

#include "qvlib/gameservices/gamenetworkv3.h"
#include "ui/common/backbuttonmanager.h"
#include "ui/components/component_types.h"
#include "ui/components/popup_fixture.h"

namespace ui::screens::gamecenter {
namespace {

using qvlib::gameservices::GameNetworkV3;

class GameCenterScreenTest : public components::PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        components::registerComponentTypes();
    }
};

TEST_F(GameCenterScreenTest, ButtonsWorkFromCreationAndTheScreenOwnsTheBackKeyWhileEntered) {
    auto& network = GameNetworkV3::getInstance();
    network.setLoggedIn(true);
    const auto screen = GameCenterScreen::create();
    platform::display::Stage::getInstance().root().insert(screen);
    const auto control = screen->controller();
    ASSERT_TRUE(control);
    EXPECT_TRUE(shows(control->getViewObject(), controls::CtrlGameCenter::leaderBoardText));
    EXPECT_TRUE(shows(control->getViewObject(), controls::CtrlGameCenter::achievementsText));
    press(control->leaderBoardButton());
    press(control->achievementsButton());
    EXPECT_EQ(network.leaderboardsShown(), 1);
    EXPECT_EQ(network.achievementsShown(), 1);

    auto& backKey = common::BackButtonManager::getInstance();
    // Two handlers beforehand make the takeover visible: entering leaves a single handler instead
    // of three, and leaving takes that one away.
    backKey.pushNopFn();
    backKey.pushNopFn();
    screen->enter();
    EXPECT_TRUE(control->isEntered());
    EXPECT_EQ(backKey.size(), 1u);
    screen->exit();
    EXPECT_FALSE(control->isEntered());
    EXPECT_EQ(backKey.size(), 0u);

    // Signed out of Game Center the facade does nothing, and the buttons stay unlocked.
    network.setLoggedIn(false);
    // The counter stays at the 1 from the first press, so this press showed no leaderboard.
    press(control->leaderBoardButton());
    EXPECT_EQ(network.leaderboardsShown(), 1);
    EXPECT_FALSE(control->leaderBoardButton()->button()->locked());
}

}  // namespace
}  // namespace ui::screens::gamecenter
