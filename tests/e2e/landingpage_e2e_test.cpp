// The landing page of the synced game against the local backend, in this process on the virtual
// clock: the home screen shows the backend's two promotion banners; the first opens the gem shop
// overlay, the second the quest map, and the menu bar's home button leads back.
#include <gtest/gtest.h>

#include <string>

#include "game/hudmanager.h"
#include "platform/runtime/runtime.h"
#include "server/server.h"
#include "support/home_screen_test.h"
#include "ui/common/nav_controllerv3.h"
#include "ui/common/screenboard.h"
#include "ui/components/hud/menubar_comp.h"
#include "ui/screens/landingpage/landingpage_screen.h"
#include "ui/screens/map2/map2_screen.h"

namespace {

using platform::runtime::Runtime;
using support::pumpUntil;
using ui::screens::landingpage::LandingpageScreen;

constexpr const char* gemShop = "ui.screens.overlays.premiumshop";

class LandingpageE2eTest : public support::HomeScreenTest {
protected:
    static ui::common::NavControllerV3& nav() { return ui::common::NavControllerV3::getInstance(); }
    static std::shared_ptr<LandingpageScreen> landing() {
        return std::dynamic_pointer_cast<LandingpageScreen>(nav().getCurrentBaseScreenInstance());
    }
    // Lets the screen board finish its fade, whose blocker takes every touch meanwhile.
    static void settle() { Runtime::getInstance().advance(2 * ui::common::ScreenBoard::fadeMs + 20); }
    static void tapBanner(std::size_t index) {
        ASSERT_TRUE(pumpUntil([index] { return landing() && landing()->banners().size() > index; }));
        settle();
        tapOn(landing()->banners()[index].comp->getViewObject());
    }
};

TEST_F(LandingpageE2eTest, TheBannersOpenTheGemShopAndTheQuestMapAndTheHomeButtonLeadsBack) {
    ASSERT_TRUE(pumpUntil([] { return landing() && landing()->banners().size() == 2; }));
    for (const auto& banner : landing()->banners()) {
        EXPECT_FALSE(banner.comp->showsPlaceholder());
        EXPECT_GT(banner.comp->height(), 100);
    }

    tapBanner(0);
    ASSERT_TRUE(pumpUntil([] { return screen() == gemShop; })) << screen();
    nav().popOverlay();
    ASSERT_TRUE(pumpUntil([] { return screen() == ui::screens::landingpage::screenPath; })) << screen();

    tapBanner(1);
    ASSERT_TRUE(pumpUntil([] {
        return std::dynamic_pointer_cast<ui::screens::map2::Map2Screen>(nav().getCurrentBaseScreenInstance()) != nullptr;
    })) << screen();

    const auto menu = std::dynamic_pointer_cast<ui::components::hud::MenuBarComp>(
        game::HudManager::getInstance().getHudElement("menu"));
    ASSERT_TRUE(menu);
    settle();
    tapOn(menu->element("extendBtn"));
    Runtime::getInstance().advance(ui::components::hud::MenuBarComp::extensionMs);
    tapOn(menu->element("homeBtn"));
    EXPECT_TRUE(pumpUntil([] { return landing() != nullptr; })) << screen();
}

TEST_F(LandingpageE2eTest, SwitchedOffPromotionsLeaveTheLandingPageWithoutBanners) {
    backend_.control("config", {{"promotions", false}});
    server::ServerInterface::getInstance().requestPromotions();
    ASSERT_TRUE(pumpUntil([] { return landing() && landing()->banners().empty(); }));
}

}  // namespace
