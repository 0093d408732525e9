/*
 * Drives the player info screen on a running screen board and checks what its buttons open, when
 * its rename badge shows and what text its lines carry. The fixture fills the user record and
 * pushes the screen through the navigation controller, so button presses travel the same path as a
 * player's. Tests then compare the name the navigation reports with the expected path. A board
 * change needs settleBoard() before its result can be read.
 */
#include "ui/screens/playerinfo/playerinfo_screen.h"

#include <gtest/gtest.h>

#include "build_flags.h"
#include "game/usermanager.h"
#include "support/press.h"
#include "ui/screens/album/album_screen.h"
#include "ui/host_screen_fixture.h"

namespace ui::screens::playerinfo {
namespace {

class PlayerInfoScreenTest : public ui_tests::HostScreenTest {
protected:
    void SetUp() override {
        HostScreenTest::SetUp();
        registerScreen();
        // The album opens through the game's own registration.
        album::registerScreen();
        auto& registry = common::ScreenRegistry::getInstance();
        // Blank screens stand in for the settings and rename pages, since the tests only look at
        // which path was opened.
        for (const char* path : {settingsPath, changeNamePath}) {
            registry.add(path, [](const Value&, const common::ScreenCallbacks&) {
                return common::screenhelper::createNewScreen();
            });
        }
        // Each number differs from the others, so a line that reads the wrong field shows up in
        // the text checks.
        game::UserManager::getInstance().updateUser(std::make_shared<Value>(
            Value{{"name", "Mira"}, {"level", 3}, {"coins", 120}, {"gems", 7}, {"questsCompleted", 4},
                  {"cardpoolSize", 100}, {"pvp", {{"matchesWon", 5}, {"matchesLost", 2}}}, {"renameable", true}}));
        nav().pushScreen(screenPath);
        settleBoard();
        screen_ = std::dynamic_pointer_cast<PlayerInfoScreen>(nav().getCurrentBaseScreenInstance());
        ASSERT_TRUE(screen_);
    }
    std::shared_ptr<PlayerInfoScreen> screen_;
};

TEST_F(PlayerInfoScreenTest, TheRenameBadgeShowsOnlyWhileRenameableAndTheButtonsOpenTheirScreens) {
    ASSERT_TRUE(screen_->element("changeNameBtn"));
    EXPECT_TRUE(screen_->element("changeNameBtn")->isVisible);
    support::pressButtonIn(screen_->element("changeNameBtn"));
    settleBoard();
    EXPECT_EQ(nav().getCurrentScreenName(), changeNamePath);
    nav().popOverlay();
    settleBoard();

    game::UserManager::getInstance().changeUserName("Nova");
    // There is no settleBoard() in between: the badge has to vanish within the changeUserName
    // call, on the instance already held.
    EXPECT_FALSE(screen_->element("changeNameBtn")->isVisible);
    EXPECT_EQ(playerLines(*game::UserManager::getInstance().getUserData()).name, "Nova");

    for (const auto& [button, path] : {std::pair{"albumBtn", albumPath}, std::pair{"settingsBtn", settingsPath}}) {
        support::pressButtonIn(screen_->element(button));
        settleBoard();
        EXPECT_EQ(nav().history().back().name, path) << button;
        if (std::string(path) == albumPath) {
            EXPECT_TRUE(std::dynamic_pointer_cast<album::AlbumScreen>(nav().getCurrentBaseScreenInstance()));
        }
        nav().popToScreen(screenPath);
        settleBoard();
        // Going back makes the screen anew.
        screen_ = std::dynamic_pointer_cast<PlayerInfoScreen>(nav().getCurrentBaseScreenInstance());
        ASSERT_TRUE(screen_);
    }
}

TEST_F(PlayerInfoScreenTest, TheOptionsButtonOpensTheDebugPageInDebugBuildsOnly) {
    // The release side checks that the button is absent and returns. Outside a template both sides
    // still have to compile, whichever one is chosen.
    if constexpr (build_flags::release) {
        EXPECT_FALSE(screen_->element("optionsBtn"));
        return;
    }
    common::ScreenRegistry::getInstance().add(debugPagePath, [](const Value&, const common::ScreenCallbacks&) {
        return common::screenhelper::createNewScreen();
    });
    support::pressButtonIn(screen_->element("optionsBtn"));
    settleBoard();
    EXPECT_EQ(nav().history().back().name, debugPagePath);
}

TEST_F(PlayerInfoScreenTest, TheLinesReadTheRecordAndAnEmptyRecordReadsAsZeros) {
    const PlayerLines lines = playerLines(*game::UserManager::getInstance().getUserData());
    EXPECT_EQ(lines.level, "Level 3");
    EXPECT_EQ(lines.resources, "Coins: 120  Gems: 7");
    EXPECT_EQ(lines.pvpRatio, "PvP: 5 won / 2 lost");
    // A null Value stands for a missing record: text falls back to "" and counts to 0.
    const PlayerLines empty = playerLines(Value());
    EXPECT_EQ(empty.name, "");
    EXPECT_EQ(empty.quests, "Quests: 0");
}

}  // namespace
}  // namespace ui::screens::playerinfo
