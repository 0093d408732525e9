/*
 * Sells cards and assembles them from pieces through the fullscreen viewer, then checks wallet,
 * collection, deck, sounds and the commands sent. Both actions take their card from the viewer and
 * change the local state at once, so the tests read the results without playing a server answer.
 * Questions and popups stand between the user and the action, and a refusal must leave everything
 * as it was.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/usermanager.h"
#include "support/audio.h"
#include "support/log_recorder.h"
#include "ui/components/card_widget_fixture.h"
#include "util/cardutil.h"

namespace {

using card_widget_tests::CardWidgetTest;
using ui::components::CompCardfullscreenV3;

class CardActionsTest : public CardWidgetTest {
protected:
    // Goes in as a user message, and each call sets both amounts anew, so a loop can start every
    // case from known balances.
    void wallet(double coins, double gems) {
        receive({{{"_type", "user"}, {"id", "42"}, {"coins", coins}, {"gems", gems}}});
    }
    std::shared_ptr<CompCardfullscreenV3> viewerOf(const game::CardPtr& card) {
        const auto viewer = CompCardfullscreenV3::create({.parent = stage()});
        viewer->setCardData(card);
        return viewer;
    }
};

TEST_F(CardActionsTest, ASaleAddsThePriceSendsItAndTakesTheCardOutOfCollectionAndDeck) {
    ownCards({card("c1", "orc", 4), card("c2", "elf")});
    decks({{{"id", 1}, {"cards", {{"1", "c1"}, {"2", "c2"}}}}});
    wallet(100, 0);
    // Card and price are fetched before the sale, because afterwards the collection no longer has
    // the card.
    const auto sold = cards().getCard("c1");
    const long long price = cards().getSellPrice(*sold);
    // With a price of 0 the coin check below could not tell a paid sale from an unpaid one.
    ASSERT_GT(price, 0);
    std::vector<bool> done;
    util::cardutil::sellShownCard(viewerOf(sold), [&done](bool sale) { done.push_back(sale); });
    EXPECT_EQ(done, std::vector<bool>{true});
    EXPECT_EQ(support::playedEffects(), std::vector<std::string>{"card_sell"});
    EXPECT_EQ(user().getCoins(), 100 + price);
    EXPECT_FALSE(cards().existsCard("c1"));
    // The slot is emptied and the deck does not close up: "c2" stays in slot 2.
    EXPECT_TRUE(cards().getDeck(1)->getCardId(1).is_null());
    EXPECT_EQ(cards().getDeck(1)->getCardId(2), "c2");
    const auto commands = sent();
    ASSERT_FALSE(commands.empty());
    EXPECT_EQ(commands.back().path, "cards3/c1/sell");
    EXPECT_EQ(commands.back().body["coins"], price);

    // Without card data nothing happens.
    util::cardutil::sellShownCard(CompCardfullscreenV3::create({.parent = stage()}), [&done](bool sale) { done.push_back(sale); });
    // Still the single entry from the real sale: for a viewer without a card the callback is not
    // called at all.
    EXPECT_EQ(done.size(), 1u);
}

TEST_F(CardActionsTest, TheSaleQuestionSellsOnYesOnly) {
    ownCards({card("c1", "orc", 4)});
    decks({{{"id", 1}, {"cards", {{"1", "c1"}}}}});
    wallet(100, 0);
    const long long price = cards().getSellPrice(*cards().getCard("c1"));
    // A tap on the button, as the popup tests make it.
    const auto press = [](const std::shared_ptr<ui::widgets::DefaultButton>& button) {
        ASSERT_TRUE(button && button->button());
        const auto target = button->button();
        // A button may take its touches on a separate collider; without one the button itself is
        // hit.
        const platform::display::ObjectPtr hit = target->collider ? target->collider : platform::display::ObjectPtr(target);
        for (auto phase : {platform::display::TouchPhase::began, platform::display::TouchPhase::ended}) {
            platform::display::TouchEvent event;
            event.phase = phase;
            event.target = hit;
            hit->dispatchTouch(event);
        }
    };
    // The refusal has to come first: it leaves the card in place for the second round, whereas
    // after a yes there would be no card left to ask about.
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes);
        const auto viewer = viewerOf(cards().getCard("c1"));
        int done = 0;
        const auto question = util::cardutil::sellFullscreenCard(viewer, [&done](bool) { ++done; });
        ASSERT_TRUE(question);
        const std::weak_ptr<ui::components::CompSellCard> asked = question;
        press(yes ? question->frame()->okButton() : question->frame()->cancelButton());
        EXPECT_EQ(done, yes ? 1 : 0);
        EXPECT_EQ(cards().existsCard("c1"), !yes);
        // The price was read before the loop, and only the yes round adds it to the 100 coins.
        EXPECT_EQ(user().getCoins(), yes ? 100 + price : 100);
        EXPECT_TRUE(!question->getViewObject() || question->getViewObject()->_quorvel_object_removed())
            << "the question goes either way";
        // Takes the viewer off the stage, as the next round puts up its own.
        viewer->getViewObject()->removeSelf();
    }
    EXPECT_TRUE(cards().getDeck(1)->getCardId(1).is_null());
}

TEST_F(CardActionsTest, TheAssemblyPriceIsComparedInItsOwnCurrency) {
    // "orc" has 5 pieces: 100 coins with all of them, 30 gems with 3 of them, no price with 1.
    struct Case {
        double held, coins, gems;
        // No value means that there is no price at all, which is different from a price the user
        // cannot pay.
        std::optional<bool> payable;
    };
    // The other currency never helps: 99 coins are too few for 5 pieces in spite of 1000 gems, and
    // 29 gems too few for 3 pieces in spite of 10000 coins.
    for (const Case& c : {Case{5, 100, 0, true}, Case{5, 99, 1000, false}, Case{3, 0, 30, true}, Case{3, 10000, 29, false},
                          Case{1, 10000, 10000, std::nullopt}}) {
        SCOPED_TRACE(c.held);
        wallet(c.coins, c.gems);
        user().setCardPieceCount("orc", c.held);
        // A new recorder for each case, so that a message from an earlier one is not counted
        // again.
        support::LogRecorder recorder;
        EXPECT_EQ(util::cardutil::canPayAssembly("orc"), c.payable);
        EXPECT_EQ(recorder.has("no assembly price for card template"), !c.payable.has_value());
    }
}

TEST_F(CardActionsTest, ShortGemsOfferTheShopAfterTheViewerWasAskedToClose) {
    recordOverlays({"ui.screens.overlays.premiumshop"});
    wallet(50, 0);
    user().setCardPieceCount("orc", 5);  // complete: 100 coins
    const auto viewer = viewerOf(cards().createPieceCard("orc"));
    std::vector<std::string> order;
    qvlib::EventListener closing;
    closing.setHandler("closeCardHandler", [this, &order](qvlib::EventDispatcher&, const Value&) {
        // Notes how many overlays were open when the event came; 0 shows that the viewer was asked
        // to close before the shop opened.
        order.push_back("closeCard with " + std::to_string(shown.size()) + " overlays");
    });
    closing.subscribeTo(*viewer, "closeCard");
    bool paid = false;
    const auto popup = util::cardutil::completeFullscreenCard(viewer, [&paid](bool) { paid = true; });
    ASSERT_TRUE(popup) << "the gems popup also for a price in coins";
    // Stands for the popup's OK button by sending the event that the popup itself is named for.
    popup->emit(std::string(ui::components::CompNotEnoughGemsPopup::eventName) + "_ok", Value());
    advance(1000);
    EXPECT_EQ(order, std::vector<std::string>{"closeCard with 0 overlays"});
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].name, "ui.screens.overlays.premiumshop");
    // Going to the shop is no purchase: the callback stays silent, and the 50 coins and all 5
    // pieces are still there.
    EXPECT_FALSE(paid);
    EXPECT_EQ(user().getCoins(), 50);
    EXPECT_EQ(user().getCardPieceCount("orc"), 5);
}

TEST_F(CardActionsTest, AnAssemblyChargesItsCurrencyAndShowsTheNewCard) {
    wallet(150, 40);
    user().setCardPieceCount("orc", 5);
    const auto viewer = viewerOf(cards().createPieceCard("orc"));
    // The callback may be null here; the result is read from the user data and the viewer.
    util::cardutil::assembleShownCard(viewer, nullptr, "deck_management");
    // 150 − 100 = 50 coins. The price for all 5 pieces is in coins, so the 40 gems stay untouched.
    EXPECT_EQ(user().getCoins(), 50);
    EXPECT_EQ(user().getGems(), 40);
    EXPECT_EQ(user().getCardPieceCount("orc"), 0);
    ASSERT_TRUE(viewer->getCardData());
    // The viewer now holds the assembled card in place of the piece card, and its id has to exist
    // in the collection.
    EXPECT_TRUE(cards().existsCard(viewer->getCardData()->at("id")));
    EXPECT_EQ(support::playedEffects().front(), "card_assemble");
    const auto commands = sent();
    ASSERT_FALSE(commands.empty());
    EXPECT_EQ(commands.back().path, "cards2/orc/assemble");
}

}  // namespace
