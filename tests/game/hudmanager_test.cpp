#include "game/hudmanager.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/runtime/runtime.h"
#include "support/fixture.h"
#include "ui/common/backbuttonmanager.h"

namespace {

using game::HudManager;
using platform::runtime::Runtime;

class HudManagerTest : public support::GameTest {};

TEST_F(HudManagerTest, BarsOperationsWaitForTheBars) {
    auto& hud = HudManager::getInstance();
    hud.lockHud();
    hud.hideHud();
    EXPECT_FALSE(hud.isInitialized());
    EXPECT_FALSE(hud.isLocked());
    hud.resetHud();
    EXPECT_TRUE(hud.isInitialized());
    hud.lockHud();
    EXPECT_TRUE(hud.isLocked());
}

TEST_F(HudManagerTest, WaitingIndicatorShowsTheBannerAndFades) {
    auto& hud = HudManager::getInstance();
    hud.showWaitingIndicator();
    EXPECT_EQ(hud.bannerText(), "Please wait ...");
    hud.startContentUpdateProgress();
    hud.setContentUpdateProgress(1, 20);
    hud.setContentUpdateProgress(2, 99);  // the total is taken with the first file
    EXPECT_EQ(hud.bannerText(), "Please wait ... Updating: 2 / 20");
    hud.stopContentUpdateProgress();
    hud.hideWaitingIndicator();
    EXPECT_EQ(hud.bannerText(), "");
    Runtime::getInstance().advance(HudManager::fadeMs + 20);
    for (const auto& child : hud.getTopGroup()->children()) EXPECT_FALSE(child->isVisible);
}

TEST_F(HudManagerTest, ExitQuestionAnswersOnceByButtonOrBackKey) {
    struct Case {
        const char* name;
        std::function<void(HudManager&)> answer;
        bool leave;
    };
    const Case cases[] = {
        {"ok", [](HudManager& hud) { hud.exitPopupButton(true)->dispatchTap({}); }, true},
        {"cancel", [](HudManager& hud) { hud.exitPopupButton(false)->dispatchTap({}); }, false},
        {"back key", [](HudManager&) { ui::common::BackButtonManager::getInstance().onBackKey(); }, false},
    };
    for (const Case& c : cases) {
        support::resetProcessState();
        auto& hud = HudManager::getInstance();
        std::vector<bool> answers;
        hud.showExitAppPopup([&](bool leave) { answers.push_back(leave); });
        c.answer(hud);
        EXPECT_EQ(answers, std::vector<bool>{c.leave}) << c.name;
        EXPECT_EQ(hud.exitPopupButton(true), nullptr) << c.name;
    }
}

}  // namespace
