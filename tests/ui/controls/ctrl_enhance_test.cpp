/*
 * Follows a card training from the first drop to the end. Cards go into the slot and onto the
 * sacrifice stack, the stack sets the price, and a press passes the checks for empty places,
 * flagged sacrifices and missing coins before one command is sent. The training completes when the
 * answer and the opening of the training overlay have both come; the sacrificed cards are
 * destroyed later, by the callback handed to that overlay. The fixture plays the host: it records
 * warnings, shortages and overlay options, so that a test can answer them itself.
 */
#include "ui/controls/ctrl_enhance.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/hudmanager.h"
#include "game/pricemanager.h"
#include "platform/display/text.h"
#include "ui/common/nav_controllerv3.h"
#include "ui/common/screenboard.h"
#include "ui/components/card_widget_fixture.h"
#include "ui/effects/fx_enhance2.h"
#include "ui/screens/overlays/overlay_handoff.h"

namespace {

using card_widget_tests::CardWidgetTest;
using ui::controls::CtrlEnhance;
using ui::controls::CtrlModePanel;

class EnhanceTest : public CardWidgetTest {
protected:
    void SetUp() override {
        CardWidgetTest::SetUp();
        game::HudManager::getInstance();
        ui::common::DragNDrop::getInstance()->enter();
        Value model = cardModel({cardTemplate("dwarf", {{"rarity", "epic"}, {"manaCost", 5}, {"raritySellFactor", 4}}),
                                 cardTemplate("ghoul", {{"raritySellFactor", 3}, {"evolutionLevel", "ES2"}})},
                                2);
        model["rarities"].push_back({{"id", "epic"}, {"factors", {{"rarityEnhance", 1.5}}}});
        loadModel(model);
        Value noLevel = card("c5", "orc");
        noLevel.erase("level");
        ownCards({card("c1", "orc"), card("c2", "orc"), card("c3", "dwarf", 3), card("c4", "ghoul"), noLevel});
        // c2 is the one card in a deck, so it brings up the deck warning, while c1 and c5 can be
        // sacrificed without a question.
        decks({{{"id", 1}, {"cards", {{"1", "c2"}}}}});
        coins(500);
        ui::common::ScreenRegistry::getInstance().add("landing", [](const Value&, const ui::common::ScreenCallbacks&) {
            return ui::common::screenhelper::createNewScreen();
        });
        recordOverlays({"ui.screens.overlays.warning_popup"});
        // The training overlay keeps what it was handed, as the real one does.
        ui::common::ScreenRegistry::getInstance().add(CtrlEnhance::trainingOverlay, [this](const Value& params, const ui::common::ScreenCallbacks&) {
            // The start options travel through the handoff, and params leads to them. Keeping them
            // lets a test look at the result and call the overlay's closing callback when it
            // wants.
            played = ui::screens::overlays::OverlayHandoff::getInstance().take<ui::effects::FxEnhance2::StartOptions>(params);
            return ui::common::screenhelper::createNewScreen();
        });
        ui::common::NavControllerV3::getInstance().pushScreen("landing");
        // Lets the landing screen finish its fades before the panel exists, so the times counted
        // in the tests are the training's own.
        advance(2 * ui::common::ScreenBoard::fadeMs + 20);
        panel = CtrlEnhance::create({.parent = stage()});
        ASSERT_TRUE(panel);
        panel->enter();
        listen(*panel, {"enhancedStarted", "enhancedFinished", "cardOnSlotChanged"});
        // Keeps the request open instead of answering it, so a test decides whether the go-ahead
        // is ever given.
        panel->onNotEnoughCoins = [this](const Value& shortage, const CtrlModePanel::PayWithGems& cbOk) {
            asked = shortage;
            payWithGems = cbOk;
        };
    }

    void coins(double amount) {
        receive(Value::array({{{"_type", "user"}, {"id", "42"}, {"coins", amount}, {"gems", 20}, {"xp", 100}}}));
    }
    std::shared_ptr<ui::components::CompCardV3> cardWidget(const std::string& id) {
        const auto made = widget();
        made->update(cards().getCard(id));
        return made;
    }
    void stackUp(const std::vector<std::string>& ids) {
        for (const auto& id : ids) panel->getStack()->asDropContainer()->onDropedItem(cardWidget(id)->asDragItem());
    }
    void train(const std::string& id) { panel->getSlot()->asDropContainer()->onDropedItem(cardWidget(id)->asDragItem()); }
    std::vector<player_tests::Command> enhanceCommands() {
        std::vector<player_tests::Command> found;
        for (auto& command : sent())
            if (command.path == "cards3/enhance") found.push_back(command);
        return found;
    }
    static Value answer(const std::string& trained, int level, const std::vector<std::string>& sacrificed) {
        return Value::array({{{"_type", "enhance"},
                              {"card", {{"id", trained}, {"card_template_id", "orc"}, {"level", level}, {"xp", 120}}},
                              {"sacrificed", sacrificed}}});
    }
    double userCoins() { return user().getCoins().get<double>(); }

    std::shared_ptr<CtrlEnhance> panel;
    std::optional<ui::effects::FxEnhance2::StartOptions> played;
    Value asked;
    CtrlModePanel::PayWithGems payWithGems;
};

TEST_F(EnhanceTest, ThePriceFollowsTheStackAlone) {
    struct Case {
        const char* name;
        std::vector<std::string> stack;
        long long price;
    };
    // orc: mana 3 × 10, no sell factor, rarity "rare" without an enhance factor (2) → 60;
    // dwarf at level 3: (5 × 10 + 2 × 5) × (1 + 4 ÷ 4) × 1.5 → 180.
    const Case cases[] = {
        {"an empty stack is free", {}, 0},
        {"a card without a level counts as level 1", {"c5"}, 60},
        {"a higher level and a rarity factor", {"c3"}, 180},
        {"the cards add up", {"c5", "c3", "c1"}, 300},
    };
    // The last sum is 60 for c5, 180 for c3 and 60 for c1, whose record does have level 1 and so
    // costs the same as c5 without a level. In the dwarf's sum the 2 is its level less one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        panel->getStack()->cleanupStack();
        stackUp(c.stack);
        panel->update();
        EXPECT_EQ(panel->getShownPrice(), c.price);
        const auto text = std::dynamic_pointer_cast<platform::display::Text>(panel->getPriceLabel()->renderer.get("txt"));
        ASSERT_TRUE(text);
        EXPECT_EQ(text->text(), std::to_string(c.price));
    }
    train("c4");
    EXPECT_EQ(panel->getShownPrice(), 300) << "the training card leaves the price alone";
}

TEST_F(EnhanceTest, TheWarningNamesEachFlagOnceAfterTheCountLine) {
    struct Case {
        const char* name;
        CtrlEnhance::StackFlags flags;
        std::size_t size;
        std::optional<std::string> text;
    };
    // Singular or plural follows the size of the stack, not the number of cards concerned: one
    // fused card among three still gives "cards that are". The flags come in a fixed order:
    // valuable, in your deck, fused.
    const Case cases[] = {
        {"no flag, no warning", {}, 3, std::nullopt},
        {"one deck card", {.inDeck = true}, 1, "Your sacrifice stack contains a card that is:\n-in your deck"},
        {"three cards, one fused", {.fused = true}, 3, "Your sacrifice stack contains cards that are:\n-fused"},
        {"every flag in order", {true, true, true}, 2,
         "Your sacrifice stack contains cards that are:\n-valuable\n-in your deck\n-fused"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CtrlEnhance::warningText(c.flags, c.size), c.text);
    }
    struct Flags {
        const char* id;
        bool valuable, inDeck, fused;
    };
    // dwarf sells at 4 (valuable), ghoul at 3 and is "ES2"; c2 lies in deck 1.
    const Flags records[] = {{"c1", false, false, false}, {"c2", false, true, false}, {"c3", true, false, false}, {"c4", false, false, true}};
    for (const Flags& r : records) {
        SCOPED_TRACE(r.id);
        const auto flags = CtrlEnhance::flagsOf({cards().getCard(r.id)});
        EXPECT_EQ(flags.valuable, r.valuable);
        EXPECT_EQ(flags.inDeck, r.inDeck);
        EXPECT_EQ(flags.fused, r.fused);
    }
}

TEST_F(EnhanceTest, TheButtonTrainsOnlyWithBothPlacesFilledAndOtherwiseSaysWhatIsMissing) {
    struct Case {
        const char* name;
        bool trainingCard, sacrifice;
        const char* warning;  // none: the press trains
        const char* image;
    };
    const Case cases[] = {
        {"both empty", false, false, CtrlEnhance::bothEmptyText, CtrlEnhance::slotImage},
        {"only the stack", false, true, CtrlEnhance::noTrainingCardText, CtrlEnhance::slotImage},
        {"only the training card", true, false, CtrlEnhance::noSacrificeText, CtrlEnhance::skullImage},
        {"both filled", true, true, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        panel->getStack()->cleanupStack();
        // The view is taken off the stage before the slot lets go of the card; afterwards the slot
        // no longer knows which widget to remove.
        if (const auto& held = panel->getSlot()->getCard()) held->getViewObject()->removeSelf();
        panel->getSlot()->setCard(nullptr);
        // c1 and c5 raise no flag and 500 coins cover the 60, so with both places filled nothing
        // stands between the press and the command.
        if (c.sacrifice) stackUp({"c1"});
        if (c.trainingCard) train("c5");
        panel->update();
        shown.clear();
        panel->press();
        EXPECT_EQ(panel->isButtonHighlighted(), c.warning == nullptr);
        if (!c.warning) {
            EXPECT_TRUE(shown.empty());
            EXPECT_EQ(enhanceCommands().size(), 1u);
            continue;
        }
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].params["warningPopup"]["textBody"], c.warning);
        EXPECT_EQ(shown[0].params["warningPopup"]["waningImageSrc"], c.image);
    }
}

TEST_F(EnhanceTest, ATrainingCompletesWhenBothTheAnswerAndTheShineOpeningAreIn) {
    struct Case {
        const char* name;
        double waitBeforeAnswer;  // ms after the press; the answer takes another 500 ms to arrive
        bool completedByAnswer;   // else the opening (1000 ms) completes it
    };
    const Case cases[] = {{"a fast answer waits for the opening", 0, false}, {"a slow answer completes at once", 2500, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before destroyed c5 and raised c1 to level 2, so both are owned afresh and the
        // coins go back to 500.
        ownCards({card("c1", "orc"), card("c5", "orc")});
        coins(500);
        train("c1");
        stackUp({"c5"});
        // Read before the press, because completion empties the stack and these widgets are
        // compared with those the overlay gets.
        const auto sacrificed = panel->getStack()->getAllCardsOfStack();
        heard.clear();
        played.reset();
        panel->press();
        const auto commands = enhanceCommands();
        ASSERT_EQ(commands.size(), 1u);
        EXPECT_EQ(commands[0].body["enhancedata"], R"({"enhanceCard":"c1","gems":0,"money":60,"sacrificedCards":["c5"]})");
        // The price is noted as paid coins when the command goes out, while the user's own coins
        // are reduced later: 500 − 60 = 440.
        EXPECT_EQ(panel->paidCoins(), 60);
        EXPECT_DOUBLE_EQ(userCoins(), 500) << "nothing is paid before the answer";
        advance(c.waitBeforeAnswer);
        receive(answer("c1", 2, {"c5"}));
        // A fast answer is in at 500 ms and the opening at 1000, so nothing has started yet here.
        // The slow one comes at 2500 + 500 = 3000 ms, long after the opening, and completes the
        // training itself.
        EXPECT_EQ(heardCount("enhancedStarted") == 1, c.completedByAnswer);
        advance(1000);
        ASSERT_EQ(heardCount("enhancedStarted"), 1u);
        EXPECT_DOUBLE_EQ(userCoins(), 440);
        EXPECT_EQ(panel->paidCoins(), 0);
        EXPECT_EQ(cards().getCard("c1")->value("level", 0), 2);
        EXPECT_EQ(panel->getShownPrice(), 0);
        EXPECT_TRUE(panel->getStack()->isEmpty());
        ASSERT_TRUE(played);
        EXPECT_EQ(played->levelDiff, 1);
        EXPECT_EQ(played->sacrificeCards, sacrificed);
        EXPECT_EQ(played->enhanceCard, panel->getSlot()->getCard()) << "the trained card stays in its slot";

        // The barrier was reset: a repeated answer completes nothing again.
        receive(answer("c1", 2, {"c5"}));
        // Waits as long as an opening takes, so a start completed late by the second answer would
        // still be counted.
        advance(1000);
        EXPECT_EQ(heardCount("enhancedStarted"), 1u);

        EXPECT_TRUE(cards().getCard("c5"));
        // Until the overlay closes, the sacrificed card still exists, as the overlay was handed
        // its widget; the callback then destroys it and raises the two closing events.
        played->callback();
        EXPECT_FALSE(cards().getCard("c5")) << "the overlay's close destroys the sacrificed card";
        EXPECT_EQ(heardCount("cardOnSlotChanged"), 1u);
        EXPECT_EQ(heardCount("enhancedFinished"), 1u);
        // The host renews its panels on "cardsUpdated"; the overlay has closed.
        ui::common::NavControllerV3::getInstance().popOverlay();
        panel->updateComponents();
        // The sacrificed card has left the stack and the trained one stayed in the slot, so this
        // press lacks just the sacrifice.
        panel->press();
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.back().params["warningPopup"]["textBody"], CtrlEnhance::noSacrificeText);
        if (const auto& held = panel->getSlot()->getCard()) held->getViewObject()->removeSelf();
        panel->getSlot()->setCard(nullptr);
        shown.clear();
    }
}

TEST_F(EnhanceTest, TheWarningAndAShortageEachHoldTheCommandBack) {
    // c2 lies in deck 1: the warning asks first.
    train("c1");
    stackUp({"c2"});
    // The warning comes before the coins are looked at; its ok callback goes on with the training
    // and its cancel callback ends it.
    panel->press();
    ASSERT_EQ(shown.size(), 1u);
    const Value& warning = shown[0].params["warningPopup"];
    EXPECT_EQ(warning["textBody"], "Your sacrifice stack contains a card that is:\n-in your deck");
    EXPECT_EQ(warning["textButton"], "Sacrifice");
    EXPECT_EQ(warning["waningImageSrc"], CtrlEnhance::sacrificeImage);
    shown[0].callbacks.at("cancelCallback")();
    EXPECT_TRUE(enhanceCommands().empty());

    // Coins one short of the price: the host is asked, and only its go-ahead sends.
    coins(59);
    panel->press();
    shown.back().callbacks.at("okCallback")();
    EXPECT_TRUE(enhanceCommands().empty());
    ASSERT_TRUE(payWithGems);
    // The one orc on the stack costs 60, so 59 coins leave 1 to be covered by gems.
    EXPECT_EQ(asked["coinsNeeded"], 1);
    EXPECT_EQ(asked["gemsNeeded"], game::pricemanager::convertInGameToPremium(1));
    EXPECT_FALSE(asked.contains("evolve"));
    // The command carries the two amounts as the host gives them, money first and then gems; the
    // panel does not work them out again.
    payWithGems(59, 3);
    const auto commands = enhanceCommands();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].body["enhancedata"], R"({"enhanceCard":"c1","gems":3,"money":59,"sacrificedCards":["c2"]})");
}

TEST_F(EnhanceTest, AnAnswerAfterExitIsNotApplied) {
    train("c1");
    stackUp({"c5"});
    panel->press();
    ASSERT_EQ(enhanceCommands().size(), 1u);
    // The command is already under way, so exit can't take it back; its answer still arrives and
    // must raise no event and leave the coins and the card's level as they were.
    panel->exit();
    receive(answer("c1", 3, {"c5"}));
    advance(2000);
    EXPECT_EQ(heardCount("enhancedStarted"), 0u);
    EXPECT_DOUBLE_EQ(userCoins(), 500);
    EXPECT_EQ(cards().getCard("c1")->value("level", 0), 1);
}

TEST_F(EnhanceTest, TheCardCheckDropsCardsNoLongerOwnedAndTheGettersReadTheStack) {
    train("c1");
    stackUp({"c3", "c4", "c5"});
    EXPECT_DOUBLE_EQ(panel->getMaxManaOnSacrificeStack(), 5);
    ownCards({card("c1", "orc"), card("c4", "ghoul")});
    // c3 and c5 are gone from the owned cards and leave the stack, while c4 stays there and c1
    // stays in its slot.
    panel->updateComponents();
    ASSERT_EQ(panel->getStack()->getAllCardsOfStack().size(), 1u);
    EXPECT_EQ(panel->getStack()->getTopCard()->getCardData()->value("id", ""), "c4");
    EXPECT_TRUE(panel->getSlot()->getCard());
    // The getter gives the cid of each card, not its id, and null for an empty stack instead of an
    // empty list.
    EXPECT_EQ(panel->getSacrificeStack(), Value::array({cards().getCard("c4")->value("cid", Value())}));
    panel->getStack()->cleanupStack();
    EXPECT_TRUE(panel->getSacrificeStack().is_null());
    // Now the slot's card is the one no longer owned, so the same check clears the slot.
    ownCards({card("c4", "ghoul")});
    panel->updateComponents();
    EXPECT_FALSE(panel->getSlot()->getCard());
    EXPECT_TRUE(panel->getEnhanceSlot().is_null());
}

}  // namespace
