// The HUD over the synced game, in this process on the virtual clock against the local backend:
// both bars over the landing page, the status bar counting a coin change the backend reports, the
// help button's tracking event, the menu bar's extension by touch and back key, and the locked
// arena's popup with the backend's words.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "appversion.h"
#include "game/cardmanager.h"
#include "game/usermanager.h"
#include "platform/display/text.h"
#include "platform/input/input.h"
#include "platform/runtime/runtime.h"
#include "qvlib/logging/logger.h"
#include "server/server.h"
#include "support/home_screen_test.h"
#include "ui/common/backbuttonmanager.h"
#include "ui/common/nav_controllerv3.h"
#include "ui/components/hud/menubar_comp.h"
#include "ui/components/hud/statusbar_comp.h"
#include "util/util.h"

namespace {

using platform::runtime::Runtime;
using support::pumpUntil;
using ui::components::hud::MenuBarComp;

class HudE2eTest : public support::HomeScreenTest {
protected:
    static std::string coinsShown() {
        // The label's one line, in front of its shadow.
        const auto& lines = statusBar()->element("moneyLbl")->renderer.lists["txtFields"];
        const auto text = lines.empty() ? nullptr : std::dynamic_pointer_cast<platform::display::Text>(lines.back());
        return text ? text->text() : "?";
    }
    static void pressBackKey() {
        auto& input = platform::input::Input::getInstance();
        input.key({.phase = "down", .keyName = "back"});
        input.key({.phase = "up", .keyName = "back"});
    }
    bool backendReceived(const std::string& path) {
        const auto received = backend_.control("state")["received"];
        return std::any_of(received.begin(), received.end(), [&](const auto& command) { return command["path"] == path; });
    }
};

TEST_F(HudE2eTest, TheBarsStandOverTheLandingPageAndACoinChangeIsCounted) {
    ASSERT_TRUE(menuBar());
    EXPECT_TRUE(menuBar()->getViewObject()->isVisible);
    const double coins = game::UserManager::getInstance().getCoins().get<double>();
    EXPECT_EQ(coinsShown(), qvlib::logging::textForm(Value(coins)));

    // The backend pays for a sold card and reports the new amount with the player record.
    const auto sold = game::CardManager::getInstance().getAllUserCards().front();
    auto& backend = server::ServerInterface::getInstance();
    backend.sellCard((*sold)["id"], 0);
    backend.requestUserData("me");
    ASSERT_TRUE(pumpUntil([&] { return game::UserManager::getInstance().getCoins().get<double>() > coins; }));
    const std::string now = qvlib::logging::textForm(game::UserManager::getInstance().getCoins());
    EXPECT_NE(coinsShown(), now);  // counting
    Runtime::getInstance().advance(util::countStepMs * (util::countSteps + 1));
    EXPECT_EQ(coinsShown(), now);
}

TEST_F(HudE2eTest, TheHelpButtonOpensTheWebPageAndTellsTheBackend) {
    tapOn(statusBar()->element("helpBtn"));
    const auto& urls = Runtime::getInstance().openedUrls();
    ASSERT_EQ(urls.size(), 1u);
    EXPECT_EQ(urls.front(), appversion::get().helpshift_url);
    EXPECT_TRUE(pumpUntil([this] { return backendReceived("user/me/trackevent/help"); }));
}

TEST_F(HudE2eTest, TheExtensionOpensByTouchAndClosesWithTheBackKey) {
    const auto bar = menuBar();
    auto& backKey = ui::common::BackButtonManager::getInstance();
    const std::size_t before = backKey.size();
    tapOn(bar->element("extendBtn"));
    EXPECT_TRUE(bar->isExtensionOpen());
    Runtime::getInstance().advance(MenuBarComp::extensionMs);
    EXPECT_TRUE(bar->element("slideBg")->isVisible);
    pressBackKey();
    EXPECT_FALSE(bar->isExtensionOpen());
    EXPECT_EQ(backKey.size(), before);
    EXPECT_EQ(screen(), landingPage);
}

TEST_F(HudE2eTest, TheLockedArenaShowsTheBackendsMessage) {
    const auto bar = menuBar();
    ASSERT_TRUE(bar->element("arenaLockedBtn")->isVisible);
    tapOn(bar->element("arenaLockedBtn"));
    const auto popup = bar->arenaPopup();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->shownText(), "Please be patient You can access the Arena after you reached level 3");
    pressBackKey();
    EXPECT_FALSE(bar->arenaPopup());
    EXPECT_EQ(screen(), landingPage);
}

}  // namespace
