/*
 * Checks how deck lists become ordered decks with numbered slots, and how edits travel back. The
 * manager numbers decks from 1, and a Deck copied out of it still edits the record the manager
 * holds. Slots store card ids, so an id without an owned card takes up a slot but yields no card.
 * Persisting turns the filled slots into commands.
 */
#include "game/deck.h"

#include <gtest/gtest.h>

#include "game/cardmanager_fixture.h"

namespace {

using card_tests::CardTest;
using game::CardManager;
using game::Deck;

class DeckTest : public CardTest {
protected:
    void SetUp() override {
        CardTest::SetUp();
        ownCards({card("a", "orc"), card("b", "elf"), card("c", "orc2"), card("d", "orc")});
    }
};

TEST_F(DeckTest, DecksArePlacedByTheirOrder) {
    // The list arrives with order 2 ahead of order 1, so finding "first" at the front proves the
    // sorting.
    decks({{{"id", "second"}, {"order_id", 2}, {"name", "B"}, {"cards", Value::object()}},
           {{"id", "first"}, {"order_id", 1}, {"name", "A"}, {"cards", Value::object()}}});
    EXPECT_EQ(heardCount("decksUpdated"), 1u);
    const auto all = cards().getDecks();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].getId(), "first");
    EXPECT_EQ(all[1].getName(), "B");
    EXPECT_EQ(cards().getDeck(CardManager::getDefaultDeckId())->getId(), "first");
    EXPECT_FALSE(cards().getDeck(3));
}

TEST_F(DeckTest, WithoutDecksThereIsNothingToFind) {
    EXPECT_TRUE(cards().getDecks().empty());
    EXPECT_FALSE(cards().getDeck(1));
    EXPECT_EQ(cards().isCardInDeck("a", 1), std::nullopt);
}

TEST_F(DeckTest, FreeSlotsFillInOrderAndPersistingSendsTheFilledSlots) {
    decks({{{"id", 5}, {"order_id", 1}, {"cards", {{"1", "a"}, {"3", "c"}}}}});
    Deck deck = *cards().getDeck(1);
    EXPECT_EQ(deck.getFirstFreeSlot(), 2);
    EXPECT_EQ(deck.getCardCount(), 2);
    // Without a slot number the card takes the first free slot: 1 and 3 are taken, so "b" goes to
    // 2.
    EXPECT_TRUE(deck.addCard(*cards().getCard("b")));
    EXPECT_EQ(cards().getDeck(1)->getPositionOfCard(*cards().getCard("b")), 2);  // the held record changed
    // Naming a taken slot refuses the card instead of replacing the one there, so c1 is still "a"
    // when sent.
    EXPECT_FALSE(deck.addCard(*cards().getCard("d"), 1));
    EXPECT_EQ(CardManager::getDeckMana(deck.getCards()), 8);

    cards().persistDeck(deck);
    const auto commands = sent();
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].path, "user/me/deck/5/update/");
    EXPECT_EQ(commands[0].body["c1"], "a");
    EXPECT_EQ(commands[0].body["c2"], "b");
    EXPECT_EQ(commands[0].body["c3"], "c");
    // An empty slot has no key at all, not a null one.
    EXPECT_FALSE(commands[0].body.contains("c4"));
    EXPECT_EQ(commands[1].path, "user/me/deck/5/setdefense/");
}

TEST_F(DeckTest, AFullDeckTakesNoMoreCardsAndRemovalEmptiesSlots) {
    decks({{{"id", 5}, {"order_id", 1}, {"cards", {{"1", "a"}, {"2", "b"}, {"3", "c"}, {"4", "d"}, {"5", "x"}}}}});
    Deck deck = *cards().getDeck(1);
    EXPECT_FALSE(deck.getFirstFreeSlot());
    EXPECT_FALSE(deck.addCard(*cards().getCard("a")));
    EXPECT_EQ(deck.getCards().size(), 4u);  // "x" names no owned card
    EXPECT_EQ(cards().isCardInDeck("c", 1), 3);
    deck.removeCard(*cards().getCard("c"));
    // "x" has no card to hand to removeCard(), so its slot is cleared by number. Five filled slots
    // less two leaves 3.
    deck.removeSlot(5);
    EXPECT_EQ(deck.getCardCount(), 3);
    EXPECT_FALSE(deck.containsCard(*cards().getCard("c")));
    deck.removeCard(Value{{"id", "nowhere"}});
    EXPECT_EQ(deck.getCardCount(), 3);
}

TEST_F(DeckTest, AReplacedTemporaryIdIsSentAfterwards) {
    const Value tmpId = cards().createNewCard("orc");
    decks({{{"id", 5}, {"order_id", 1}, {"cards", {{"4", tmpId}}}}});
    // The swap reaches into the deck as well as the collection, so slot 4 is sent with the real
    // id.
    cards().updateTemporaryCardId(tmpId, "real");
    cards().persistDeck(*cards().getDeck(1));
    const auto commands = sent();
    ASSERT_FALSE(commands.empty());
    EXPECT_EQ(commands[0].body["c4"], "real");
}

TEST_F(DeckTest, RemainingCardsAndEvolutionGroups) {
    decks({{{"id", 5}, {"order_id", 1}, {"cards", {{"1", "a"}}}}, {{"id", 6}, {"order_id", 2}, {"cards", {{"1", "b"}}}}});
    // "c" and "d" are in no deck and come first, then "b" from the other deck; "a" is left out as
    // it is in the given one.
    EXPECT_EQ(idsOf(cards().getRemainingCards(*cards().getDeck(1))), (std::vector<std::string>{"c", "d", "b"}));
    EXPECT_EQ(idsOf(cards().getRemainingCardsWithoutDeck({cards().getCard("a"), cards().getCard("b")})),
              (std::vector<std::string>{"a", "b"}));

    // The first card's limits list "orc2", so it counts as 1 for that template. The second has no
    // limits and adds nothing, and "elf" is in no list, which gives 0.
    const Value limits = {{"cards", {"orc", "orc2"}}, {"maxCount", 1}};
    auto first = std::make_shared<Value>(Value{{"id", "p"}, {"deckLimits", limits}});
    auto second = std::make_shared<Value>(Value{{"id", "q"}});
    EXPECT_EQ(CardManager::getCardEvolutionGroupCount("orc2", std::vector<game::CardPtr>{first, second}), 1);
    EXPECT_EQ(CardManager::getCardEvolutionGroupCount("elf", game::SlotCards{{1, first}, {2, second}}), 0);
}

}  // namespace
