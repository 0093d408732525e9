/*
 * Plays the result screen of a boss card fight against a simulated clock: a test opens it with a
 * fight's data, advances time and checks what is visible and booked by then. First comes the
 * reveal of the reward, which is credited when the reveal ends, then the card slots one after
 * another with their experience. A level-up popup holds this sequence until it is closed, and the
 * Continue button comes last. The back key follows these stages: blocked, closing the popup, then
 * acting as Continue. All but the last test put the screen straight on the stage.
 */
#include "ui/screens/bosscardresult/bosscardresult_screen.h"

#include <gtest/gtest.h>

#include "game/gameevents.h"
#include "game/hudmanager.h"
#include "game/usermanager.h"
#include "platform/display/events.h"
#include "support/log_recorder.h"
#include "ui/common/backbuttonmanager.h"
#include "ui/common/nav_controllerv3.h"
#include "ui/common/screenboard.h"
#include "ui/common/screenregistry.h"
#include "ui/components/card_widget_fixture.h"

namespace ui::screens::bosscardresult {
namespace {

using platform::display::TouchPhase;

class BosscardresultScreenTest : public card_widget_tests::CardWidgetTest {
protected:
    // The reveal document lasts 1000 authored ms (1200 ms played), the shipped taken one 1320 ms;
    // the reveal ends on the frame after.
    static constexpr double revealMs = 1200 + 1320 + 40;
    static constexpr double fadeMs = BosscardresultScreen::entryFadeMs;

    void SetUp() override {
        CardWidgetTest::SetUp();
        game::HudManager::getInstance();
        Value model = cardModel({}, 2);
        // An auto-sold card plays the game data's "reward_get_deckfull".
        for (const char* id : {"reward_get_gold", "reward_get_deckfull"})
            model["animations"].push_back({{"id", id},
                                           {"duration", 1000},
                                           {"images", Value::array()},
                                           {"tweens", Value::array()},
                                           {"finish", Value::array()}});
        loadModel(model);
        // c2 is common: level 2 is its maximum.
        ownCards({card("c1", "orc"), card("c2", "elf"), card("c3", "orc")});
        heard.clear();
    }

    // A won fight of c1, c2 and c3 in slots 1, 2 and 4 with a mana potion as reward.
    Value params(const Value& xp = {{"c1", 40}, {"c2", 120}, {"c3", 10}}) {
        // These are copies of the card records at the time of the call, so params() must run after
        // ownCards(), and the copies keep the state before the fight. Slot 3 has no key, which
        // makes it the empty slot.
        Value playerCards = {{"1", *cards().getCard("c1")}, {"2", *cards().getCard("c2")}, {"4", *cards().getCard("c3")}};
        // The fight takes the latest accepted sequence number, so it is not older than the last
        // full synchronisation and its reward is credited on the client. A synchronisation after
        // this call reverses that.
        return {{"data",
                 {{"startedFightSequenceNumber", backend().getLastAcceptedSequence()},
                  {"result", 1},
                  {"reward", xp},
                  {"rewardCardInfo", {{"type", "ManaPotion"}, {"amount", 1}, {"animation", "reward_get_gold"}}},
                  {"playerCards", playerCards},
                  {"questDataId", 7},
                  {"questDataCid", "Quest 1-2"},
                  {"background", "assets/gfx/nosheet_backgrounds/fight_cardbackground01.jpg"}}}};
    }
    // The callback takes the place of the screen's opener and counts in finished_ how often
    // Continue was carried out. The caller has to call exit(), and also removeSelf() when another
    // screen follows on the stage.
    std::shared_ptr<BosscardresultScreen> open(const Value& screenParams) {
        auto screen = BosscardresultScreen::create(screenParams, [this] { ++finished_; });
        stage()->insert(screen);
        screen->enter();
        return screen;
    }
    // 0 is a slot not yet shown, 1 one fully faded in. The empty slot 3 can be asked for as well.
    static double alphaOf(const BosscardresultScreen& screen, int slot) {
        return screen.entry(slot)->getViewObject()->alpha;
    }
    // Reads the owned card, not the copy in the parameters. A card without the field counts as 0
    // experience.
    static double xpOf(const char* id) { return cards().getCard(id)->value("xp", 0.0); }
    static double potions() { return game::UserManager::getInstance().getItemCount("mana_potion"); }
    // Goes through the shared manager, so the key reaches whatever claims it at the moment: an
    // open popup before the screen.
    static void backKey() { ui::common::BackButtonManager::getInstance().onBackKey(); }
    static void tap(const platform::display::ObjectPtr& object) {
        for (auto phase : {TouchPhase::began, TouchPhase::ended}) {
            platform::display::TouchEvent event;
            event.phase = phase;
            object->dispatchTouch(event);
        }
    }

    int finished_ = 0;
};

TEST_F(BosscardresultScreenTest, RevealThenCardsOneAfterAnotherWithALevelUpPopupThenContinue) {
    int shownEvents = 0;
    const auto listener = game::GameEvents::makeListener([&shownEvents](const std::string& name) {
        if (name == "game.card_result_shown") ++shownEvents;
    });
    game::GameEvents::getInstance().addListener(listener);
    const double potionsBefore = potions();
    const auto screen = open(params());
    ASSERT_TRUE(screen->reveal());
    EXPECT_EQ(screen->getActiveQuestCid(), "Quest 1-2");
    backKey();  // blocked while the reward shows
    // Stops at 2420 ms, short of the 2520 ms that the reveal and the taken animation last
    // together, so nothing may be credited or shown yet.
    advance(revealMs - 140);
    EXPECT_EQ(finished_, 0);
    EXPECT_EQ(alphaOf(*screen, 1), 0);
    EXPECT_EQ(potions(), potionsBefore);

    advance(140);  // the reveal ends: the potion is credited, slot 1 starts fading in
    EXPECT_EQ(potions(), potionsBefore + 1);
    advance(fadeMs + 40);
    EXPECT_EQ(alphaOf(*screen, 1), 1);
    EXPECT_EQ(xpOf("c1"), 40);
    EXPECT_EQ(screen->entry(1)->levelText(), "Level 1");
    EXPECT_LT(alphaOf(*screen, 2), 1);

    // One step later slot 2 is due. Its 120 experience lift c2 from level 1 to 2, while the 40 of
    // c1 left that card at level 1.
    advance(BosscardresultScreen::stepMs);  // slot 2 reaches its maximum level
    ASSERT_TRUE(screen->levelUpPopup());
    EXPECT_EQ(screen->levelUpPopup()->presentation()->rowTexts(components::CompLevelupCard::level),
              std::make_pair(std::string("1"), std::string("2")));
    EXPECT_EQ(screen->entry(2)->levelText(), "Level 2") << "no (MAX) for the level reached with this fight";
    EXPECT_EQ(cards().getCard("c2")->value("level", 0), 2);
    // Three steps would be time enough for slots 3 and 4, so their alpha of 0 shows that the popup
    // halts the sequence until it is closed.
    advance(3 * BosscardresultScreen::stepMs);  // the empty slot 3 and slot 4 wait for the popup
    EXPECT_EQ(alphaOf(*screen, 4), 0);
    EXPECT_EQ(alphaOf(*screen, 3), 0);

    backKey();  // closes the popup, not the screen
    EXPECT_EQ(finished_, 0);
    advance(BosscardresultScreen::levelUpFadeMs + 40);
    EXPECT_FALSE(screen->levelUpPopup());
    advance(fadeMs + 40);  // slot 4 follows at once
    EXPECT_EQ(alphaOf(*screen, 4), 1);
    EXPECT_EQ(xpOf("c3"), 10);
    EXPECT_EQ(shownEvents, 1);
    advance(BosscardresultScreen::continueFadeMs + 40);
    EXPECT_EQ(screen->continueButton()->getViewObject()->alpha, 1);

    backKey();  // now the back key does what Continue does
    EXPECT_EQ(finished_, 1);
    screen->exit();
}

// The reward keeps the auto-sale mark the fight gave it, and a card or card piece reward, once
// shown, is announced to the game's event listeners.
TEST_F(BosscardresultScreenTest, ACardRewardKeepsItsOwnAutosellAndIsAnnouncedOnceShown) {
    struct Case {
        const char* what;
        Value reward;
        std::vector<std::string> events;
        double newCards;
    };
    const Value card = {{"type", "Card"}, {"card", "orc"}, {"animation", "reward_get_gold"}};
    Value sold = card;
    sold["autosell"] = true;
    const std::vector<Case> cases = {
        {"a kept card", card, {"game.boss_card_reward_received"}, 1},
        {"an auto-sold card", sold, {"game.boss_card_reward_received"}, 0},
        {"a card piece",
         {{"type", "Cardpiece"}, {"card", "elf"}, {"animation", "reward_get_gold"}},
         {"game.boss_cardpiece_reward_received"},
         0},
        {"a potion", {{"type", "ManaPotion"}, {"amount", 1}, {"animation", "reward_get_gold"}}, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> events;
        const auto listener = game::GameEvents::makeListener([&events](const std::string& name) {
            if (name.starts_with("game.boss_card")) events.push_back(name);
        });
        game::GameEvents::getInstance().addListener(listener);
        Value screenParams = params();
        screenParams["data"]["rewardCardInfo"] = c.reward;
        const double cardsBefore = static_cast<double>(cards().getAllUserCardsCount());
        const auto screen = open(screenParams);
        EXPECT_TRUE(events.empty()) << "not before the reward has shown";
        advance(revealMs + 60);
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(static_cast<double>(cards().getAllUserCardsCount()) - cardsBefore, c.newCards);
        // The lambda refers to this round's events vector, so the listener has to go before the
        // vector does.
        game::GameEvents::getInstance().removeListener(listener);
        screen->exit();
        screen->removeSelf();
    }
}

TEST_F(BosscardresultScreenTest, CreditsOnlyARequestMadeAfterTheLastFullSynchronisation) {
    struct Case {
        const char* what;
        bool syncAfterRequest;
        bool withSequence;
        bool credited;
    };
    const Case cases[] = {
        {"request after the last sync", false, true, true},
        {"a full sync since the request", true, true, false},
        {"no request number", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The data is built before the synchronisation below, so it carries the older number.
        // Built afterwards, the request would no longer count as made before the synchronisation.
        Value screenParams = params({{"c1", 40}});
        if (!c.withSequence) screenParams["data"].erase("startedFightSequenceNumber");
        if (c.syncAfterRequest) {
            // Raises the sequence past the number in the fight's data and marks it as the last
            // synchronisation. The fight's outcome is then taken as already contained in the
            // synchronised state, and crediting it here would count it twice.
            receive({{{"_type", "sequence"}, {"sequence", 100000}}});
            backend().setLastSyncSequence();
        }
        EXPECT_EQ(creditsLocally(screenParams["data"].value("startedFightSequenceNumber", Value())), c.credited);
        const double potionsBefore = potions(), xpBefore = xpOf("c1");
        const auto screen = open(screenParams);
        advance(revealMs + fadeMs + 40);
        // The card appears in all three cases; the credit decision affects the booking alone.
        EXPECT_EQ(alphaOf(*screen, 1), 1);
        EXPECT_EQ(potions() - potionsBefore, c.credited ? 1 : 0);
        EXPECT_EQ(xpOf("c1") - xpBefore, c.credited ? 40 : 0);
        screen->exit();
        screen->removeSelf();
    }
}

TEST_F(BosscardresultScreenTest, ATapShowsTheRestAtOnceAndLeavingEarlyStillAppliesTheExperience) {
    // These amounts stay below a level-up, so no popup interrupts the tap or the early exit.
    const Value noLevelUp = {{"c1", 10}, {"c2", 20}, {"c3", 30}};
    Value lost = params(noLevelUp);
    lost["data"]["result"] = 2;  // no reveal: the experience starts at once
    const auto skipped = open(lost);
    EXPECT_FALSE(skipped->reveal());
    advance(fadeMs + 40);
    // The tap must show the remaining slots, book their experience and bring up Continue without
    // further time passing.
    tap(skipped->mainContainer());
    EXPECT_EQ(alphaOf(*skipped, 4), 1);
    EXPECT_EQ(xpOf("c3"), 30);
    EXPECT_EQ(skipped->continueButton()->getViewObject()->alpha, 1);
    skipped->exit();
    skipped->removeSelf();

    // The same data runs again, so the totals double to 20, 40 and 60. The copies in the
    // parameters still hold the state before the first run, so the experience has to be added to
    // the owned cards; counted from the copies, c1 would end at 10 again.
    const auto left = open(lost);
    advance(fadeMs + 40);
    // The later slots have not had their turn yet, so exit() has to book their share itself.
    left->exit();
    EXPECT_EQ(xpOf("c1"), 20);
    EXPECT_EQ(xpOf("c2"), 40);
    EXPECT_EQ(xpOf("c3"), 60);
    EXPECT_FALSE(left->levelUpPopup());
}

TEST_F(BosscardresultScreenTest, BadInputIsLoggedAndTheScreenGoesOn) {
    struct Case {
        const char* what;
        Value data;  // null: no result record
        const char* logged;
        bool continueShown;
    };
    const Value noLevelUp = {{"c1", 10}, {"c2", 20}, {"c3", 30}};
    Value unknownReward = params(noLevelUp)["data"];
    unknownReward["rewardCardInfo"] = {{"type", "Trophy"}};
    Value unknownCard = params(noLevelUp)["data"];
    unknownCard["playerCards"] = {{"1", {{"id", "ghost"}, {"card_template_id", "orc"}, {"level", 1}}}};
    unknownCard["reward"] = {{"ghost", 50}};
    unknownCard.erase("rewardCardInfo");
    Value missingBackground = params(noLevelUp)["data"];
    missingBackground["background"] = "assets/gfx/nowhere.jpg";
    missingBackground["result"] = 0;
    // Without a result record Continue stays hidden and the back key must not call the opener. The
    // other three cases log the problem, pass over the bad part and still reach Continue.
    const Case cases[] = {
        {"no result record", Value(), "without a result record", false},
        {"a reward of unknown type", unknownReward, "Trophy", true},
        {"a card the player does not own", unknownCard, "owns no card ghost", true},
        {"a missing background", missingBackground, "nowhere.jpg", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        support::LogRecorder log;
        finished_ = 0;
        const auto screen = open(c.data.is_null() ? Value::object() : Value{{"data", c.data}});
        advance(revealMs + 6 * BosscardresultScreen::stepMs);
        EXPECT_TRUE(log.has(c.logged));
        EXPECT_EQ(screen->continueButton()->getViewObject()->alpha, c.continueShown ? 1 : 0);
        backKey();
        EXPECT_EQ(finished_, c.continueShown ? 1 : 0);
        screen->exit();
        screen->removeSelf();
    }
}

TEST_F(BosscardresultScreenTest, ContinueWithoutAnOpenersCallbackOpensTheQuestMap) {
    registerScreen();
    // An empty screen is registered under the map's path, so the test needs nothing from the map
    // but its name.
    ui::common::ScreenRegistry::getInstance().add(BosscardresultScreen::mapPath, [](const Value&, const ui::common::ScreenCallbacks&) {
        return ui::common::screenhelper::createNewScreen();
    });
    Value lost = params({{"c1", 10}});
    lost["data"]["result"] = 2;
    auto& navigation = ui::common::NavControllerV3::getInstance();
    // No callback is passed, unlike in open(), so Continue has to fall back on opening the map.
    navigation.pushScreen(BosscardresultScreen::path, lost);
    advance(2 * ui::common::ScreenBoard::fadeMs + 20);
    ASSERT_EQ(navigation.getCurrentScreenName(), BosscardresultScreen::path);
    advance(2 * BosscardresultScreen::stepMs);
    backKey();
    advance(2 * ui::common::ScreenBoard::fadeMs + 20);
    EXPECT_EQ(navigation.getCurrentScreenName(), BosscardresultScreen::mapPath);
    EXPECT_EQ(xpOf("c1"), 10);
}

}  // namespace
}  // namespace ui::screens::bosscardresult
