// The item shop in the synced game, in this process on the virtual clock against the local
// backend: the menu bar's shop button opens it, and a pack bought there is paid, drawn and shown;
// and in a headless run of the real client, where its snapshot shows the packs.
#include <gtest/gtest.h>

#include <fstream>

#include "game/cardmanager.h"
#include "game/usermanager.h"
#include "platform/runtime/runtime.h"
#include "support/client_process.h"
#include "support/fixture.h"
#include "support/home_screen_test.h"
#include "support/png.h"
#include "ui/common/nav_controllerv3.h"
#include "ui/common/screenboard.h"
#include "ui/screens/booster/boosterlist_screen.h"
#include "ui/screens/overlays/drawcardsanim.h"

namespace {

using platform::runtime::Runtime;
using support::pumpUntil;
using ui::screens::booster::BoosterlistScreen;

class ItemShopE2eTest : public support::HomeScreenTest {};

TEST_F(ItemShopE2eTest, TheShopButtonOpensTheItemShopWhereAPackIsBought) {
    tapOn(menuBar()->element("itemshopBtn"));
    ASSERT_TRUE(pumpUntil([] { return screen() == ui::screens::booster::screenPath; })) << screen();
    const auto shop = std::dynamic_pointer_cast<BoosterlistScreen>(ui::common::NavControllerV3::getInstance().getCurrentBaseScreenInstance());
    ASSERT_TRUE(shop);
    ASSERT_TRUE(pumpUntil([&] { return !shop->entries().empty(); }));
    // The shop's fade-in ends before it takes touches.
    Runtime::getInstance().advance(2 * ui::common::ScreenBoard::fadeMs + 20);
    const auto first = shop->entries().front();
    EXPECT_EQ(first.id, "booster1");
    EXPECT_EQ(first.cards.size(), 5u);

    auto& user = game::UserManager::getInstance();
    const double gems = user.getGems();
    const std::size_t cards = game::CardManager::getInstance().getAllUserCards().size();
    tapOn(first.buyButton->getViewObject());
    ASSERT_TRUE(pumpUntil([] { return screen() == ui::screens::overlays::drawcardsanim::overlayPath; })) << screen();
    // The first pack costs 10 gems for three cards.
    EXPECT_DOUBLE_EQ(user.getGems(), gems - 10);
    EXPECT_EQ(game::CardManager::getInstance().getAllUserCards().size(), cards + 3);
}

class ItemShopSnapshotTest : public support::ClientProcessTest {
protected:
    ItemShopSnapshotTest() : ClientProcessTest("itemshop_snapshot_test") {}
};

TEST_F(ItemShopSnapshotTest, TheFirstPackShowsItsCardsInItsFrame) {
    const auto snapshot = dir / "shop.png";
    const auto script = dir / "input.jsonl";
    std::ofstream(script) << support::waitForScreenStep(ui::screens::booster::screenPath)
                          << support::snapshotStep(2500, snapshot) << support::quitStep(2600);
    const auto run = runClient(support::quitAfterSafetyNet + " --open " + ui::screens::booster::screenPath + " --input '" +
                               script.string() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const support::Picture picture = support::readPng(snapshot.string());
    ASSERT_FALSE(picture.empty());
    // The first row stands from 122 to 252 below the tab row: its frame's fill on the left, its
    // cards' row 40 below its centre.
    const auto fill = picture.pixel(20, 240), card = picture.pixel(175, 227), backdrop = picture.pixel(160, 115);
    EXPECT_NE(card, fill);
    EXPECT_NE(fill, backdrop);
}

}  // namespace
