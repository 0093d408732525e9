// The card collection, decks and card prices against the local backend over loopback, on the
// virtual clock: what the client applies locally must be what the backend's next lists bring.
#include <set>
#include <string>

#include "game/backend_e2e_fixture.h"
#include "game/cardmanager.h"
#include "game/usermanager.h"
#include "qvlib/eventlistener.h"
#include "server/lifecycle_probe.h"
#include "server/metadatamanager.h"
#include "server/server.h"

namespace {

using game::CardPtr;
using support::pumpUntil;

// Tests act through the client-side managers, then call sync() and check again, so a value that
// holds after it is one the backend agrees on.
class CardsE2eTest : public player_tests::BackendE2eTest {
protected:
    void SetUp() override {
        BackendE2eTest::SetUp();
        // A fatal failure in the base SetUp() only returns from that function, so without this
        // check the setup would carry on with a fixture that never started.
        if (HasFatalFailure()) return;

        listener_.setHandler("metadataModelUpdatedHandler", [](qvlib::EventDispatcher&, const Value& model) {
            server::MetadataManager::getInstance().setVersion(model);
        });
        // The subscriptions come before the first request, so an answer cannot pass unheard.
        listener_.subscribeTo(client(), "metadataModelUpdated");
        // A count rather than a flag lets sync() run any number of times, each call waiting for a
        // deck list newer than its own start.
        listener_.setHandler("decksUpdatedHandler", [this](qvlib::EventDispatcher&, const Value&) { ++deckLists_; });
        listener_.subscribeTo(cards(), "decksUpdated");
        client().requestMetadataModel();
        ASSERT_TRUE(pumpUntil([] { return server::MetadataManager::getInstance().isMetadataAvailable(); }));
        sync();
    }
    game::UserManager& user() { return game::UserManager::getInstance(); }
    game::CardManager& cards() { return game::CardManager::getInstance(); }

    // The backend's user record, cards and decks replace the local ones.
    void sync() {
        // The count is taken before the requests go out. Decks are asked for last and only their
        // arrival is awaited, so the user record and cards are in by then as long as answers come
        // in the order of the requests.
        const int before = deckLists_;
        client().requestUserData("me");
        client().requestUserCards();
        client().requestUserDecks();
        ASSERT_TRUE(pumpUntil([&] { return deckLists_ > before; }));
    }

    // Slots are numbered from 1 but the array from 0, so slot 2 is at index 1. Empty slots stay in
    // as null, which lets whole decks be compared. Needs a deck at place 1.
    Value defaultDeckSlots() {
        Value slots = Value::array();
        for (int slot = 1; slot <= game::Deck::slotCount; ++slot) slots.push_back(cards().getDeck(1)->getCardId(slot));
        return slots;
    }

    std::set<std::string> cardIds() {
        std::set<std::string> ids;
        for (const CardPtr& card : cards().getAllUserCards()) ids.insert(game::idKey((*card)["id"]));
        return ids;
    }

    qvlib::EventListener listener_;
    int deckLists_ = 0;
};

// A new player holds eight different cards and a second copy of the first, a pair to fuse.
constexpr std::size_t starterCards = 9;

TEST_F(CardsE2eTest, ANewPlayerGetsStarterCardsAndADefaultDeckInItsUnlockedSlotsWithinMana) {
    EXPECT_EQ(cards().getAllUserCardsCount(), starterCards);
    const auto deck = cards().getDeck(cards().getDefaultDeckId());
    ASSERT_TRUE(deck);
    // Slots 4 and 5 are locked for a new player.
    EXPECT_EQ(deck->getCardCount(), 3);
    // With both locked slots null, the count of 3 means that slots 1 to 3 are all filled.
    EXPECT_TRUE(deck->getCardId(4).is_null());
    EXPECT_TRUE(deck->getCardId(5).is_null());
    EXPECT_LE(game::CardManager::getDeckMana(deck->getCards()), user().getMaxMana());
    // The model words the locked features under the ids the client asks for.
    auto& metadata = server::MetadataManager::getInstance();
    EXPECT_EQ(metadata.getLockedFeatureMessages("pvp")["text"], "You can access the Arena after you reached level 3");
    EXPECT_EQ(metadata.getLockedFeatureMessages("league")["text"], "You can access the Leagues after you reached level 5");
}

TEST_F(CardsE2eTest, SellingADeckCardPaysTheModelPriceAndLeavesCollectionAndDeck) {
    const auto deck = cards().getDeck(cards().getDefaultDeckId());
    // This is the card in slot 2, which is why localSlots[1] must be null at the end.
    const CardPtr sold = deck->getCards().at(2);
    const Value soldId = (*sold)["id"];
    const long long price = cards().getSellPrice(*sold);
    // At a price of zero, the coin check below would pass even if no sale were paid.
    ASSERT_GT(price, 0);
    const double coins = user().getCoins().get<double>();

    // The selling flow: coins first, then the sale, then the card leaves collection and decks.
    user().addCoins(static_cast<double>(price));
    cards().cardSelled(*sold);
    cards().destroyCards({sold});
    // A card outside the deck sold with a forged amount earns its own price all the same.
    const CardPtr other = cards().getRemainingCards(*deck).front();
    const long long otherPrice = cards().getSellPrice(*other);
    // No addCoins() goes with this sale, so the local balance stays at coins + price. The
    // otherPrice in the final total can only come from the backend's record.
    client().sellCard((*other)["id"], 100000);
    cards().destroyCards({other});
    // Taken before sync() so that the later comparison sets the local result against the backend's
    // deck.
    const Value localSlots = defaultDeckSlots();

    sync();
    // A refused deck update leaves this state at ERROR, so UPDATE_USER stands for accepted
    // commands.
    EXPECT_EQ(server_tests::currentState(), "UPDATE_USER");
    EXPECT_EQ(user().getCoins().get<double>(), coins + static_cast<double>(price + otherPrice));
    EXPECT_EQ(cards().getAllUserCardsCount(), starterCards - 2);
    EXPECT_FALSE(cards().existsCard(soldId));
    EXPECT_FALSE(cards().isCardInDeck(soldId, 1));
    EXPECT_EQ(defaultDeckSlots(), localSlots);
    EXPECT_TRUE(localSlots[1].is_null());
    // Only one of the two sold cards was in the deck, so its count goes from 3 to 2 while the
    // collection goes from 9 to 7.
    EXPECT_EQ(cards().getDeck(1)->getCardCount(), 2);
}

TEST_F(CardsE2eTest, AssemblingFromPiecesReplacesTheTemporaryId) {
    Value bought;
    listener_.setHandler("boughtCardPieceHandler", [&bought](qvlib::EventDispatcher&, const Value& message) {
        bought = message;
    });
    listener_.subscribeTo(client(), "boughtCardPiece");
    client().buyCardPiece(0);
    // The value starts as null and the handler fills it, so the pump stops at the first purchase
    // answer.
    ASSERT_TRUE(pumpUntil([&bought] { return !bought.is_null(); }));
    const Value templateId = bought["reward"]["card"];
    sync();
    ASSERT_EQ(user().getCardPieceCount(templateId), 1);

    const auto price = cards().getCardPieceAssemblyPrice(templateId);
    ASSERT_TRUE(price);
    EXPECT_EQ(price->currency, "gems");
    // Read after the piece was bought, so the difference checked at the end is the assembly price
    // alone.
    const double gems = user().getGems();
    const std::set<std::string> before = cardIds();
    // The card is in the collection under a temporary id at once. The backend's answer later swaps
    // that id for a real one, and the pump below takes its disappearance as the signal.
    const auto tmpId = cards().assembleCardPieces(templateId, false, "cardpiece_screen");
    ASSERT_TRUE(tmpId);
    ASSERT_TRUE(cards().existsCard(*tmpId));
    ASSERT_TRUE(pumpUntil([&] { return !cards().existsCard(*tmpId); }));

    std::string assembled;
    // The temporary id is gone by now, so the one id not in the earlier snapshot belongs to the
    // assembled card.
    for (const std::string& id : cardIds()) {
        if (!before.count(id)) assembled = id;
    }
    ASSERT_FALSE(assembled.empty());
    EXPECT_NE(assembled, *tmpId);
    EXPECT_EQ((*cards().getCard(assembled))["card_template_id"], templateId);

    sync();
    EXPECT_EQ(server_tests::currentState(), "UPDATE_USER");
    EXPECT_TRUE(cards().existsCard(assembled));
    // Had the temporary card stayed beside the real one, this would be 11 instead of 10.
    EXPECT_EQ(cards().getAllUserCardsCount(), starterCards + 1);
    EXPECT_EQ(user().getGems(), gems - price->price);
    EXPECT_EQ(user().getCardPieceCount(templateId), 0);
}

TEST_F(CardsE2eTest, ADeckUpdateTakesOnlyDistinctOwnedCardsInUnlockedSlots) {
    const Value deckId = cards().getDeck(1)->getId();
    std::vector<Value> ids;
    for (const CardPtr& card : cards().getAllUserCards()) ids.push_back((*card)["id"]);
    struct Case {
        const char* name;
        Value slots;
        bool accepted;
    };
    // The entry at index 3 stands for slot 4, which is locked for a new player. The accepted case
    // runs first and the refused lists all differ from it, so a refused update that was applied
    // anyway would show in the slots.
    const Case cases[] = {
        {"owned cards with a gap", Value::array({ids[0], nullptr, ids[1]}), true},
        {"a card not owned", Value::array({ids[2], "c999"}), false},
        {"a card twice", Value::array({ids[2], ids[2]}), false},
        {"a card in a locked slot", Value::array({ids[0], nullptr, nullptr, ids[1]}), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this reset, an ERROR left by one refused case would be read as the result of the
        // next.
        server_tests::enterInertState("UPDATE_USER");
        const Value before = defaultDeckSlots();
        client().updateUserDeck(deckId, c.slots);
        sync();
        EXPECT_EQ(server_tests::currentState(), c.accepted ? "UPDATE_USER" : "ERROR");
        // The backend's deck has an entry for every slot, so a shorter list is padded with nulls:
        // three entries become five.
        Value expected = c.slots;
        while (expected.size() < game::Deck::slotCount) expected.push_back(nullptr);
        EXPECT_EQ(defaultDeckSlots(), c.accepted ? expected : before);
    }
}

}  // namespace
