// The gem shop in the running client against the local backend: on the virtual clock in this
// process, the status bar's wealth display opens it with the backend's packs, and a buy on the
// desktop, which has no store, says the shop is not reachable; a stamina potion is bought and
// drunk at the backend through the potion popup; and in a headless run of the client the gem shop
// opened by path shows its packs with their prices.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "game/usermanager.h"
#include "platform/display/stage.h"
#include "platform/native/alerts.h"
#include "platform/runtime/runtime.h"
#include "qvlib/loca/localizationmanager.h"
#include "server/server.h"
#include "support/alerts.h"
#include "support/client_process.h"
#include "support/fixture.h"
#include "support/home_screen_test.h"
#include "support/png.h"
#include "ui/common/nav_controllerv3.h"
#include "ui/common/screenboard.h"
#include "ui/components/hud/statusbar_comp.h"
#include "ui/controls/ctrl_potion_popup.h"
#include "ui/screens/overlays/premiumshop.h"
#include "util/util.h"

namespace {

namespace fs = std::filesystem;
using platform::runtime::Runtime;
using support::pumpUntil;
using ui::screens::overlays::premiumshop::PremiumShop;

class PremiumShopE2eTest : public support::HomeScreenTest {
protected:
    static std::shared_ptr<PremiumShop> shop() {
        const auto top = ui::common::ScreenBoard::getInstance().getTopScreen();
        return top ? std::dynamic_pointer_cast<PremiumShop>(top->instance) : nullptr;
    }
    nlohmann::json account() {
        return backend_.control("state")["accounts"][*server::ServerInterface::getInstance().getUserId()];
    }

    int usesHeard() {
        int uses = 0;
        const auto state = backend_.control("state");
        for (const auto& command : state["received"])
            uses += command["path"] == "user/me/inventory/stamina_potion/use";
        return uses;
    }
};

TEST_F(PremiumShopE2eTest, TheWealthDisplayOpensTheGemShopWhoseBuyIsNotReachableOnTheDesktop) {
    tapOn(statusBar()->element("shopBtn"));
    ASSERT_TRUE(pumpUntil([] { return shop() && shop()->entries().size() == 3; }));
    EXPECT_FALSE(ui::common::NavControllerV3::getInstance().overlaysAllowed());
    Runtime::getInstance().advance(ui::effects::FxLoadingShop::shrinkMs + 20);

    // Other alerts (the release build's tracking notices) may already stand; only the shop's counts.
    const auto shopAlerts = [] {
        const auto alerts = platform::native::Alerts::getInstance().openAlerts();
        return std::count_if(alerts.begin(), alerts.end(),
                             [](const auto& alert) { return alert.title == _T("SHOP_NOT_REACHABLE_TITLE"); });
    };
    ASSERT_EQ(shopAlerts(), 0);
    tapOn(shop()->entries()[0]->buyButton()->getViewObject());
    EXPECT_EQ(shopAlerts(), 1);
    EXPECT_EQ(state(), "SERVER_SYNCED");

    // The alert stands over the shop as a modal: the shop takes no tap until the player answers.
    tapOn(shop()->closeButton()->getViewObject());
    Runtime::getInstance().advance(100);
    ASSERT_TRUE(shop());
    support::pressKey("enter");
    EXPECT_EQ(shopAlerts(), 0);
    tapOn(shop()->closeButton()->getViewObject());
    ASSERT_TRUE(pumpUntil([] { return screen() == landingPage; }));
    EXPECT_TRUE(ui::common::NavControllerV3::getInstance().overlaysAllowed());
}

TEST_F(PremiumShopE2eTest, APotionIsBoughtAndDrunkAtTheBackendThroughThePotionPopup) {
    auto& user = game::UserManager::getInstance();
    const double gems = account()["gems"];
    // The held potion first, then one bought for gems.
    for (const double held : {1.0, 0.0}) {
        SCOPED_TRACE(held);
        // The player record the client last heard may lag behind the backend for a moment.
        ASSERT_TRUE(pumpUntil([&] { return user.getItemCount("stamina_potion") == held; }));
        int answers = 0;
        const auto popup = ui::controls::CtrlPotionPopup::create(
            {.parent = platform::display::Stage::getInstance().rootPtr(), .callback = [&](const Value&) { ++answers; }});
        ASSERT_TRUE(popup);
        popup->enter();
        tapOn(popup->view()->button()->getViewObject());
        EXPECT_EQ(answers, 1);
        util::safeRemoveObject(popup->getViewObject());
        ASSERT_TRUE(pumpUntil([&] { return usesHeard() == 2 - held; }));
    }
    const auto held = account();
    EXPECT_LT(held["gems"].get<double>(), gems) << "the backend took its price";
    EXPECT_EQ(held["inventory"]["stamina_potion"]["count"], 0);
    EXPECT_EQ(held["stamina"], held["maxStamina"]);
    server::ServerInterface::getInstance().requestUserData("me");
    EXPECT_TRUE(pumpUntil([&] { return user.getItemCount("stamina_potion") == 0 && user.getGems() == held["gems"]; }));
}

class PremiumShopSnapshotTest : public support::ClientProcessTest {
protected:
    PremiumShopSnapshotTest() : ClientProcessTest("premiumshop_snapshot_test") {}
};

TEST_F(PremiumShopSnapshotTest, TheGemShopOpenedByPathShowsThePacksWithTheirPrices) {
    const fs::path snapshot = dir / "premiumshop.png";
    const fs::path script = dir / "input.jsonl";
    std::ofstream(script) << support::waitForScreenStep("ui.screens.overlays.premiumshop")
                          << support::snapshotStep(1500, snapshot) << support::quitStep(1600);
    const auto run = runClient(support::quitAfterSafetyNet + " --open ui.screens.overlays.premiumshop --input '" +
                               script.string() + "'");
    const std::string& output = run.output;
    ASSERT_EQ(run.exitCode, 0) << output;
    EXPECT_NE(output.find("--open: ui.screens.overlays.premiumshop"), std::string::npos) << output;
    EXPECT_EQ(output.find("no gem packs"), std::string::npos) << output;

    const support::Picture picture = support::readPng(snapshot.string());
    ASSERT_FALSE(picture.empty());
    // Each pack's plate (80 high, 8 apart from 95 below the top) differs from the gaps between.
    for (int pack = 0; pack < 3; ++pack) {
        const int plate = 95 + pack * 88 + 40;
        EXPECT_NE(picture.pixel(160, plate), picture.pixel(160, 95 + pack * 88 + 84)) << pack;
    }
}

}  // namespace
