/*
 * Checks how promotion banners are laid out, rebuilt and followed on the landing page. Promotions
 * arrive as server events sent through ServerInterface, the screen turns them into banners, and a
 * tap or a direct call of followRedirect() leads through the screen registry to a screen or an
 * overlay. Events are sent before openLanding() when the screen should find them on entering, and
 * after it when the test is about a change. The results are read from the navigation controller's
 * history, its overlay queue and the log.
 */
#include "ui/screens/landingpage/landingpage_screen.h"

#include <gtest/gtest.h>

#include "game/promotionmanager.h"
#include "platform/runtime/runtime.h"
#include "server/server.h"
#include "support/log_recorder.h"
#include "ui/host_screen_fixture.h"
#include "ui/screens/map2/map2_screen.h"
#include "ui/screens/pvplanding/pvplanding_screen.h"

namespace ui::screens::landingpage {
namespace {

using platform::runtime::Runtime;

constexpr const char* picture = "assets/gfx/hud/icons/badge.png";
constexpr const char* gemShop = "ui.screens.overlays.premiumshop";
constexpr const char* popup2 = "ui.screens.overlays.promotion_popup2_overlay";

class LandingpageScreenTest : public ui_tests::HostScreenTest {
protected:
    // Blank screens are registered at the shop and popup paths, because a redirect is followed
    // only to a path the registry knows.
    void SetUp() override {
        HostScreenTest::SetUp();
        registerScreens();
        pvplanding::registerScreen();
        for (const char* path : {gemShop, popup2}) {
            common::ScreenRegistry::getInstance().add(path, [](const Value&, const common::ScreenCallbacks&) {
                return common::screenhelper::createNewScreen();
            });
        }
    }
    static double now() { return static_cast<double>(Runtime::getInstance().wallClockSeconds()); }
    static void receive(const char* event, const Value& message) {
        server::ServerInterface::getInstance().emit(event, message);
    }
    // The timeout lies 3600 s after the runtime's wall clock, which the banner label shows as
    // 1:00:00. An empty type leaves the redirectType key out altogether instead of storing an
    // empty string.
    static Value banner(const std::string& redirect, const std::string& type = "") {
        Value record = {{"image", picture}, {"timeout", now() + 3600}, {"redirect", redirect}};
        if (!type.empty()) record["redirectType"] = type;
        return record;
    }
    // Null when the base screen is of another type, which is why callers assert on the result
    // first.
    static std::shared_ptr<LandingpageScreen> openLanding() {
        nav().pushScreen(screenPath);
        settleBoard();
        return std::dynamic_pointer_cast<LandingpageScreen>(nav().getCurrentBaseScreenInstance());
    }
    // Copies the names in queue order; the params of the entries are dropped and have to be
    // checked separately.
    static std::vector<std::string> queuedNames() {
        std::vector<std::string> names;
        for (const auto& [name, params] : nav().queuedOverlays()) names.push_back(name);
        return names;
    }
};

// Covers the first build, a rebuild while the screen is showing, and an empty list that leaves no
// banner.
TEST_F(LandingpageScreenTest, BannersStackFromTheListContainerAndAreBuiltAgainWhenThePromotionsChange) {
    receive("promotionsReceived", {{"banners", {banner(gemShop, "overlay"), banner("shop")}}});
    const auto screen = openLanding();
    ASSERT_TRUE(screen);
    ASSERT_EQ(screen->banners().size(), 2u);
    const auto first = screen->banners()[0].comp;
    const auto second = screen->banners()[1].comp;
    // The second banner starts exactly one banner height below the first, so there is no gap
    // between them.
    EXPECT_DOUBLE_EQ(second->getViewObject()->y - first->getViewObject()->y, first->height());
    EXPECT_EQ(first->labelText(), "1:00:00");  // entered with the screen

    // A weak pointer, so that this variable does not itself keep the old view alive.
    const std::weak_ptr<pellux::widgets::Widget> oldView = first->getViewObject();
    receive("promotionsReceived", {{"banners", {banner("offer")}}});
    ASSERT_EQ(screen->banners().size(), 1u);
    EXPECT_EQ(screen->banners()[0].record["redirect"], "offer");
    // The rebuilt list starts at the top position again and does not continue below the banners it
    // replaces.
    EXPECT_DOUBLE_EQ(screen->banners()[0].comp->getViewObject()->y, first->getViewObject()->y);
    EXPECT_EQ(screen->banners()[0].comp->labelText(), "1:00:00");
    // The test still holds the old component through first, so its view may live on. It is enough
    // that the view is gone or no longer has a parent.
    EXPECT_TRUE(oldView.expired() || !oldView.lock()->parent());

    receive("promotionsReceived", {{"banners", Value::array()}});
    EXPECT_TRUE(screen->banners().empty());
}

// Each record is followed from the same "host" screen. A known target changes the history or the
// queue, while an unknown or missing one leaves both as they were and logs a warning.
TEST_F(LandingpageScreenTest, ARedirectOpensOnlyWhatTheScreenRegistryKnows) {
    struct Case {
        const char* name;
        Value record;
        std::string screen;  // the top of the history afterwards
        Value params;
        std::vector<std::string> queued;
        const char* logged;  // part of the warning, or none
    };
    Value withParams = banner("shop");
    withParams["redirectParams"] = {{"tab", 2}};
    Value overlayWithParams = banner(gemShop, "overlay");
    // These params must not travel with the overlay: the queue entry is expected to carry an empty
    // object, whereas the "screen" case hands {"tab": 2} on.
    overlayWithParams["redirectParams"] = {{"tab", 2}};
    const Value none = Value::object();
    const Case cases[] = {
        {"overlay", overlayWithParams, "host", none, {gemShop}, nullptr},
        {"screen", withParams, "shop", {{"tab", 2}}, {}, nullptr},
        {"arena alias", banner(pvplanding::promotionAlias), pvplanding::promotionAlias, none, {}, nullptr},
        {"unknown", banner("scenes.nowhere"), "host", none, {}, "scenes.nowhere"},
        {"unknown overlay", banner("ui.screens.overlays.nowhere", "overlay"), "host", none, {}, "overlays.nowhere"},
        {"none", {{"image", picture}}, "host", none, {}, "no redirect"},
    };
    for (const Case& c : cases) {
        nav().reset();
        nav().resetQueue();
        nav().pushScreen("host");
        settleBoard();
        // With overlays blocked, a requested overlay stays in the queue, where its name and params
        // can be read.
        nav().blockOverlays();
        // Created after the setup steps, so it records only what following the redirect logs.
        support::LogRecorder log;
        LandingpageScreen::followRedirect(c.record);
        settleBoard();
        EXPECT_EQ(nav().history().back().name, c.screen) << c.name;
        EXPECT_EQ(nav().history().back().params, c.params) << c.name;
        EXPECT_EQ(queuedNames(), c.queued) << c.name;
        if (!c.queued.empty()) {
            EXPECT_EQ(nav().queuedOverlays().front().second, Value::object()) << c.name;
        }
        if (c.logged) {
            EXPECT_TRUE(log.has(c.logged)) << c.name;
        }
        // The general warning belongs to the two unknown targets; the record without a redirect
        // logs a text of its own. Wrapping "none" in std::string makes this compare characters, as
        // two char pointers would compare addresses.
        EXPECT_EQ(log.has("Unknown screen module"), c.logged && c.name != std::string("none")) << c.name;
    }
}

// Promotions name these screens by aliases, so the aliases must resolve once the screens are
// registered.
TEST_F(LandingpageScreenTest, TheArenaAndTheQuestMapAnswerToTheirPromotionNames) {
    map2::registerScreen();
    auto& registry = common::ScreenRegistry::getInstance();
    EXPECT_TRUE(registry.has("scenes.pvplanding"));
    EXPECT_TRUE(registry.has("scenes.map2"));
    EXPECT_FALSE(registry.isStandIn(screenPath));
}

TEST_F(LandingpageScreenTest, ATappedBannerOpensItsRedirect) {
    receive("promotionsReceived", {{"banners", {banner(gemShop, "overlay")}}});
    const auto screen = openLanding();
    ASSERT_TRUE(screen);
    const auto view = screen->banners()[0].comp->getViewObject();
    // A tap needs both phases in this order. The events go straight to the banner's view, so the
    // test does not depend on screen coordinates.
    for (auto phase : {platform::display::TouchPhase::began, platform::display::TouchPhase::ended}) {
        platform::display::TouchEvent touch;
        touch.phase = phase;
        touch.target = view;
        view->dispatchTouch(touch);
    }
    settleBoard();
    // The overlay counts as the current screen here, although the landing page remains the base
    // below it.
    EXPECT_EQ(nav().getCurrentScreenName(), gemShop);
}

// The popup arrives before any landing page exists, so it has to wait in the promotion manager.
// Entering the screen shows it and empties the waiting list.
TEST_F(LandingpageScreenTest, AWaitingPromotionPopupShowsAfterEntering) {
    receive("promotionPopupv2Received", {{"popups", {{{"id", "p1"}}}}});
    openLanding();
    EXPECT_EQ(nav().getCurrentScreenName(), popup2);
    EXPECT_TRUE(game::PromotionManager::getInstance().pendingPopups().empty());
}

}  // namespace
}  // namespace ui::screens::landingpage
