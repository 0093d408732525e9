#include "game/hudmanager.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/runtime/runtime.h"
#include "support/fixture.h"
#include "ui/common/backbuttonmanager.h"
#include "ui/components/exit_question.h"
#include "ui/components/waiting_indicator.h"
#include "ui/layouts/layouts.h"

namespace {

using game::HudManager;
using platform::runtime::Runtime;

class HudManagerTest : public support::GameTest {
protected:
    void SetUp() override {
        support::GameTest::SetUp();
        ui::layouts::loadLayouts();
        ui::components::installWaitingIndicator();
    }
    static void advance(double ms) { Runtime::getInstance().advance(ms); }
    // A tap on the exit question's ok or close button: the touch begins and ends on it.
    static void pressExitButton(HudManager& hud, bool ok) {
        const auto button = hud.exitPopupButton(ok);
        ASSERT_TRUE(button);
        for (auto phase : {platform::display::TouchPhase::began, platform::display::TouchPhase::ended}) {
            platform::display::TouchEvent event;
            event.phase = phase;
            event.target = button;
            button->dispatchTouch(event);
        }
    }
};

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
    const auto& top = hud.getTopGroup()->children();
    ASSERT_EQ(top.size(), 2u);  // the dimming catcher, then the banner
    hud.showWaitingIndicator();
    EXPECT_EQ(hud.bannerText(), "");  // the banner opens on the next tick
    advance(1);
    EXPECT_EQ(hud.bannerText(), "Please wait ...");
    hud.startContentUpdateProgress();
    hud.setContentUpdateProgress(1, 20);
    hud.setContentUpdateProgress(2, 99);  // the total is taken with the first file
    advance(600);
    EXPECT_EQ(hud.bannerText(), "Please wait ... Updating: 10%");
    EXPECT_DOUBLE_EQ(top.front()->alpha, 1);
    hud.stopContentUpdateProgress();
    hud.hideWaitingIndicator();
    EXPECT_FALSE(top.front()->isVisible);  // the catcher goes at once, the banner folds
    advance(HudManager::fadeMs + 20);
    EXPECT_EQ(hud.bannerText(), "Please wait ...");
    advance(500);
    EXPECT_EQ(hud.bannerText(), "");
    for (const auto& child : top) EXPECT_FALSE(child->isVisible);
}

TEST_F(HudManagerTest, TheCatcherSwallowsTouchesOnlyWhileTheIndicatorIsShown) {
    auto& hud = HudManager::getInstance();
    const auto catcher = hud.getTopGroup()->children().front();
    const auto touch = [&] {
        platform::display::TouchEvent event;
        event.phase = platform::display::TouchPhase::began;
        event.target = catcher;
        return catcher->dispatchTouch(event);
    };
    hud.showWaitingIndicator();
    hud.showWaitingIndicator();  // only raises the top group
    EXPECT_TRUE(touch());
    hud.hideWaitingIndicator();
    EXPECT_FALSE(touch());
}

TEST_F(HudManagerTest, ExitQuestionAnswersOnceByButtonOrBackKey) {
    struct Case {
        const char* name;
        std::function<void(HudManager&)> answer;
        bool leave;
    };
    const Case cases[] = {
        {"ok", [](HudManager& hud) { pressExitButton(hud, true); }, true},
        {"cancel", [](HudManager& hud) { pressExitButton(hud, false); }, false},
        {"back key", [](HudManager&) { ui::common::BackButtonManager::getInstance().onBackKey(); }, false},
    };
    for (const Case& c : cases) {
        support::resetProcessState();
        ui::layouts::loadLayouts();
        ui::components::installExitQuestion();
        auto& hud = HudManager::getInstance();
        std::vector<bool> answers;
        hud.showExitAppPopup([&](bool leave) { answers.push_back(leave); });
        c.answer(hud);
        EXPECT_EQ(answers, std::vector<bool>{c.leave}) << c.name;
        EXPECT_EQ(hud.exitPopupButton(true), nullptr) << c.name;
        EXPECT_FALSE(ui::common::BackButtonManager::getInstance().backButtonIgnoreStatus()) << c.name;
    }
}

}  // namespace
