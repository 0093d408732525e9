/*
 * Runs the gem shop overlay over a base screen, with a recorded backend and a scripted store in
 * place of real ones. Opening the shop asks the backend for packs; the event "shopInfoReceived"
 * answers, the loading rings shrink away and the entries are listed. Pressing an entry's buy
 * button hands the pack's id to the store and puts the lifecycle into "SHOP" until the store
 * finishes. Fades and rings move on only with advance(), so a test has to step past them before it
 * checks the result.
 */
#include "ui/screens/overlays/premiumshop.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/hudmanager.h"
#include "game/lifecyclemanager.h"
#include "game/player_backend.h"
#include "game/scripted_store.h"
#include "game/states/shop.h"
#include "game/storemanager.h"
#include "platform/native/alerts.h"
#include "qvlib/loca/localizationmanager.h"
#include "server/remoteassetmanager.h"
#include "support/hud.h"
#include "support/log_recorder.h"
#include "support/press.h"
#include "ui/common/backbuttonmanager.h"
#include "ui/common/nav_controllerv3.h"
#include "ui/common/navtest_screens.h"
#include "ui/common/screenboard.h"
#include "ui/components/hud/statusbar_comp.h"
#include "ui/components/popup_fixture.h"

namespace ui::screens::overlays::premiumshop {
namespace {

using common::NavControllerV3;
using common::ScreenBoard;
using store_tests::ScriptedStore;

// The popup tests' touches and texts.
struct Touches : components::PopupTest {
    using PopupTest::press;
    using PopupTest::shows;
};

// The shop over the base screen "A", with the real HUD bars, the store manager on the recorded
// backend and the lifecycle in SERVER_SYNCED.
class PremiumShopTest : public player_tests::PlayerStateTest {
protected:
    // The base model is extended with the packs before it is loaded. The Shop state is added to
    // the lifecycle machine because a purchase has to be able to enter "SHOP" from
    // "SERVER_SYNCED".
    void SetUp() override {
        PlayerStateTest::SetUp();
        platform::display::Stage::resetForTests();
        support::installHudBars();
        navtest::registerTestScreens();
        registerOverlay();
        game::HudManager::getInstance().resetHud();
        Value model = PlayerStateTest::model();
        model["premiumShopInfo"] = {{"items", packs}};
        loadModel(model);
        receive({{{"_type", "user"}, {"id", "42"}, {"level", 3}, {"gems", 10}}});
        server_tests::enterInertState("SERVER_SYNCED");
        game::LifecycleManager::getInstance().machineForTests().addState(game::states::Shop::create());
        nav().pushScreen("A");
        // Two fade times and 20 ms to spare let the push of "A" finish, so the count on the next
        // line holds the handlers present without a shop.
        advance(2 * ScreenBoard::fadeMs + 20);
        baseHandlers = backKey().size();
    }

    static NavControllerV3& nav() { return NavControllerV3::getInstance(); }
    static common::BackButtonManager& backKey() { return common::BackButtonManager::getInstance(); }
    static void advance(double ms) { platform::runtime::Runtime::getInstance().advance(ms); }
    // Without a current state this is an empty string, which fails a comparison instead of
    // throwing.
    static std::string lifecycle() {
        return game::LifecycleManager::getInstance().machineForTests().getCurrentState().value_or("");
    }
    // Leaves out the base screen. At least that screen must be on the board, since the unsigned
    // result would wrap round to a huge number for an empty one.
    static std::size_t overlays() { return ScreenBoard::getInstance().size() - 1; }
    // Null when the element is not a StatusBarComp; the tests use the result directly and so
    // depend on the bars installed in SetUp().
    static std::shared_ptr<components::hud::StatusBarComp> statusBar() {
        return std::dynamic_pointer_cast<components::hud::StatusBarComp>(game::HudManager::getInstance().getHudElement("statusBar"));
    }

    // Opens the shop; with `answer` the backend's packs arrive and their rings shrink away.
    std::shared_ptr<PremiumShop> open(bool answer = true) {
        nav().pushOverlay(overlayPath);
        advance(2 * ScreenBoard::fadeMs + 20);
        const auto top = ScreenBoard::getInstance().getTopScreen();
        auto shop = top ? std::dynamic_pointer_cast<PremiumShop>(top->instance) : nullptr;
        // With `answer` false the shop is left waiting, and the test emits a reply of its own.
        if (shop && answer) {
            backend().emit("shopInfoReceived", {{"_type", "getshopinfo"}, {"items", packs}});
            advance(effects::FxLoadingShop::shrinkMs + 20);
        }
        return shop;
    }
    static bool ringsShown(const PremiumShop& shop) { return shop.loading()->getViewObject()->isVisible; }

    // The first pack has only the basic fields and the second adds an old price and a bonus, so
    // one list shows an entry both without and with the promotion parts.
    const Value packs = Value::array({{{"id", "gems_50"}, {"title", "Pouch of Gems"}, {"amount", 50}, {"price", "0.99"}},
                                      {{"id", "gems_120"},
                                       {"title", "Sack of Gems"},
                                       {"amount", 120},
                                       {"price", "1.99"},
                                       {"oldPrice", "2.99"},
                                       {"bonus", 20}}});
    std::size_t baseHandlers = 0;
};

TEST_F(PremiumShopTest, WaitsForThePacksThenListsThemWhileBlockingOverlaysAndTheGemButton) {
    const auto shop = open(false);
    ASSERT_TRUE(shop);
    EXPECT_TRUE(ringsShown(*shop));
    EXPECT_TRUE(shop->entries().empty());
    EXPECT_FALSE(nav().overlaysAllowed());
    EXPECT_EQ(sent().back().path, "user/me/getshopinfo/");
    // 100 ms is time enough for a wrongly opened second shop to be counted: the number of overlays
    // has to stay 1.
    Touches::press(statusBar()->button("premiumshop"));
    advance(100);
    EXPECT_EQ(overlays(), 1u) << "the gem button does nothing while the shop is open";

    backend().emit("shopInfoReceived", {{"_type", "getshopinfo"}, {"items", packs}});
    advance(effects::FxLoadingShop::shrinkMs + 20);
    EXPECT_FALSE(ringsShown(*shop));
    ASSERT_EQ(shop->entries().size(), 2u);
    const auto& plain = *shop->entries()[0];
    const auto& promoted = *shop->entries()[1];
    EXPECT_TRUE(Touches::shows(plain.getViewObject(), "Pouch of Gems"));
    EXPECT_TRUE(Touches::shows(plain.buyButton()->getViewObject(), "0.99"));

    EXPECT_FALSE(plain.oldPrice() || plain.badge() || plain.discountLine());
    // Asserted, not just expected, because the next checks look into these parts.
    ASSERT_TRUE(promoted.oldPrice() && promoted.discountLine() && promoted.badge());
    EXPECT_TRUE(Touches::shows(promoted.oldPrice(), "2.99"));
    // The pack's bonus of 20 makes the text "+20 Bonus Gems"; its amount of 120 plays no part in
    // it.
    EXPECT_TRUE(Touches::shows(promoted.badge(), "+20 Bonus Gems"));

    // Closing has to undo what opening did: overlays are allowed again, the back handlers are down
    // to their old number and the gem button opens the shop once more.
    Touches::press(shop->closeButton());
    advance(2 * ScreenBoard::fadeMs + 20);
    EXPECT_EQ(overlays(), 0u);
    EXPECT_TRUE(nav().overlaysAllowed());
    EXPECT_EQ(backKey().size(), baseHandlers);
    Touches::press(statusBar()->button("premiumshop"));
    advance(100);
    EXPECT_EQ(ScreenBoard::getInstance().getTopScreenName(), overlayPath) << "the gem button works again";
}

TEST_F(PremiumShopTest, APackWithARemotePictureIsListedOnceThePictureIsFetched) {
    // Keeps the completion callbacks instead of calling them, so the test decides when the picture
    // has arrived.
    std::vector<server::RemoteAssetManager::Done> downloads;
    server::RemoteAssetManager::getInstance().setNetworkFn(
        [&downloads](const std::string&, const std::string&, server::RemoteAssetManager::Done done) {
            downloads.push_back(std::move(done));
        });
    const auto shop = open(false);
    ASSERT_TRUE(shop);
    // A copy of the packs in which only the first has a remote picture. One missing picture holds
    // back the whole list, the pack without a picture included, and the rings stay.
    Value pictured = packs;
    pictured[0]["img"] = "remoteAsset://cdn.example/shop/pouch.png?w=120&h=120";
    backend().emit("shopInfoReceived", {{"_type", "getshopinfo"}, {"items", pictured}});
    advance(effects::FxLoadingShop::shrinkMs + 20);
    EXPECT_TRUE(ringsShown(*shop));
    EXPECT_TRUE(shop->entries().empty());
    ASSERT_EQ(downloads.size(), 1u);

    // Completes the one download; only then do the rings go and both entries appear.
    downloads[0]();
    advance(effects::FxLoadingShop::shrinkMs + 20);
    EXPECT_FALSE(ringsShown(*shop));
    EXPECT_EQ(shop->entries().size(), 2u);
}

TEST_F(PremiumShopTest, APurchaseRunsInShopAndACancelledOrFailedOneLeavesANoticeUntilDismissed) {
    enum class Dismiss { none, ok, back };
    struct Case {
        const char* state;
        const char* header;
        const char* text;
        Dismiss dismiss;
    };
    // A case without a header expects no notice. The two notices are dismissed in different ways,
    // one by its button and one by the back key.
    const Case cases[] = {
        {"purchased", nullptr, nullptr, Dismiss::none},
        {"cancelled", PremiumShop::cancelledHeader, PremiumShop::cancelledText, Dismiss::ok},
        {"failed", PremiumShop::failedHeader, PremiumShop::failedText, Dismiss::back},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        const auto shop = open();
        ASSERT_TRUE(shop);
        // A new store for each case, so `bought` holds just this purchase.
        const auto scripted = std::make_shared<ScriptedStore>(c.state, "sandbox:gems_50:1");
        game::StoreManager::getInstance().useStore(scripted);
        Touches::press(shop->entries()[0]->buyButton());
        // Checked before finish(), while the purchase is still running: the lifecycle is in "SHOP"
        // and the rings cover the shop again.
        EXPECT_EQ(lifecycle(), "SHOP");
        EXPECT_EQ(scripted->bought, std::vector<Value>{"gems_50"});
        EXPECT_TRUE(ringsShown(*shop));

        scripted->finish();
        advance(effects::FxLoadingShop::shrinkMs + 20);
        EXPECT_EQ(lifecycle(), "SERVER_SYNCED");
        EXPECT_FALSE(ringsShown(*shop));
        const auto notice = shop->abortedPopup();
        // Compares two truth values: there must be a notice exactly when the case names a header.
        ASSERT_EQ(notice != nullptr, c.header != nullptr);
        if (notice) {
            EXPECT_EQ(notice->shownText(), _T(c.header) + " " + _T(c.text));
            if (c.dismiss == Dismiss::ok) support::pressButtonIn(notice->element("okBtn"));
            // The notice has to take this key press for itself. If the press reached the shop, the
            // overlay count below would not stay 1.
            if (c.dismiss == Dismiss::back) backKey().onBackKey();
            EXPECT_FALSE(shop->abortedPopup());
            EXPECT_EQ(overlays(), 1u) << "dismissing the notice keeps the shop";
        }
        // With no notice left the back key closes the shop, and the next case starts from the same
        // handlers.
        backKey().onBackKey();
        advance(2 * ScreenBoard::fadeMs + 20);
        EXPECT_EQ(overlays(), 0u);
        EXPECT_EQ(backKey().size(), baseHandlers);
    }
}

TEST_F(PremiumShopTest, WithoutAStoreABuyOnlySaysTheShopIsNotReachable) {
    const auto shop = open();
    ASSERT_TRUE(shop);
    // No store was set in this test, so the purchase must stop before it changes the lifecycle or
    // shows the rings; one native alert is all that comes of it.
    Touches::press(shop->entries()[0]->buyButton());
    EXPECT_EQ(lifecycle(), "SERVER_SYNCED");
    EXPECT_FALSE(ringsShown(*shop));
    const auto alerts = platform::native::Alerts::getInstance().openAlerts();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].title, _T("SHOP_NOT_REACHABLE_TITLE"));
}

TEST_F(PremiumShopTest, WithoutPacksTheListStaysEmptyAndTheLogSaysSo) {
    // Loads a model without the packs that SetUp() added, so that they cannot fill the list when
    // the reply is empty.
    Value model = PlayerStateTest::model();
    model["version"] = 2;
    loadModel(model);
    support::LogRecorder log;
    const auto shop = open(false);
    ASSERT_TRUE(shop);
    // An empty list is still an answer: it ends the waiting and the rings go, though there is
    // nothing to show.
    backend().emit("shopInfoReceived", {{"_type", "getshopinfo"}, {"items", Value::array()}});
    advance(effects::FxLoadingShop::shrinkMs + 20);
    EXPECT_TRUE(shop->entries().empty());
    EXPECT_FALSE(ringsShown(*shop));
    EXPECT_TRUE(log.has("no gem packs"));
}

}  // namespace
}  // namespace ui::screens::overlays::premiumshop
