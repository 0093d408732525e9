/*
 * Tests the waiting indicator with its touch catcher and banner, the exit question, and the status
 * and menu bars. The indicator works on its own, but bar operations are dropped until resetHud has
 * made the bars. Time is the runtime's simulated clock, moved by advance(), so a check made before
 * the first advance sees the state right after the call.
 */
#include "game/hudmanager.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/runtime/runtime.h"
#include "support/fixture.h"
#include "support/hud.h"
#include "ui/common/backbuttonmanager.h"
#include "ui/common/screenboard.h"
#include "ui/components/exit_question.h"
#include "ui/components/hud/menubar_comp.h"
#include "ui/components/hud/statusbar_comp.h"
#include "ui/components/waiting_indicator.h"
#include "ui/layouts/layouts.h"
#include "ui/renderer/iconbuttonrenderer.h"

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
        // A failed ASSERT leaves this helper only; the calling test goes on and then fails on the
        // missing answer.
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
    // These early calls are dropped, not kept for later: the HUD is still unlocked afterwards, and
    // a lock takes hold only once resetHud has made the bars.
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
    // 2 of 20 files is the 10% expected below; had the 99 of this call been taken, the banner
    // would show 2%.
    hud.setContentUpdateProgress(2, 99);  // the total is taken with the first file
    advance(600);
    EXPECT_EQ(hud.bannerText(), "Please wait ... Updating: 10%");
    EXPECT_DOUBLE_EQ(top.front()->alpha, 1);
    hud.stopContentUpdateProgress();
    hud.hideWaitingIndicator();
    EXPECT_FALSE(top.front()->isVisible);  // the catcher goes at once, the banner folds
    // Closing has two stages: after the catcher's fade time the banner still has its text, now
    // without the percentage, and 500 ms more empty it.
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
    // Shows are not counted: after two of them a single hide lets touches through again.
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
        // Each answer needs a question of its own, so the process state is cleared, and the
        // layouts and the exit question are set up again before the popup opens.
        support::resetProcessState();
        ui::layouts::loadLayouts();
        ui::components::installExitQuestion();
        auto& hud = HudManager::getInstance();
        std::vector<bool> answers;
        hud.showExitAppPopup([&](bool leave) { answers.push_back(leave); });
        c.answer(hud);
        // Comparing the whole list catches a callback that runs twice as well as one that never
        // runs. Afterwards the popup is gone and the back key's ignore flag is down, whichever way
        // the answer came.
        EXPECT_EQ(answers, std::vector<bool>{c.leave}) << c.name;
        EXPECT_EQ(hud.exitPopupButton(true), nullptr) << c.name;
        EXPECT_FALSE(ui::common::BackButtonManager::getInstance().backButtonIgnoreStatus()) << c.name;
    }
}

TEST_F(HudManagerTest, AScheduledBannerAbortedInTimeNeverShowsButAShownIndicatorIgnoresTheAbort) {
    auto& hud = HudManager::getInstance();
    hud.scheduleWaitingIndicator(2000, "Loading");
    // One millisecond before the banner is due. The 3000 ms that follow the abort pass the
    // original time, so a timer left running would show it.
    advance(1999);
    hud.abortWaitingIndicator();
    advance(3000);
    EXPECT_EQ(hud.bannerText(), "");

    hud.showWaitingIndicator();
    advance(1);
    hud.abortWaitingIndicator();
    advance(1000);
    EXPECT_EQ(hud.bannerText(), "Please wait ...");
    EXPECT_TRUE(hud.getTopGroup()->children().front()->isVisible);
}

TEST_F(HudManagerTest, WaitingIndicatorOptions) {
    struct Case {
        const char* name;
        HudManager::WaitingOptions options;
        double alphaAtOnce;
        std::string bannerAtOnce;
        std::string bannerLater;
    };
    // The last three values are the catcher's alpha and the banner text before any time passes,
    // then the text after the fade. Immediate skips both the fade and the tick the banner needs to
    // open; with the catcher only, the fade runs as usual but the banner stays empty.
    const Case cases[] = {
        {"plain", {}, 0, "", "Please wait ..."},
        {"immediate", {.immediate = true}, 1, "Please wait ...", "Please wait ..."},
        {"catcher only", {.clickCatcherOnly = true}, 0, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        support::resetProcessState();
        // Called by hand because the reset also undoes what the fixture prepared.
        SetUp();
        auto& hud = HudManager::getInstance();
        const auto catcher = hud.getTopGroup()->children().front();
        hud.showWaitingIndicator(c.options);
        EXPECT_DOUBLE_EQ(catcher->alpha, c.alphaAtOnce);
        EXPECT_EQ(hud.bannerText(), c.bannerAtOnce);
        advance(HudManager::fadeMs);
        EXPECT_DOUBLE_EQ(catcher->alpha, 1);
        EXPECT_EQ(hud.bannerText(), c.bannerLater);
    }
}

// The bars as start-up makes them.
class HudBarsTest : public HudManagerTest {
protected:
    void SetUp() override {
        HudManagerTest::SetUp();
        support::installHudBars();
    }
    static std::shared_ptr<ui::components::hud::StatusBarComp> statusBar() {
        return std::dynamic_pointer_cast<ui::components::hud::StatusBarComp>(HudManager::getInstance().getHudElement("statusBar"));
    }
    static std::shared_ptr<ui::components::hud::MenuBarComp> menuBar() {
        return std::dynamic_pointer_cast<ui::components::hud::MenuBarComp>(HudManager::getInstance().getHudElement("menu"));
    }
    template <typename Bar>
    static bool locked(const Bar& bar, const char* id) {
        // `id` must name a button of this very bar, since the result is dereferenced unchecked:
        // help is on the status bar, deck on the menu bar.
        return ui::renderer::buttonLocked(*bar->button(id)->button());
    }
};

TEST_F(HudBarsTest, BeforeTheResetTheBarOperationsDoNothing) {
    auto& hud = HudManager::getInstance();
    hud.showHud();
    hud.lockHud({"statusBar"});
    hud.lockButtons({"help"});
    hud.receiveObject("coins", platform::display::Group::create(), nullptr);
    hud.update();
    EXPECT_FALSE(hud.isInitialized());
    EXPECT_EQ(hud.getStatusBarHeight(), 0);
    EXPECT_EQ(hud.getMenuBarHeight(), 0);
}

TEST_F(HudBarsTest, TheBarsStandOnTheirEdgesInTheBoardStageAndAResetReplacesThem) {
    auto& hud = HudManager::getInstance();
    hud.resetHud();
    ASSERT_TRUE(statusBar());
    ASSERT_TRUE(menuBar());
    const auto& stage = ui::common::ScreenBoard::getInstance().getStage()->children();
    ASSERT_GE(stage.size(), 2u);
    // Counted from the end, so other children of the stage don't matter: the status bar comes
    // last, right after the menu bar.
    EXPECT_EQ(stage[stage.size() - 1], statusBar()->getViewObject());
    EXPECT_EQ(stage[stage.size() - 2], menuBar()->getViewObject());
    EXPECT_EQ(hud.getMenuBarHeight(), 93);  // its picture's height
    EXPECT_GT(hud.getStatusBarHeight(), 0);

    // Read while the bar is still hidden; showing it moves it up by its own height, 93.
    const double menuHidden = menuBar()->getViewObject()->y;
    hud.showHud();
    advance(ui::components::hud::StatusBarComp::slideMs);
    EXPECT_DOUBLE_EQ(statusBar()->getViewObject()->y, 25);  // hung from the top edge
    EXPECT_DOUBLE_EQ(menuBar()->getViewObject()->y, menuHidden - hud.getMenuBarHeight());
    hud.hideHud({"menu"});
    EXPECT_TRUE(statusBar()->isShown());

    // Held across the reset so the old views can still be asked for a parent: they must have left
    // the stage, and the new bars stand on views of their own, with the status bar hidden again.
    const auto oldStatus = statusBar()->getViewObject();
    const auto oldMenu = menuBar()->getViewObject();
    hud.resetHud();
    EXPECT_EQ(oldStatus->parent(), nullptr);
    EXPECT_EQ(oldMenu->parent(), nullptr);
    EXPECT_NE(statusBar()->getViewObject(), oldStatus);
    EXPECT_FALSE(statusBar()->isShown());
}

TEST_F(HudBarsTest, LocksReachTheNamedBarsAndButtons) {
    auto& hud = HudManager::getInstance();
    hud.resetHud();
    hud.lockHud({"statusBar"});
    EXPECT_TRUE(locked(statusBar(), "premiumshop"));
    EXPECT_FALSE(locked(menuBar(), "deck"));
    // Without names the call covers both bars, with names only those listed. A button lock is
    // narrower still and leaves the neighbours on the same bar alone.
    hud.unlockHud();
    EXPECT_FALSE(locked(statusBar(), "premiumshop"));
    hud.lockButtons({"help"});
    EXPECT_TRUE(locked(statusBar(), "help"));
    EXPECT_FALSE(locked(statusBar(), "back"));
    EXPECT_FALSE(locked(menuBar(), "deck"));
    hud.lockHud();
    EXPECT_TRUE(hud.isLocked());
    EXPECT_TRUE(locked(menuBar(), "deck"));
}

}  // namespace
