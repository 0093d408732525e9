/*
 * Checks the status bar from both ends: record changes and user-manager events go in and come out
 * as counted figures and moving bars, while taps come out as screens, overlays, log lines or
 * opened addresses. Figures count and bars move over time, so a test advances the clock by the
 * matching constant before it reads a final value. The bar is made hidden above the top; tests
 * that tap it enter it, show it and let the slide end first.
 */
#include "ui/components/hud/statusbar_comp.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "appversion.h"
#include "hud_fixture.h"
#include "pellux-ui-lib/widgets/container.h"
#include "support/log_recorder.h"
#include "ui/common/nav_controllerv3.h"
#include "ui/common/overlayhelper.h"
#include "ui/components/comp_progress_bar_v2.h"
#include "ui/renderer/iconbuttonrenderer.h"
#include "ui/screens/landingpage/landingpage_screen.h"
#include "ui/screens/overlays/levelup.h"
#include "ui/screens/overlays/premiumshop.h"
#include "ui/screens/playerinfo/playerinfo_screen.h"
#include "util/util.h"

namespace {

using platform::display::ReferencePoint;
using platform::runtime::Runtime;
using ui::components::CompProgressBarV2;
using ui::components::hud::StatusBarComp;

class StatusBarCompTest : public hudtest::HudBarTest {
protected:
    // Made hidden, with y 25 as the place it slides down to. The figures are filled in only when a
    // test calls enter().
    std::shared_ptr<StatusBarComp> make() {
        const Value layout = {{"x", 0}, {"y", 25}, {"width", 0}, {"height", 0}, {"alignment", "topCenter"}};
        auto bar = StatusBarComp::create({.layout = layout, .parent = root()});
        EXPECT_TRUE(bar);
        return bar;
    }
    static std::string shown(const StatusBarComp& bar, const char* label) { return textOf(bar.element(label)); }
    // Read it after defaultTransitionTime when the value has just changed, since the bar moves to
    // a new value over time.
    static double barValue(const StatusBarComp& bar, const char* name) {
        return bar.component<CompProgressBarV2>(name)->getCurrentValue();
    }
    // Names the overlay while one is open and the screen beneath it otherwise, so the same helper
    // serves both kinds of check.
    static std::string screen() { return ui::common::NavControllerV3::getInstance().getCurrentScreenName(); }
    // Holds only once the fade is over, so let glowFadeTime pass after a change of highlight.
    static bool glows(const StatusBarComp& bar, const char* id) {
        const auto glow = bar.button(id)->button()->renderer.get("glowImg");
        return glow && glow->isVisible && glow->alpha > 0.5;
    }
    // Opens the home stand-in, so that screens and overlays have a base to go on.
    static void openHome() {
        ui::screens::landingpage::registerScreens();
        ui::common::NavControllerV3::getInstance().pushScreen(ui::screens::landingpage::screenPath);
        advance(1000);
    }
};

TEST_F(StatusBarCompTest, FiguresAreWrittenAtOnceThenCountedAndTheLevelUpLeavesTheBars) {
    setUser({{"inventory", {{"stamina_potion", {{"count", 2}}}}}});
    const auto bar = make();
    bar->enter();
    // Read with no time advanced since enter(): the first figures are written outright, and only
    // later changes are counted up.
    EXPECT_EQ(shown(*bar, "moneyLbl"), "500");
    EXPECT_EQ(shown(*bar, "gemsLbl"), "20");
    EXPECT_EQ(shown(*bar, "staminaPotionLbl"), "2");
    // The inventory holds no mana potion entry, and a missing one shows as 0.
    EXPECT_EQ(shown(*bar, "manaPotionLbl"), "0");
    EXPECT_DOUBLE_EQ(barValue(*bar, "staminaBar"), 5);
    EXPECT_EQ(bar->component<CompProgressBarV2>("xpBar")->labelText(), "1");  // the bare level number
    const auto money = bar->element("moneyLbl");
    EXPECT_EQ(money->referencePoint(), ReferencePoint::CenterRight);
    // With the label anchored at its right centre, x is its right edge. It has to stay put while
    // the digits change during the count, or the figure would jitter.
    const double rightEdge = money->x;

    user().addCoins(100);
    // Five steps into the count from 500 to 600 the label must still show something else. The next
    // line then waits for a whole count's length, so the count is over whatever was left of it.
    advance(util::countStepMs * 5);
    EXPECT_NE(shown(*bar, "moneyLbl"), "600");  // still counting
    advance(util::countStepMs * util::countSteps);
    EXPECT_EQ(shown(*bar, "moneyLbl"), "600");
    EXPECT_EQ(shown(*bar, "gemsLbl"), "20");
    EXPECT_DOUBLE_EQ(money->x, rightEdge);

    // A level-up changes the figures only; its stamina and mana come with an update of their own.
    Value& record = *user().getUserData();
    // These writes go straight into the live record and raise no event, so the bar learns of them
    // only through the two emits below.
    record["gems"] = 25;
    record["stamina"] = 10;
    record["inventory"]["stamina_potion"]["count"] = 3;
    // This event takes over the gems, 20 to 25, but leaves the potions at 2 and the stamina bar at
    // 5.
    user().emit("userDataUpdatedAfterLevelUp");
    advance(500);
    EXPECT_EQ(shown(*bar, "gemsLbl"), "25");
    EXPECT_EQ(shown(*bar, "staminaPotionLbl"), "2");
    EXPECT_DOUBLE_EQ(barValue(*bar, "staminaBar"), 5);
    // The plain update brings the rest: potions 2 to 3 and stamina 5 to 10.
    user().emit("userDataUpdated");
    advance(CompProgressBarV2::defaultTransitionTime);
    EXPECT_EQ(shown(*bar, "staminaPotionLbl"), "3");
    EXPECT_DOUBLE_EQ(barValue(*bar, "staminaBar"), 10);
}

// The line a script waits for before it reads the figures: not while the level-up overlay is up
// or waits, nor while a figure counts or a bar moves, and once.
TEST_F(StatusBarCompTest, TheLevelUpsFinalFiguresAreLoggedOnceTheOverlayIsGoneAndNothingMoves) {
    const auto bar = make();
    bar->enter();
    support::LogRecorder log;
    // Counts the matching lines instead of asking whether there is one, since a second line would
    // be as wrong as a missing one.
    const auto logged = [&log] {
        return std::count_if(log.lines().begin(), log.lines().end(), [](const std::string& line) {
            return line.find(StatusBarComp::levelUpShownLine) != std::string::npos;
        });
    };
    auto& nav = ui::common::NavControllerV3::getInstance();
    ui::screens::overlays::levelup::registerOverlay();
    // With overlays blocked, the pushed one stays in the queue. That gives the waiting state
    // without the overlay ever being drawn.
    nav.blockOverlays();
    ui::common::overlayhelper::pushLevelupOverlay();
    ASSERT_EQ(nav.queuedOverlays().size(), 1u);
    user().emit("userDataUpdatedAfterLevelUp");
    // The record has not changed, so no figure counts and no bar moves; only the queued overlay
    // can be holding the line back.
    advance(2000);
    EXPECT_EQ(logged(), 0) << "the level-up overlay still waits";

    // Emptying the queue removes the first obstacle. No time passes before the new coins and
    // stamina arrive, so the bar is busy again by the next frame and the line cannot slip out in
    // between.
    nav.resetQueue();
    user().addCoins(300);
    (*user().getUserData())["stamina"] = 10;
    user().emit("userDataUpdated");
    // Just long enough for the coins to reach 500 + 300 = 800, plus one frame. The check relies on
    // a bar's transition lasting longer than a count, so that the stamina bar alone is still
    // moving.
    advance(util::countStepMs * util::countSteps + Runtime::frameMs);
    EXPECT_EQ(shown(*bar, "moneyLbl"), "800");
    EXPECT_EQ(logged(), 0) << "the stamina bar still moves";
    advance(CompProgressBarV2::defaultTransitionTime);
    EXPECT_EQ(logged(), 1);
    EXPECT_DOUBLE_EQ(barValue(*bar, "staminaBar"), 10);

    // An ordinary change sets a figure counting and lets it come to rest again, but without a new
    // level-up there is no second line.
    user().addCoins(1);
    advance(1000);
    EXPECT_EQ(logged(), 1);
}

TEST_F(StatusBarCompTest, ARecordWithoutFiguresShowsNoughts) {
    // Goes past setUser(), which would fill in the default coins and gems.
    game::UserManager::getInstance().updateUser(std::make_shared<Value>(Value::object()));
    const auto bar = make();
    bar->enter();
    EXPECT_EQ(shown(*bar, "moneyLbl"), "0");
    EXPECT_EQ(shown(*bar, "gemsLbl"), "0");
}

TEST_F(StatusBarCompTest, SlidesDownFromAboveTheTopAndUpAgain) {
    const auto bar = make();
    const auto view = bar->getViewObject();
    const double hidden = view->y;
    EXPECT_DOUBLE_EQ(hidden, 25 - view->contentHeight());
    bar->show(true);
    advance(StatusBarComp::slideMs / 2);
    EXPECT_GT(view->y, hidden);
    EXPECT_LT(view->y, 25);
    advance(StatusBarComp::slideMs / 2);
    EXPECT_DOUBLE_EQ(view->y, 25);

    // Shown again: no slide, but the bar comes to the front.
    platform::display::Group::create(root().get());
    // A new last child on the root puts the bar behind it. Later children are drawn in front, so
    // being last again is what shows that the bar came forward.
    bar->show(true);
    EXPECT_EQ(root()->children().back(), view);
    EXPECT_DOUBLE_EQ(view->y, 25);

    bar->show(false);
    // One millisecond short of the end the bar must still be visible; hiding it any earlier would
    // cut the slide off.
    advance(StatusBarComp::slideMs - 1);
    EXPECT_TRUE(view->isVisible);
    advance(1);
    EXPECT_DOUBLE_EQ(view->y, hidden);
    EXPECT_FALSE(view->isVisible);
}

TEST_F(StatusBarCompTest, TheWealthAndResourceDisplaysOpenTheirScreensAndTheShopSwitchReturnsWithTheSlide) {
    // The overlay and the screen have to be registered before a tap can navigate to them by path.
    ui::screens::overlays::premiumshop::registerOverlay();
    ui::screens::playerinfo::registerScreen();
    openHome();
    const auto bar = make();
    bar->enter();
    bar->show(true);
    advance(StatusBarComp::slideMs);
    auto& navigation = ui::common::NavControllerV3::getInstance();

    tapOn(bar->element("shopBtn"));
    advance(100);
    EXPECT_EQ(screen(), ui::screens::overlays::premiumshop::overlayPath);
    // The overlay is closed again, so that the landing page is on top for the next check.
    navigation.popOverlay();
    advance(100);

    // While the shop is switched off, a tap on its button leaves the landing page as the current
    // screen.
    bar->disablePremiumShop();
    tapOn(bar->element("shopBtn"));
    advance(100);
    EXPECT_EQ(screen(), ui::screens::landingpage::screenPath);
    // Hidden and shown again with no time in between: this is what switches the shop back on. The
    // slide then has to finish before the button can be tapped.
    bar->show(false);
    bar->show(true);
    advance(StatusBarComp::slideMs);
    tapOn(bar->element("shopBtn"));
    advance(100);
    EXPECT_EQ(screen(), ui::screens::overlays::premiumshop::overlayPath);
    navigation.popOverlay();
    advance(100);

    tapOn(bar->element("playerinfoBtn"));
    advance(1000);
    EXPECT_EQ(screen(), ui::screens::playerinfo::screenPath);
}

TEST_F(StatusBarCompTest, HelpAndBackFollowThePlatform) {
    struct Case {
        const char* name;
        const char* platform;
        const char* environment;
        const char* model;
        // Tells which of two traces the help tap leaves: a help-desk call in the log, or exactly
        // one opened address.
        bool helpDesk;  // else the web page
        bool backButton;
    };
    // The desktop lays the bar out as its own platform, with the back button, as the simulator
    // and as a release build alike; only Android and Windows Phone leave it to the hardware key.
    const Case cases[] = {
        {"iPhone", "iPhone OS", "device", "iPhone", true, true},
        {"Android", "Android", "device", "Nexus", true, false},
        {"Windows Phone", "Windows Phone", "device", "Lumia", false, false},
        {"simulator", "Desktop", "simulator", "Desktop", false, true},
        {"simulator as iPad", "Desktop", "simulator", "iPad", false, true},
        {"desktop release build", "Desktop", "device", "Desktop", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The number of opened addresses is compared exactly, and several cases in a row open one,
        // so each case has to begin with an empty list.
        SetUp();
        auto& system = Runtime::getInstance().system();
        // The platform is set before the bar is made and stays the same for that bar's whole life.
        system.platformName = c.platform;
        system.environment = c.environment;
        system.model = c.model;
        support::LogRecorder log;
        const auto bar = make();
        bar->enter();
        bar->show(true);
        advance(StatusBarComp::slideMs);
        EXPECT_EQ(bar->element("backBtn")->isVisible, c.backButton);
        // Asking for the button does not overrule the platform: on Android it stays hidden even
        // when told true.
        bar->updateBackBtn(true);
        EXPECT_EQ(bar->element("backBtn")->isVisible, c.backButton);

        tapOn(bar->element("helpBtn"));
        EXPECT_EQ(log.has("Helpshift showFAQ"), c.helpDesk);
        const auto& urls = Runtime::getInstance().openedUrls();
        EXPECT_EQ(urls.size(), c.helpDesk ? 0u : 1u);
        // A failed size check does not end the test, so the list is tested again before its first
        // entry is read.
        if (!c.helpDesk && !urls.empty()) {
            EXPECT_EQ(urls.front(), appversion::get().helpshift_url);
        }
    }
}

TEST_F(StatusBarCompTest, TheBackButtonFollowsTheHistoryWhenNotTold) {
    // A platform that does have the button, so that the history alone decides. The landing page is
    // the first screen and leaves nothing to go back to, hence hidden; an explicit true overrides
    // that.
    auto& system = Runtime::getInstance().system();
    system.platformName = "iPhone OS";
    system.environment = "device";
    openHome();
    const auto bar = make();
    bar->updateBackBtn(std::nullopt);
    EXPECT_FALSE(bar->element("backBtn")->isVisible);  // the first screen of the history
    bar->updateBackBtn(true);
    EXPECT_TRUE(bar->element("backBtn")->isVisible);
}

TEST_F(StatusBarCompTest, HighlightsAndLocksTouchOnlyTheNamedButtons) {
    const auto bar = make();
    bar->setHighlightButton({"premiumshop"});
    advance(ui::renderer::IconButtonRenderer::glowFadeTime);
    EXPECT_TRUE(glows(*bar, "premiumshop"));
    EXPECT_FALSE(glows(*bar, "playerinfo_top"));
    bar->setHighlightButton({});
    advance(ui::renderer::IconButtonRenderer::glowFadeTime);
    EXPECT_FALSE(glows(*bar, "premiumshop"));

    bar->lockButton("help");
    // An unknown id is ignored: the loop below still finds help as the one locked button among the
    // four.
    bar->lockButton("coins");  // no button of that id
    for (const char* id : {"back", "help", "premiumshop", "playerinfo_top"}) {
        EXPECT_EQ(ui::renderer::buttonLocked(*bar->button(id)->button()), std::string(id) == "help") << id;
    }
    bar->unlockButtons();
    EXPECT_FALSE(ui::renderer::buttonLocked(*bar->button("help")->button()));
}

TEST_F(StatusBarCompTest, CoinsFlyIntoTheirFigureAndOtherTargetsAreLeftToTheMenuBar) {
    const auto bar = make();
    int arrived = 0;
    const auto coin = [] {
        auto options = std::make_shared<pellux::widgets::WidgetOptions>();
        options->data = {{"layout", "default.center"}};
        options->parent = root();
        return pellux::widgets::createContainer(options);
    };
    // Both calls share one counter, so the final 1 also shows that the deck object's callback did
    // not run. Code that waits for such a callback has to send the object to the bar that owns the
    // target.
    bar->receiveObject("deck", coin(), [&] { ++arrived; });
    bar->receiveObject("coins", coin(), [&] { ++arrived; });
    advance(StatusBarComp::flyMs);
    // Landing is not enough: the callback comes only after the coin has faded out as well.
    EXPECT_EQ(arrived, 0);
    advance(StatusBarComp::fadeMs);
    EXPECT_EQ(arrived, 1);
}

}  // namespace
