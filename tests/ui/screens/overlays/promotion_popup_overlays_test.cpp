/*
 * Checks how a promotion's reward rows are placed, and then runs two promotion overlays from
 * opening to closing. Taps go through the input at stage positions or on shown texts, and the
 * results are read from the top screen, the number of back handlers and the commands sent. A
 * purchase is sent when "Buy" is tapped, and the offer stays open until the event
 * "boughtIngameItem" answers; that event grants the items and lets the offer close. With too few
 * gems a question comes up instead and can lead to the gem shop. Closing is checked after a short
 * advance().
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/hudmanager.h"
#include "game/usermanager.h"
#include "platform/display/text.h"
#include "support/log_recorder.h"
#include "support/recorded_network.h"
#include "server/server.h"
#include "ui/common/backbuttonmanager.h"
#include "ui/common/nav_controllerv3.h"
#include "ui/common/navtest_screens.h"
#include "ui/common/screenboard.h"
#include "ui/components/component_types.h"
#include "ui/components/popups/comp_promotion_popup.h"
#include "ui/effects/card_effect_fixture.h"
#include "ui/layouts/iphone/feature_layouts.h"
#include "ui/screens/overlays/overlay_board.h"
#include "ui/screens/overlays/premiumshop.h"
#include "ui/screens/overlays/promotion_popup2_overlay.h"
#include "ui/screens/overlays/promotion_popup_overlay.h"

namespace ui::screens::overlays {
namespace {

using common::ScreenBoard;
using components::popups::CompPromotionPopup;

constexpr const char* firstPath = promotion_popup_overlay::overlayPath;
constexpr const char* secondPath = promotion_popup2_overlay::overlayPath;

TEST(CompPromotionPopupRows, RowsShareTheBandUpToTheTallestRow) {
    // Taken from the real layout, so a change of rewardBoundaries there changes the numbers
    // expected below.
    const Value band = layouts::iphone::popups::promotionPopupLayout()["rewardBoundaries"];
    struct Case {
        std::size_t rewards;
        double height;
        std::vector<double> ys;
    };
    // The numbers follow from a height of 158 with gaps of 2 between rows and a cap of 70. Four
    // rows get (158 - 3 * 2) / 4 = 38 each and lie 38 + 2 = 40 apart: -62, -22, 18, 58. Two rows
    // would get 78, are capped to 70 and lie 72 apart. The positions are always even about -2, so
    // capped rows stay in the middle of the band.
    const Case cases[] = {
        {0, 0, {}},
        {1, 70, {-2}},  // 158 capped
        {2, 70, {-38, 34}},  // 78 capped
        {3, 154.0 / 3, {-2 - (154.0 / 3 + 2), -2, -2 + (154.0 / 3 + 2)}},
        {4, 38, {-62, -22, 18, 58}},
        {5, 30, {-66, -34, -2, 30, 62}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rewards);
        const auto rows = CompPromotionPopup::rewardRows(band, c.rewards);
        ASSERT_EQ(rows.size(), c.ys.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_DOUBLE_EQ(rows[i].height, c.height);
            EXPECT_NEAR(rows[i].y, c.ys[i], 1e-9);
        }
    }
}

// A base screen "A" with the overlay "O" on it; the popup under test goes on top, so a second
// close would take "O" away too. The gem shop is a recording stand-in.
class PromotionPopupOverlaysTest : public effect_tests::EffectTest, public overlay_tests::OverlayBoard {
public:
    void SetUp() override {
        EffectTest::SetUp();
        components::registerComponentTypes();
        navtest::registerTestScreens();
        // Registered under the real shop's path, so an offer that opens the shop gets this screen
        // and the test can recognise it by its path.
        common::ScreenRegistry::getInstance().add(premiumshop::overlayPath, [](const Value& params, const common::ScreenCallbacks&) {
            return std::make_shared<navtest::RecordingScreen>("shop", params);
        });
        promotion_popup_overlay::registerOverlay();
        promotion_popup2_overlay::registerOverlay();
        transport = &support::installRecordedTransport();
        // The board's layers on the stage.
        game::HudManager::getInstance();
        nav().pushScreen("A");
        // Lets the fade of "A" end before "O" is put on it.
        advance(2 * ScreenBoard::fadeMs + 20);
        nav().pushOverlay("O");
        // Counted with "O" on the board, so an open offer should add exactly one handler and a
        // closed one none.
        baseHandlers = backKey().size();
    }

    // The texts shown on top, one line each.
    static std::string texts(const platform::display::ObjectPtr& object) {
        // A hidden object hides its children too, so the walk stops here and their texts are left
        // out.
        if (!object || !object->isVisible) return "";
        if (const auto shown = std::dynamic_pointer_cast<platform::display::Text>(object)) return shown->text() + "|";
        std::string all;
        if (const auto group = std::dynamic_pointer_cast<platform::display::Group>(object))
            for (const auto& child : group->children()) all += texts(child);
        return all;
    }
    // The close button of the layout group, 138 right of and 145 above the screen's centre.
    static void tapClose() {
        auto& input = platform::input::Input::getInstance();
        // Touches are held back for a while after an overlay opens. The clock is moved by just the
        // time that remains, or the tap would be lost.
        platform::runtime::Runtime::getInstance().advance(input.holdRemainingMs());  // once the offer takes touches
        // The centre is at 160, 240 and y grows downwards, so the button is touched at 298, 95.
        input.touch(1, platform::display::TouchPhase::began, 160 + 138, 240 - 145);
        input.touch(1, platform::display::TouchPhase::ended, 160 + 138, 240 - 145);
    }

    // Also sets the inventory to one stamina potion. The tests count from there: 1 means nothing
    // was granted, and 4 means one grant of 3.
    static void setGems(double gems) {
        game::UserManager::getInstance().updateUser(std::make_shared<Value>(
            Value{{"gems", gems}, {"inventory", {{"stamina_potion", {{"count", 1}}}}}}));
    }
    static double potions() { return game::UserManager::getInstance().getItemCount("stamina_potion"); }
    // The purchases of the offer "starter" sent so far, held for a session or posted.
    std::size_t sent() const {
        // The held count is not narrowed down to this offer, so the tests take a number beforehand
        // and compare with it instead of expecting an absolute one.
        std::size_t count = server::ServerInterface::getInstance().heldCommandCount();
        for (const auto& recorded : transport->requests())
            count += recorded.request.url.find("shop2/starter/buy") != std::string::npos;
        return count;
    }

    // The given fields are laid over a complete record, so a test names only what differs. The
    // cost of 15 gems is the border that the purchase tests work at.
    static Value offer(Value fields = Value::object()) {
        Value record = {{"id", "starter"},
                        {"popupImage", "assets/gfx/hud/popupframe/promo/popup_bg.jpg"},
                        {"cost", {{"amount", 15}, {"currency", "gems"}}},
                        {"rewards", {{{"type", "StaminaPotion"}, {"amount", 3}}}}};
        record.update(fields);
        return {{"promotionPopup", record}};
    }

    std::size_t baseHandlers = 0;
    platform::network::RecordedTransport* transport = nullptr;
};

TEST_F(PromotionPopupOverlaysTest, EachOfferShowsItselfAndEachWayOutClosesItOnce) {
    setGems(100);
    // One reward has an amount and the other a title, which gives the two kinds of row text, "50
    // Gems" and "Coinbag".
    const Value first = {{"promotionPopup",
                          {{"headline", "Weekend offer"},
                           {"rewards", {{{"type", "Gems"}, {"amount", 50}}, {{"type", "Money"}, {"title", "Coinbag"}}}}}}};
    const auto okay = [] { tapAt(160, 240 + 112); };
    const auto closeButton = [] { tapClose(); };
    const auto backKeyPress = [] { backKey().onBackKey(); };
    struct Case {
        const char* what;
        const char* path;
        Value params;
        std::vector<std::string> shown;
        std::function<void()> leave;
    };
    // A server-driven layout, drawn in place of the picture.
    const Value drawnOffer = {{"title", {{"type", "default_label"}, {"txt", "Starter pack"}, {"fontSize", 22},
                                         {"layout", {{"x", 0}, {"y", -60}, {"width", 240}, {"height", 30}, {"alignment", "center"}}}}}};
    const std::vector<std::string> firstShows = {"Weekend offer", "50 Gems", "Coinbag"};
    const Case cases[] = {
        {"first, ok", firstPath, first, firstShows, okay},
        {"first, close button", firstPath, first, firstShows, closeButton},
        {"first, back key", firstPath, first, firstShows, backKeyPress},
        {"second, close button", secondPath, offer(), {"Buy", "15 Gems"}, closeButton},
        {"second, back key", secondPath, offer(), {"Buy", "15 Gems"}, backKeyPress},
        {"second with its layout, back key", secondPath, offer({{"loalayout", drawnOffer}}), {"Starter pack", "Buy"}, backKeyPress},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::size_t before = sent();
        nav().pushOverlay(c.path, c.params);
        ASSERT_EQ(top(), c.path);
        for (const auto& text : c.shown) EXPECT_TRUE(shows(text)) << text << " in " << texts(topView());
        // The open offer has put its own back handler on top; the check after leaving makes sure
        // it is gone again.
        EXPECT_EQ(backKey().size(), baseHandlers + 1);
        c.leave();
        // The second time must do nothing. If it closed something again, "O" would be gone and "A"
        // on top.
        c.leave();
        advance(10);
        EXPECT_EQ(top(), "O") << "closed once, and only the offer";
        EXPECT_EQ(backKey().size(), baseHandlers);
        EXPECT_EQ(sent(), before) << "nothing bought";
    }
}

// Opened without the data it shows, pushed or queued as a promotion does, an offer shows nothing
// and closes itself once entered.
TEST_F(PromotionPopupOverlaysTest, WithoutTheirOfferOverlaysShowNothingAndCloseThemselves) {
    support::LogRecorder log;
    // Covers missing parameters, a record of the wrong type, and records that lack the id or
    // anything to draw.
    const std::pair<const char*, Value> cases[] = {
        {firstPath, Value()},
        {firstPath, {{"promotionPopup", "not a record"}}},
        {secondPath, Value()},
        {secondPath, {{"promotionPopup", {{"popupImage", "assets/gfx/none.png"}}}}},  // no id
        {secondPath, {{"promotionPopup", {{"id", "starter"}}}}},  // neither picture nor layout
    };
    for (const auto& [path, params] : cases) {
        SCOPED_TRACE(std::string(path) + " " + params.dump());
        nav().pushOverlay(path, params);
        // The overlay is on top for a moment even without data, but draws nothing and takes no
        // back handler; it is gone after the 5 ms that follow.
        ASSERT_EQ(top(), path);
        EXPECT_TRUE(topView()->children().empty());
        EXPECT_EQ(backKey().size(), baseHandlers);
        advance(5);
        EXPECT_EQ(top(), "O");
    }
    EXPECT_TRUE(log.has("opened without the data it shows"));
    // Removes "O", so that only "A" lies below the queued overlays.
    nav().popOverlay();
    // Queued by path alone, so here every one of them lacks its data.
    for (const auto& [path, params] : cases) nav().queueOverlay(path);
    // Gives each overlay in the queue 5 ms to come and go, and 10 to spare: 5 * 5 + 10 = 35 ms for
    // the five cases.
    advance(5 * std::size(cases) + 10);
    EXPECT_TRUE(nav().queuedOverlays().empty());
    EXPECT_EQ(top(), "A");
}

TEST_F(PromotionPopupOverlaysTest, BuyingSendsTheOfferWhenTheGemsReachAndGrantsTheAnsweredItemsOnce) {
    // Exactly the price, so this also shows that having just enough gems is enough.
    setGems(15);
    nav().pushOverlay(secondPath, offer());
    ASSERT_EQ(top(), secondPath);
    const std::size_t before = sent();
    tapText("Buy");
    // The second tap comes before any answer and must not send another purchase.
    tapAt(160, 240 + 112);
    EXPECT_EQ(sent(), before + 1) << "one purchase per offer";
    EXPECT_EQ(game::UserManager::getInstance().getGems(), 15) << "the backend takes the gems";
    EXPECT_EQ(top(), secondPath) << "open until the backend answers";

    const Value answer = {{"_type", "buyed_items"}, {"items", {{{"type", "StaminaPotion"}, {"amount", 3}}}}};
    // The same answer arrives twice while the offer is there and once more after it has closed.
    // Only the first may count: 1 + 3 = 4 potions, not 7 or 10.
    server::ServerInterface::getInstance().emit("boughtIngameItem", answer);
    server::ServerInterface::getInstance().emit("boughtIngameItem", answer);
    EXPECT_EQ(potions(), 4);
    advance(10);
    EXPECT_EQ(top(), "O");
    server::ServerInterface::getInstance().emit("boughtIngameItem", answer);
    EXPECT_EQ(potions(), 4) << "granted once";
}

TEST_F(PromotionPopupOverlaysTest, TooFewGemsOfferTheGemShopInsteadOfBuying) {
    for (const bool getMore : {true, false}) {
        SCOPED_TRACE(getMore ? "get more" : "back key");
        navtest::journal().clear();
        // One gem short of the price of 15.
        setGems(14);
        nav().pushOverlay(secondPath, offer());
        const std::size_t before = sent();
        tapText("Buy");
        EXPECT_EQ(sent(), before);
        ASSERT_TRUE(shows("You need more Gems to do this!"));
        if (getMore) {
            tapText("Get more");
            EXPECT_EQ(top(), premiumshop::overlayPath);
            // The test closes the shop itself. The question must be gone by then, with the offer
            // on top again.
            nav().popOverlay();
        } else {
            // This press belongs to the question and leaves the offer open; the press after the
            // checks closes the offer.
            backKey().onBackKey();
        }
        EXPECT_EQ(top(), secondPath) << "the offer stays";
        EXPECT_FALSE(shows("You need more Gems to do this!"));
        backKey().onBackKey();
        advance(10);
        EXPECT_EQ(top(), "O");
        EXPECT_EQ(backKey().size(), baseHandlers);
        EXPECT_EQ(potions(), 1);
    }
}

}  // namespace
}  // namespace ui::screens::overlays
