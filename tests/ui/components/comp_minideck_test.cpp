#include "ui/components/comp_minideck.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "game/clientstatestore.h"
#include "platform/display/image.h"
#include "qvlib/utils/random.h"
#include "support/log_recorder.h"
#include "ui/components/card_widget_fixture.h"

namespace ui::components {
namespace {

class MiniDeckTest : public card_widget_tests::CardWidgetTest {
protected:
    void SetUp() override {
        CardWidgetTest::SetUp();
        const Value group = {{"maxCount", 1}, {"cards", {"dwarf", "dwarf2"}}};
        loadModel(cardModel({cardTemplate("dwarf", {{"deckLimits", group}}), cardTemplate("dwarf2", {{"deckLimits", group}})}, 2));
    }

    // The player: owned cards by id (template ids), the deck by slot, the locked card slots, the
    // slots whose unlock the player has not yet seen on the deck screen, and the maximum mana.
    void player(const std::map<std::string, std::string>& owned, const std::map<int, std::string>& deck,
                const std::set<int>& locked, const std::set<int>& unseen, double maxMana) {
        std::vector<Value> records;
        for (const auto& [id, templateId] : owned) records.push_back(card(id, templateId));
        ownCards(records);
        Value slots = Value::object();
        for (const auto& [slot, id] : deck) slots[std::to_string(slot)] = id;
        decks({{{"id", "d1"}, {"name", "Deck"}, {"order_id", 1}, {"cards", slots}}});
        Value features = Value::object();
        for (int slot = 1; slot <= 5; ++slot) features["cardslot" + std::to_string(slot)] = !locked.count(slot);
        receive({{{"_type", "user"}, {"id", "42"}, {"unlockedFeatures", features}, {"maxMana", maxMana}, {"mana", maxMana}}});
        for (int slot = 1; slot <= 5; ++slot)
            game::ClientStateStore::getInstance().set("unlock_cardslot" + std::to_string(slot),
                                                      unseen.count(slot) ? Value(true) : Value());
    }
    static double now() { return platform::runtime::Runtime::getInstance().getTimer(); }
    // The next frame's time, with the clock moved there: the flights then end on frames.
    static double startOnFrame() {
        const double frame = platform::runtime::Runtime::frameMs;
        advance(std::ceil(now() / frame - 1e-9) * frame - now());
        return now();
    }
    std::shared_ptr<CompMiniDeck> strip() {
        pellux::widgets::WidgetOptions options;
        options.parent = stage();
        return CompMiniDeck::create(options);
    }
    std::shared_ptr<CompCardV3> wonCard(const std::string& id) {
        const auto card = widget();
        card->update(cards().getCard(id));
        return card;
    }
    // Where the strip takes the card: the slot it lands in, or nothing when it is refused.
    std::optional<int> take(CompMiniDeck& strip, const std::string& id) {
        const auto card = wonCard(id);
        if (!strip.checkSlotAndManaPool(*card)) return std::nullopt;
        EXPECT_TRUE(strip.persistNewCard(*card));
        EXPECT_TRUE(strip.receiveCard(card));
        return cards().getDecks().front().getPositionOfCard(*card->getCardData());
    }
};

TEST_F(MiniDeckTest, WonCardsGoToTheFirstUsableSlotFromTheMiddleOutWithinTheBudgets) {
    struct Case {
        const char* what;
        std::map<int, std::string> deck;  // slot to owned card: a, b, c orcs (mana 3), e an elf (2)
        std::set<int> locked, unseen;
        double maxMana;
        std::string won;  // w an orc, d2 a dwarf2 (at most one of the dwarfs in the deck)
        std::optional<int> slot;
    };
    const Case cases[] = {
        {"empty deck", {}, {}, {}, 10, "w", 3},
        {"middle filled, left of it locked", {{3, "a"}}, {2}, {}, 10, "w", 4},
        {"unlock not yet seen on the deck screen", {{3, "a"}, {2, "b"}}, {}, {4}, 20, "w", 1},
        {"every usable slot taken", {{3, "a"}, {2, "b"}}, {1, 4, 5}, {}, 20, "w", std::nullopt},
        {"mana 8 + 3 over 10", {{3, "a"}, {2, "b"}, {4, "e"}}, {}, {}, 10, "w", std::nullopt},
        {"mana 8 + 3 within 11", {{3, "a"}, {2, "b"}, {4, "e"}}, {}, {}, 11, "w", 1},
        {"its group already in the deck", {{3, "d"}}, {}, {}, 20, "d2", std::nullopt},
        {"its group not yet in the deck", {{3, "a"}}, {}, {}, 20, "d2", 2},
    };
    const std::map<std::string, std::string> owned = {{"a", "orc"}, {"b", "orc"},  {"c", "orc"},   {"e", "elf"},
                                                      {"d", "dwarf"}, {"w", "orc"}, {"d2", "dwarf2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        player(owned, c.deck, c.locked, c.unseen, c.maxMana);
        const auto deck = strip();
        EXPECT_EQ(take(*deck, c.won), c.slot);
        deck->getViewObject()->removeSelf();
    }
}

TEST_F(MiniDeckTest, FillsThreeTwoFourOneFiveAndSendsTheDeckEachTime) {
    player({{"w1", "elf"}, {"w2", "elf"}, {"w3", "elf"}, {"w4", "elf"}, {"w5", "elf"}, {"w6", "elf"}}, {}, {}, {}, 20);
    const auto deck = strip();
    sent();
    firstCommand_ = transport_->requests().size();
    std::vector<std::optional<int>> slots;
    for (const char* id : {"w1", "w2", "w3", "w4", "w5", "w6"}) slots.push_back(take(*deck, id));
    EXPECT_EQ(slots, (std::vector<std::optional<int>>{3, 2, 4, 1, 5, std::nullopt}));
    std::size_t deckUpdates = 0;
    for (const auto& command : sent()) deckUpdates += command.body.dump().find("w1") != std::string::npos;
    EXPECT_EQ(deckUpdates, 5u);
}

TEST_F(MiniDeckTest, TheCardFliesInAndTheSlotFadesInFromTheFlashsMidpoint) {
    player({{"w", "orc"}}, {}, {}, {}, 10);
    const auto deck = strip();
    const auto card = wonCard("w");
    ASSERT_TRUE(deck->persistNewCard(*card));
    const auto cardView = card->getViewObject();
    cardView->x = 40;
    cardView->y = 100;
    const auto onScreen = cardView->localToContent({0, 0});
    const double t0 = startOnFrame();
    ASSERT_TRUE(deck->receiveCard(card));
    EXPECT_EQ(cardView->parent(), deck->getViewObject().get());
    EXPECT_NEAR(cardView->localToContent({0, 0}).x, onScreen.x, 1e-9);  // it keeps its place on the screen
    EXPECT_NEAR(cardView->localToContent({0, 0}).y, onScreen.y, 1e-9);
    EXPECT_EQ(deck->shownCard(3), card->getCardData());
    const auto slot = deck->slotView(3);
    const platform::display::Point start{cardView->x, cardView->y};
    struct Row {
        double atMs;
        bool cardThere;
        double cardScale;  // negative: not checked
        double slotAlpha;  // negative: between 0 and 1
    };
    const Row rows[] = {{205, true, 0.75, 0}, {405, false, -1, 0}, {590, false, -1, 0}, {800, false, -1, -1}, {1005, false, -1, 1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.atMs);
        advance(t0 + row.atMs - now());
        EXPECT_EQ(!cardView->_quorvel_object_removed(), row.cardThere);
        if (row.cardScale >= 0) {  // half way to the slot
            EXPECT_NEAR(cardView->xScale, row.cardScale, 1e-9);
            EXPECT_NEAR(cardView->x, (start.x + slot->x) / 2, 1e-9);
            EXPECT_NEAR(cardView->y, (start.y + slot->y) / 2, 1e-9);
        }
        if (row.slotAlpha >= 0) {
            EXPECT_NEAR(slot->alpha, row.slotAlpha, 1e-9);
        } else {
            EXPECT_TRUE(slot->alpha > 0 && slot->alpha < 1);
        }
    }
    EXPECT_EQ(support::playedEffects(), std::vector<std::string>{effects::FxFlash::sound});
}

TEST_F(MiniDeckTest, RefusesACardTheDeckDoesNotHold) {
    player({{"w", "orc"}}, {}, {}, {}, 10);
    const auto deck = strip();
    EXPECT_FALSE(deck->receiveCard(wonCard("w")));
    EXPECT_FALSE(deck->shownCard(3));
}

TEST_F(MiniDeckTest, EachKillFlashesAnotherCardSlotUntilAllHaveFlashed) {
    player({{"a", "orc"}, {"b", "orc"}, {"c", "elf"}}, {{1, "a"}, {3, "b"}, {5, "c"}}, {}, {}, 20);
    const auto deck = strip();
    for (const std::uint64_t seed : {1u, 2u, 3u}) {
        qvlib::utils::seedRandom(seed);
        for (int kill = 0; kill < 3; ++kill) deck->fire();
        for (const int slot : {1, 3, 5}) EXPECT_TRUE(deck->glow(slot)->isFlashing()) << slot;
        for (const int slot : {2, 4}) EXPECT_FALSE(deck->glow(slot)->isFlashing()) << slot;
        advance(1000);
        deck->fire();  // a new cycle
        int flashing = 0;
        for (const int slot : {1, 3, 5}) flashing += deck->glow(slot)->isFlashing();
        EXPECT_EQ(flashing, 1);
        advance(1000);
        deck->update();
    }
}

TEST_F(MiniDeckTest, WithoutCardsOrDeckNothingFlashesAndTheCheckLogsTheMissingDeck) {
    player({{"w", "orc"}}, {}, {}, {}, 10);
    const auto empty = strip();
    empty->fire();
    for (int slot = 1; slot <= 5; ++slot) EXPECT_FALSE(empty->glow(slot)->isFlashing());

    decks({});
    support::LogRecorder log;
    const auto noDeck = strip();
    noDeck->fire();
    EXPECT_FALSE(noDeck->checkSlotAndManaPool(*wonCard("w")));
    EXPECT_FALSE(noDeck->persistNewCard(*wonCard("w")));
    EXPECT_TRUE(log.has(CompMiniDeck::noDeckError));
}

// The tutorial's card: the landing flash on its slot, and the next kill flashes that slot.
TEST_F(MiniDeckTest, ATutorialCardFlashesOntoItsSlotAndJoinsTheFlashes) {
    player({{"w", "orc"}}, {}, {}, {}, 10);
    const auto deck = strip();
    deck->update();
    const std::string image = "assets/gfx/hud/deckedit/cardslot.png";
    const auto shownImage = [&] {
        const auto shown = std::dynamic_pointer_cast<platform::display::Image>(deck->slotView(2)->renderer.get("img"));
        return shown && shown->isVisible ? shown->name() : std::string();
    };
    deck->setTutorialCard(image, 2);
    deck->setTutorialCard("ignored.png", 6);
    EXPECT_NEAR(deck->flash()->getViewObject()->x, deck->slotView(2)->x, 1e-9);
    EXPECT_EQ(support::playedEffects(), std::vector<std::string>{effects::FxFlash::sound});
    // The slot takes the picture at the flash's midpoint, not before.
    EXPECT_NE(shownImage(), image);
    advance(1000);
    EXPECT_EQ(shownImage(), image);
    deck->fire();
    EXPECT_TRUE(deck->glow(2)->isFlashing());
}

}  // namespace
}  // namespace ui::components
