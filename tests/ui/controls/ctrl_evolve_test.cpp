/*
 * Drives the evolve panel as a player and the server would, and checks what it shows, sends and
 * announces. Cards reach a slot through its drop container, a press sends the fuse command, warns
 * or asks the host, and the server's answer comes in as a message. A stub replaces the overlay
 * that would play the fusion and keeps its start options, so a test can tell whether the animation
 * started. The clock has to be advanced after an answer before that overlay opens.
 */
#include "ui/controls/ctrl_evolve.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <optional>
#include <string>
#include <vector>

#include "game/hudmanager.h"
#include "support/audio.h"
#include "ui/common/nav_controllerv3.h"
#include "ui/common/screenboard.h"
#include "ui/components/card_widget_fixture.h"
#include "ui/effects/fx_evolve2.h"
#include "ui/screens/overlays/evolveanim.h"
#include "ui/screens/overlays/overlay_handoff.h"

namespace {

using card_widget_tests::CardWidgetTest;
using ui::controls::CtrlEvolve;

class EvolveTest : public CardWidgetTest {
protected:
    void SetUp() override {
        CardWidgetTest::SetUp();
        game::HudManager::getInstance();
        ui::common::DragNDrop::getInstance()->enter();
        // c1, c2 and c4 share a template and so can pair with one another, although c2 is given
        // another level; c3 is the odd one out.
        ownCards({card("c1", "orc"), card("c2", "orc", 3), card("c3", "elf"), card("c4", "orc")});
        decks({{{"id", 1}, {"cards", {{"1", "c3"}}}}});
        coins(500);
        ui::common::ScreenRegistry::getInstance().add("landing", [](const Value&, const ui::common::ScreenCallbacks&) {
            return ui::common::screenhelper::createNewScreen();
        });
        recordOverlays({"ui.screens.overlays.warning_popup"});
        // Stands in for the animation overlay: the params lead to the start options, which are
        // taken out of the handoff here so that a test can look at them.
        ui::common::ScreenRegistry::getInstance().add(ui::screens::overlays::evolveanim::overlayPath,
                                                      [this](const Value& params, const ui::common::ScreenCallbacks&) {
                                                          played = ui::screens::overlays::OverlayHandoff::getInstance()
                                                                       .take<ui::effects::FxEvolve2::StartOptions>(params);
                                                          return ui::common::screenhelper::createNewScreen();
                                                      });
        ui::common::NavControllerV3::getInstance().pushScreen("landing");
        // The landing screen's push has to be over before the panel is built, hence two fade
        // lengths and 20 ms to spare.
        advance(2 * ui::common::ScreenBoard::fadeMs + 20);
        panel = CtrlEvolve::create({.parent = stage()});
        ASSERT_TRUE(panel);
        panel->enter();
        listen(*panel, {"cardOnSlotChanged"});
    }

    void coins(double amount) { receive(Value::array({{{"_type", "user"}, {"id", "42"}, {"coins", amount}, {"gems", 20}}})); }
    void put(int slot, const std::string& id) {
        const auto made = widget();
        made->update(cards().getCard(id));
        panel->getSlot(slot)->asDropContainer()->onDropedItem(made->asDragItem());
    }
    void takeOut(int slot) {
        const auto& held = panel->getSlot(slot)->getCard();
        panel->getSlot(slot)->asDropContainer()->dragSucceeded(held->asDragItem(), nullptr);
    }
    // Matches by prefix: rfind with start 0 can hit at position 0 alone, so cards2/fuse is found
    // with whatever follows it.
    std::vector<player_tests::Command> commands(const std::string& path) {
        std::vector<player_tests::Command> found;
        for (auto& command : sent())
            if (command.path.rfind(path, 0) == 0) found.push_back(command);
        return found;
    }
    // Needs c1 and c2 to be owned, so it has to be read before a fuse answer takes them away.
    long long pairPrice() { return *cards().getFusionPrice("c1", "c2"); }

    std::shared_ptr<CtrlEvolve> panel;
    std::optional<ui::effects::FxEvolve2::StartOptions> played;
};

TEST_F(EvolveTest, TheSlotsShowTheirPairAndTellTheHostWhenTheKindOfAHalfFilledPairChanges) {
    struct Step {
        const char* name;
        int slot;
        const char* put;  // none: the slot's card is dragged out
        bool highlighted;
        bool priced;  // the pair's price, else 0
        bool event;
    };
    // The steps build on one panel and depend on their order. The event belongs to the two steps
    // that leave a single card, the first and the fourth; completing or changing a pair is silent.
    // Step three drops c2 over c3.
    const Step steps[] = {
        {"a first card", 1, "c1", false, false, true},
        {"a second card of another template", 2, "c3", false, false, false},
        {"an equal card at another level", 2, "c2", true, true, false},
        {"one card dragged out", 2, nullptr, false, false, true},
        {"the same kind again", 2, "c4", true, true, false},
    };
    // The list of played effects keeps growing, so the loop compares the count before and after a
    // step. The local played hides the fixture's field of that name.
    const auto placeSounds = [] {
        const auto played = support::playedEffects();
        return std::count(played.begin(), played.end(), "ui_decksetup_card_place");
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        heard.clear();
        const auto soundsBefore = placeSounds();
        if (step.put) put(step.slot, step.put);
        else takeOut(step.slot);
        // The place sound only when the slot that changed holds a card, not for the other slot's.
        EXPECT_EQ(placeSounds() - soundsBefore, step.put ? 1 : 0);
        EXPECT_EQ(panel->isButtonHighlighted(), step.highlighted);
        // The last step pairs c1 with c4, yet the price of c1 and c2 is expected.
        EXPECT_EQ(panel->getShownPrice(), step.priced ? pairPrice() : 0);
        EXPECT_EQ(heardCount("cardOnSlotChanged"), step.event ? 1u : 0u);
    }
    EXPECT_EQ(panel->getEvolveSlotLeft(), cards().getCard("c1")->value("cid", Value()));
}

TEST_F(EvolveTest, AnUnequalPairIsWarnedAboutAndNothingIsSent) {
    put(1, "c1");
    panel->press();
    put(2, "c3");
    panel->press();
    // One warning for the half-filled pair and one for the unequal pair; the count also keeps the
    // loop below from passing on an empty list.
    ASSERT_EQ(shown.size(), 2u);
    for (const auto& warning : shown) {
        EXPECT_EQ(warning.params["warningPopup"]["textBody"], CtrlEvolve::pairText);
        EXPECT_EQ(warning.params["warningPopup"]["waningImageSrc"], CtrlEvolve::slotImage);
    }
    EXPECT_TRUE(commands("cards2/fuse").empty());
}

TEST_F(EvolveTest, TheFusedCardTakesTheLastDeckPlaceOfThePairOnceAnsweredAndOpened) {
    struct Case {
        const char* name;
        Value deck;                         // deck 1's slots
        std::optional<std::string> placed;  // the slot the new card takes; none: the deck is not stored
    };
    // The slot-2 card's place wins when both are in the deck: c1 at 1 and c2 at 3 give 3. With c1
    // alone at 2 the new card goes to 2, and with neither the deck stays as it is.
    const Case cases[] = {
        {"both in the deck: the slot-2 card's place", {{"1", "c1"}, {"3", "c2"}}, "3"},
        {"only the slot-1 card", {{"2", "c1"}, {"1", "c3"}}, "2"},
        {"neither", {{"1", "c3"}}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The pass before has consumed c1 and c2 and left c9, so cards, deck and coins are set
        // anew for the same panel.
        ownCards({card("c1", "orc"), card("c2", "orc", 3), card("c3", "elf")});
        decks({{{"id", 1}, {"cards", c.deck}}});
        coins(500);
        played.reset();
        heard.clear();
        put(1, "c1");
        put(2, "c2");
        const long long price = pairPrice();
        panel->press();
        const auto fuse = commands("cards2/fuse");
        ASSERT_EQ(fuse.size(), 1u);
        // fusedata is JSON inside a string, so key order and spacing count in this comparison.
        EXPECT_EQ(fuse[0].body["fusedata"], R"({"cards":["c1","c2"],"gems":0,"money":)" + std::to_string(price) + "}");
        // Drops the events of filling the slots, so the count below covers the answer alone.
        heard.clear();
        receive(Value::array({{{"_type", "fuse"},
                               {"card", {{"cardid", "c9"}, {"card_template_id", "orc2"}, {"level", 1}, {"xp", 0}, {"attribBonus", 0}}}}}));
        EXPECT_FALSE(played) << "the shine's opening is still running";
        advance(1000);
        ASSERT_TRUE(played);
        EXPECT_TRUE(played->fusionCard1 && played->fusionCard2 && played->resultCard);
        EXPECT_FALSE(cards().getCard("c1") || cards().getCard("c2"));
        ASSERT_TRUE(cards().getCard("c9"));
        // The answer holds no user record, so the price has to come off the balance locally.
        EXPECT_DOUBLE_EQ(user().getCoins().get<double>(), 500 - price);
        EXPECT_FALSE(panel->getSlot(1)->getCard() || panel->getSlot(2)->getCard());
        EXPECT_EQ(heardCount("cardOnSlotChanged"), 1u);
        const auto deck = cards().getDeck(1);
        ASSERT_TRUE(deck);
        EXPECT_EQ(deck->getPositionOfCard(*cards().getCard("c9")), c.placed ? std::optional<int>(std::stoi(*c.placed)) : std::nullopt);
        std::vector<player_tests::Command> stored;
        for (auto& command : commands("user/me/deck/"))
            if (command.path.ends_with("/update/")) stored.push_back(command);
        EXPECT_EQ(stored.empty(), !c.placed);
        if (c.placed) {
            EXPECT_NE(stored.back().body.dump().find("c9"), std::string::npos) << stored.back().body.dump();
        }
        ui::common::NavControllerV3::getInstance().popOverlay();
    }
}

TEST_F(EvolveTest, CoinsOneShortAskTheHostAndAnAnswerAfterExitIsNotApplied) {
    coins(pairPrice() - 1);
    Value asked;
    ui::controls::CtrlModePanel::PayWithGems go;
    panel->onNotEnoughCoins = [&](const Value& shortage, const ui::controls::CtrlModePanel::PayWithGems& cbOk) {
        asked = shortage;
        go = cbOk;
    };
    put(1, "c1");
    put(2, "c2");
    panel->press();
    EXPECT_EQ(asked["coinsNeeded"], 1);
    EXPECT_EQ(asked["evolve"], true);
    EXPECT_TRUE(commands("cards2/fuse").empty());
    go(pairPrice() - 1, 2);
    ASSERT_EQ(commands("cards2/fuse").size(), 1u);
    // The command is already out when the panel exits, so its answer comes too late to be applied.
    // The 2000 ms below are twice the wait after which the overlay is open in the test above.
    panel->exit();
    receive(Value::array({{{"_type", "fuse"}, {"card", {{"cardid", "c9"}, {"card_template_id", "orc2"}, {"level", 1}}}}}));
    advance(2000);
    EXPECT_FALSE(played);
    EXPECT_TRUE(cards().getCard("c1"));
    EXPECT_FALSE(cards().getCard("c9"));
}

}  // namespace
