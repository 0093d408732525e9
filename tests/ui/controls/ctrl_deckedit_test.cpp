/*
 * Drives the deck edit panel through card drops and checks what it writes to the deck record,
 * sends to the backend and shows. A drop changes the record at once, while the two deck commands
 * wait until persistDelayMs has passed without a further change or until the panel exits. The
 * fixture loads cards, deck and player before a panel is created, and reads the commands in
 * portions, so that a test sees just those of its latest step.
 */
#include "ui/controls/ctrl_deckedit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/cardmanager.h"
#include "game/clientstatestore.h"
#include "support/log_recorder.h"
#include "support/numbered.h"
#include "ui/components/card_widget_fixture.h"

namespace {

using card_widget_tests::CardWidgetTest;
using ui::components::CompCarddeck;
using ui::components::CompCardV3;
using ui::controls::CtrlDeckedit;
using Color = ui::components::CompProgressBar::Color;

class DeckEditTest : public CardWidgetTest {
protected:
    // Leaves a deck with slots 1 and 2 filled, slot 3 open and empty, and slots 4 and 5 locked, so
    // a drop can replace a card, fill a slot or be refused.
    void SetUp() override {
        CardWidgetTest::SetUp();
        ui::common::DragNDrop::getInstance()->enter();
        ownCards({card("c1", "orc"), card("c2", "elf"), card("c3", "orc2"), card("c4", "elf")});
        decks({{{"id", 1}, {"name", "Deck 1"}, {"order_id", 1}, {"cards", {{"1", "c1"}, {"2", "c2"}}}}});
        player(10, 10, {1, 2, 3});
    }

    void player(double mana, double maxMana, const std::vector<int>& openSlots) {
        Value features = Value::object();
        for (int slot : openSlots) features["cardslot" + std::to_string(slot)] = true;
        receive({{{"_type", "user"}, {"id", "42"}, {"mana", mana}, {"maxMana", maxMana}, {"cardpoolSize", 100},
                  {"unlockedFeatures", features}}});
    }

    std::shared_ptr<CtrlDeckedit> makePanel() {
        panel = CtrlDeckedit::create({.parent = stage()});
        panel->enter();
        return panel;
    }

    // A drop of the owned card into the slot, as the drag-and-drop controller makes it.
    void drop(const std::string& id, int slot) {
        const auto item = widget();
        item->update(cards().getCard(id));
        // Plays only the target's half of a drag. A swap also needs dragSucceeded on the slot the
        // card came from, which the swap test calls itself.
        panel->getDeck()->getCardSlotComponent(slot)->asDropContainer()->onDropedItem(item->asDragItem());
    }

    // The deck commands sent since the last call.
    std::vector<player_tests::Command> takeDeckCommands() {
        std::vector<player_tests::Command> found;
        for (auto& command : sent())
            if (command.path.rfind("user/me/deck/", 0) == 0) found.push_back(command);
        // Moves the starting mark behind all requests made so far, those of other kinds included,
        // so that the next call finds only later commands.
        firstCommand_ = transport_->requests().size();
        return found;
    }

    std::shared_ptr<CtrlDeckedit> panel;
};

TEST_F(DeckEditTest, TheDeckReachesTheBackendTwoSecondsAfterTheLastChangeOrAtExit) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, int>> drops;  // one every 500 ms
        double exitAfter;                                // ms after the last drop
        double expectedAt;                               // ms after the last drop; < 0: nothing sent
    };
    const Case cases[] = {
        {"three changes, one update", {{"c3", 3}, {"c4", 2}, {"c2", 1}}, 2500, CtrlDeckedit::persistDelayMs},
        {"leaving before the delay", {{"c3", 3}}, 500, 500},
        {"no change", {}, 100, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        makePanel();
        takeDeckCommands();
        for (std::size_t i = 0; i < c.drops.size(); ++i) {
            if (i > 0) advance(500);
            drop(c.drops[i].first, c.drops[i].second);
        }
        // In the first case the delay ends before the exit, so the timer sends. In the second both
        // times are 500, and in the third the −1 means no command, so these two end with exit
        // instead.
        if (c.expectedAt >= 0 && c.expectedAt < c.exitAfter) {
            // With drops at 0, 500 and 1000 ms the delay counts from the last; had an earlier
            // drop's timer stayed in force, the change would no longer be pending here.
            advance(c.expectedAt - 1);
            EXPECT_TRUE(panel->persistPending());
            advance(1);
            EXPECT_FALSE(panel->persistPending());
        } else {
            advance(c.exitAfter);
            panel->exit();
        }
        const auto commands = takeDeckCommands();
        if (c.expectedAt < 0) {
            EXPECT_TRUE(commands.empty());
        } else {
            ASSERT_EQ(commands.size(), 2u);
            EXPECT_EQ(commands[0].path, "user/me/deck/1/update/");
            EXPECT_EQ(commands[1].path, "user/me/deck/1/setdefense/");
            for (int slot = 1; slot <= 5; ++slot) {
                // A key that the body lacks reads as null, so a slot left out of the command must
                // have a null id in the deck.
                const Value id = cards().getDeck(1)->getCardId(slot);
                EXPECT_EQ(commands[0].body.value(support::numbered("c", slot), Value()), id) << slot;
            }
        }
        panel->exit();
        panel->getViewObject()->removeSelf();
        // Waits out one more full delay after the exit, so a timer that was still running would
        // show itself as a second send.
        advance(CtrlDeckedit::persistDelayMs);
        EXPECT_TRUE(takeDeckCommands().empty()) << "nothing is sent twice";
        decks({{{"id", 1}, {"name", "Deck 1"}, {"order_id", 1}, {"cards", {{"1", "c1"}, {"2", "c2"}}}}});
    }
}

TEST_F(DeckEditTest, ASwapStoresBothSlotsAndTheDeckOnce) {
    makePanel();
    const auto deck = panel->getDeck();
    const auto first = deck->getCard(1);
    const auto second = deck->getCard(2);
    // Slot 2's card goes to slot 1: the target takes it and gives back its own.
    const auto returned = deck->getCardSlotComponent(1)->asDropContainer()->onDropedItem(second->asDragItem());
    // The source slot now gets the card the target gave back. Both slots change within one delay,
    // so one pair of commands follows rather than two.
    deck->getCardSlotComponent(2)->asDropContainer()->dragSucceeded(second->asDragItem(), returned);
    EXPECT_EQ(cards().getDeck(1)->getCardId(1), "c2");
    EXPECT_EQ(cards().getDeck(1)->getCardId(2), "c1");
    advance(CtrlDeckedit::persistDelayMs);
    EXPECT_EQ(takeDeckCommands().size(), 2u);
    EXPECT_EQ(deck->getCard(1), second);
    EXPECT_EQ(deck->getCard(2), first);
}

TEST_F(DeckEditTest, LabelColoursFollowManaAndPool) {
    struct ManaCase {
        double mana, cost;
        Color color;
    };
    for (const ManaCase& c : {ManaCase{5, 5, CtrlDeckedit::lightGrey}, ManaCase{4, 5, CtrlDeckedit::red},
                              ManaCase{9, 5, CtrlDeckedit::lightGrey}}) {
        SCOPED_TRACE(c.mana);
        EXPECT_EQ(CtrlDeckedit::manaTextColor(c.mana, c.cost), c.color);
    }
    struct PoolCase {
        std::size_t count;
        std::optional<double> size;
        Color color;
        std::string text;
    };
    // The pool's limit is strict: a full pool, 100 of 100, is already red, whereas mana equal to
    // the cost stays grey. Without a size there is no limit, so just the count is shown, in grey.
    for (const PoolCase& c : {PoolCase{99, 100, CtrlDeckedit::lightGrey, "99/100"}, PoolCase{100, 100, CtrlDeckedit::red, "100/100"},
                              PoolCase{101, 100, CtrlDeckedit::red, "101/100"},
                              PoolCase{7, std::nullopt, CtrlDeckedit::lightGrey, "7"}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CtrlDeckedit::poolCountColor(c.count, c.size), c.color);
        EXPECT_EQ(CtrlDeckedit::poolCountText(c.count, c.size), c.text);
    }

    // The deck of orc (3) and elf (2) against the player's mana.
    player(5, 10, {1, 2, 3});
    makePanel();
    // The 10 is the maximum mana, while the colour compares the cost of 5 with the current mana,
    // first 5 and then 4.
    EXPECT_EQ(panel->getManaBar()->labelText().rfind("Mana needed: 5 / 10", 0), 0u) << panel->getManaBar()->labelText();
    EXPECT_EQ(panel->getManaBar()->labelColor(), CtrlDeckedit::lightGrey);
    player(4, 10, {1, 2, 3});
    panel->update();
    EXPECT_EQ(panel->getManaBar()->labelColor(), CtrlDeckedit::red);
}

TEST_F(DeckEditTest, SlotsLockByFeatureAndTheUnlockKeyIsRead) {
    game::ClientStateStore::getInstance().set("unlock_cardslot3", true);
    makePanel();
    for (int slot = 1; slot <= 5; ++slot) EXPECT_EQ(panel->getDeck()->isCardSlotLocked(slot), slot > 3) << slot;
    // A locked slot refuses the drop, so the deck record never sees it.
    ui::common::DropContainer row;
    const auto item = widget();
    item->update(cards().getCard("c3"));
    EXPECT_FALSE(panel->getDeck()->getCardSlotComponent(4)->asDropContainer()->acceptsDropable(item->asDragItem(), row).accepts);
}

TEST_F(DeckEditTest, WithoutDecksTheErrorIsLoggedAndNothingSent) {
    // Created first, so that it hears what is logged while the decks go and the panel opens.
    support::LogRecorder recorder;
    decks({});
    makePanel();
    EXPECT_TRUE(recorder.has("error no decks !!!"));
    EXPECT_FALSE(panel->getSelectedDeck());
    panel->exit();
    EXPECT_TRUE(takeDeckCommands().empty());
}

TEST_F(DeckEditTest, CheckCardsEmptiesSlotsOfCardsNoLongerOwned) {
    makePanel();
    cards().destroyCards({cards().getCard("c2")});
    panel->update(CtrlDeckedit::Params{.checkCards = true});
    EXPECT_EQ(panel->getDeck()->getCard(2), nullptr);
    // Slot 1 holds a card that is still owned and must come through the check untouched.
    EXPECT_NE(panel->getDeck()->getCard(1), nullptr);
}

}  // namespace
