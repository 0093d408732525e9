/*
 * Drives the deck screen through the navigation controller, the input layer and the runtime clock,
 * and checks both what it shows and what it changes in the game's data. The fixture fills the
 * collection, one deck and the user record; a test overrides user fields where it needs to, opens
 * the screen and then acts by touches, direct calls or emitted events. Fades, slides and refills
 * progress as the clock is advanced, so the length of each advance decides which state a check
 * sees. The managers are singletons, so whatever the screen reads on entry has to be set before it
 * is opened.
 */
#include "ui/screens/deck/deck_screen.h"

#include <gtest/gtest.h>

#include "game/clientstatestore.h"
#include "game/hudmanager.h"
#include "game/tutorial/tutorialmanagerv3.h"
#include "game/usermanager.h"
#include "platform/input/input.h"
#include "platform/runtime/runtime.h"
#include "server/metadatamanager.h"
#include "support/numbered.h"
#include "ui/common/backbuttonmanager.h"
#include "ui/common/nav_controllerv3.h"
#include "ui/common/screenboard.h"
#include "ui/common/screenregistry.h"
#include "ui/components/card_widget_fixture.h"
#include "ui/components/comp_cardfullscreen_v3.h"
#include "ui/components/popup_fixture.h"
#include "ui/screens/deck/deck_cardlists.h"

namespace {

using card_widget_tests::CardWidgetTest;
using platform::display::TouchPhase;
using ui::common::NavControllerV3;
using ui::screens::deck::DeckScreen;

// The base fixture supplies the collection helpers; this one adds the screens, a known set of
// cards and the gestures. The expected counts in the tests all follow from the data in SetUp, so a
// change there means working them out again.
class DeckScreenTest : public CardWidgetTest {
protected:
    void SetUp() override {
        CardWidgetTest::SetUp();
        game::HudManager::getInstance();
        ui::screens::deck::registerScreens();
        // Navigation needs an entry for each path a test pushes or the deck screen opens. Bare
        // screens are enough, because the tests look at the name on top and not at the content.
        for (const char* path : {"landing", "ui.screens.overlays.warning_popup", DeckScreen::premiumShop})
            ui::common::ScreenRegistry::getInstance().add(path, [](const Value&, const ui::common::ScreenCallbacks&) {
                return ui::common::screenhelper::createNewScreen();
            });
        std::vector<Value> owned;
        // Odd numbers become orcs and even ones elves: c1, c3, c5 and c7 against c2, c4, c6 and
        // c8. With c1 and c2 in the deck, six cards are left for the slider.
        for (int i = 1; i <= 8; ++i) {
            Value record = card(support::numbered("c", i), i % 2 ? "orc" : "elf");
            // The cid differs from the id on purpose of the checks: a widget id built from the
            // wrong one of the two would not match.
            record["cid"] = support::numbered("k", i);
            owned.push_back(record);
        }
        ownCards(owned);
        decks({{{"id", 1}, {"cards", {{"1", "c1"}, {"2", "c2"}}}}});
        user(Value::object());
    }
    // Sends a full user record with the given fields laid over the defaults. The merge replaces
    // whole top-level values, so passing "unlockedFeatures" drops every default unlock that is not
    // named again, which is how a test locks a feature.
    void user(const Value& fields) {
        Value record = {{"_type", "user"}, {"id", "42"}, {"mana", 10}, {"maxMana", 10}, {"coins", 50}, {"gems", 5},
                        {"unlockedFeatures", {{"cardslot1", true}, {"cardslot2", true}, {"cardslot3", true}, {"enhance", true},
                                              {"evolve", true}, {"cardpieces", true}}}};
        record.update(fields);
        receive(Value::array({record}));
    }
    // Two fade lengths plus 20 ms of slack, enough for one screen to give way to another. Checking
    // the current screen earlier could catch the change halfway.
    static void settle() { advance(2 * ui::common::ScreenBoard::fadeMs + 20); }
    // Gives null both when no screen is current and when the current one is of another type, so a
    // test's ASSERT_TRUE on the result also proves that the deck screen was reached.
    static std::shared_ptr<DeckScreen> shown() {
        const auto entry = NavControllerV3::getInstance().getCurrentScreen();
        return entry ? std::dynamic_pointer_cast<DeckScreen>(entry->instance) : nullptr;
    }
    // The landing screen goes underneath so that popping the deck screen has somewhere to return
    // to. Overrides made with user() must come before this call to be in place on entry.
    std::shared_ptr<DeckScreen> open() {
        NavControllerV3::getInstance().pushScreen("landing");
        NavControllerV3::getInstance().pushScreen(DeckScreen::path);
        settle();
        advance(1000);  // the fill job and the slider's first run
        return shown();
    }
    // Slider positions count from 1. A piece carries no id, so it is listed as "piece" and still
    // holds its place in the order.
    static std::vector<std::string> sliderIds(const DeckScreen& screen) {
        std::vector<std::string> ids;
        for (int i = 1; i <= static_cast<int>(screen.slider()->getNumberOfCards()); ++i)
            ids.push_back(screen.slider()->getCard(i)->getCardData()->value("id", std::string("piece")));
        return ids;
    }
    // Presses, moves 12 units up, then travels to the target in three moves 50 ms apart before
    // lifting. The clock has to run between the moves for the screen to see a drag over time and
    // not a single jump.
    static void drag(platform::display::Point from, platform::display::Point to) {
        auto& input = platform::input::Input::getInstance();
        input.touch(1, TouchPhase::began, from.x, from.y);
        input.touch(1, TouchPhase::moved, from.x, from.y - 12);
        for (int step = 1; step <= 3; ++step) {
            advance(50);
            // The multiplication by step comes before the division: from x 100 to 400 the moves
            // land on 200, 300 and 400. Grouped as (step / 3), the integer division would give 0
            // for the first two.
            input.touch(1, TouchPhase::moved, from.x + (to.x - from.x) * step / 3, from.y + (to.y - from.y) * step / 3);
        }
        advance(50);
        input.touch(1, TouchPhase::ended, to.x, to.y);
    }
    static void press(const std::shared_ptr<ui::widgets::DefaultButton>& button) { ui::components::pressButton(button); }
    // Falls back to the first card when the slider reports no front index. The point is read at
    // the moment of the call, so the slider should be at rest by then.
    static platform::display::Point frontCard(const DeckScreen& screen) {
        const auto front = screen.slider()->getFrontIndex();
        return screen.slider()->getCard(front.value_or(1))->getViewObject()->localToContent({0, 0});
    }
};

TEST_F(DeckScreenTest, EnterShowsTheDeckModeClearsTheFreshUnlocksAndPopsOnTheBackKey) {
    auto& clientState = game::ClientStateStore::getInstance();
    // The flags are set before the screen opens because entering is what clears them.
    for (const char* key : {"unlock_cardslot3", "enhance", "evolve"}) clientState.set(key, true);
    const auto screen = open();
    ASSERT_TRUE(screen);
    for (const char* key : {"unlock_cardslot3", "enhance", "evolve"}) EXPECT_TRUE(clientState.get(key).is_null()) << key;
    EXPECT_EQ(game::tutorial::TutorialManagerV3::getInstance().getContext(), std::string(DeckScreen::path) + "_deckedit");
    EXPECT_TRUE(screen->fusionBadge()->getViewObject()->isVisible) << "four orcs make fusable pairs";
    EXPECT_TRUE(screen->lockOf("enhance")) << "a fresh unlock cracks the lock open";
    // open() has let only part of the unlock animation pass. After two more seconds the lock
    // object still exists but is hidden, and the mode button has taken its place.
    advance(2000);
    EXPECT_FALSE(screen->lockOf("enhance")->isVisible);
    EXPECT_TRUE(screen->modeButton("enhance")->isVisible);

    ui::common::BackButtonManager::getInstance().onBackKey();
    settle();
    EXPECT_NE(NavControllerV3::getInstance().getCurrentScreenName(), DeckScreen::path);
}

// The pairs are counted on the screen's scheduler, after the tick that changed the collection.
TEST_F(DeckScreenTest, TheFusionBadgeFollowsTheCollection) {
    const auto screen = open();
    ASSERT_TRUE(screen);
    ASSERT_TRUE(screen->fusionBadge()->getViewObject()->isVisible);
    // Both new collections keep c1 and c2, the cards the deck refers to, so only the number of
    // orcs changes between the two checks.
    ownCards({card("c1", "orc"), card("c2", "elf")});
    advance(100);
    EXPECT_FALSE(screen->fusionBadge()->getViewObject()->isVisible) << "a single orc makes no pair";
    ownCards({card("c1", "orc"), card("c2", "elf"), card("c3", "orc")});
    advance(100);
    EXPECT_TRUE(screen->fusionBadge()->getViewObject()->isVisible) << "two orcs make a pair";
}

TEST_F(DeckScreenTest, ALockedFeatureKeepsItsButtonBehindTheLock) {
    // Only cardslot1 stays unlocked; "enhance" and "evolve" are locked simply by being absent.
    user({{"unlockedFeatures", {{"cardslot1", true}}}});
    const auto screen = open();
    ASSERT_TRUE(screen);
    for (const char* mode : {"enhance", "evolve"}) {
        ASSERT_TRUE(screen->lockOf(mode)) << mode;
        EXPECT_TRUE(screen->lockOf(mode)->isVisible) << mode;
        EXPECT_FALSE(screen->modeButton(mode)->isVisible) << mode;
    }
}

// A tap on a lock, a mode's or a deck slot's, opens the popup naming the level that opens it; an
// open slot or mode tells nothing.
TEST_F(DeckScreenTest, ATapOnALockTellsTheLevelThatOpensIt) {
    const auto popup = [](const char* text) { return Value{{"title", "Please be patient"}, {"text", text}}; };
    // Messages exist for the three features tapped while locked. The two open cases have none, and
    // expect no popup at all.
    ASSERT_TRUE(server::MetadataManager::getInstance().setVersion(
        {{"version", 7},
         {"lockedFeatureMessages", {{"enhance", popup("Training at level 4")}, {"cardslot4", popup("Slot 4 at level 4")},
                                    {"cardslot5", popup("Slot 5 at level 6")}}}}));
    // Leaves out "enhance" and the fourth and fifth slots, so one locked mode and two locked slots
    // sit beside an open mode and an open slot.
    user({{"unlockedFeatures", {{"cardslot1", true}, {"cardslot2", true}, {"cardslot3", true}, {"evolve", true}}}});
    const auto screen = open();
    ASSERT_TRUE(screen && screen->panel());
    const auto slotView = [&](int slot) { return screen->panel()->getDeck()->getCardSlotComponent(slot)->getViewObject(); };
    const auto tapOn = [](const platform::display::ObjectPtr& object) {
        // A failed assertion inside the lambda leaves the lambda only; the loop goes on to its own
        // checks.
        ASSERT_TRUE(object);
        const auto box = object->contentBounds();
        auto& input = platform::input::Input::getInstance();
        // Lets any hold the input layer still reports run out first, so that each tap starts from
        // a free input, whatever the case before it did.
        platform::runtime::Runtime::getInstance().advance(input.holdRemainingMs());
        input.touch(1, TouchPhase::began, (box.xMin + box.xMax) / 2, (box.yMin + box.yMax) / 2);
        input.touch(1, TouchPhase::ended, (box.xMin + box.xMax) / 2, (box.yMin + box.yMax) / 2);
    };
    // A null "told" means that the tap must open nothing. The views are collected once, before the
    // first tap, and stay the same objects through all the cases.
    const struct {
        const char* what;
        platform::display::ObjectPtr lock;
        const char* told;
    } cases[] = {{"the fourth slot", slotView(4), "Slot 4 at level 4"},
                 {"the fifth slot", slotView(5), "Slot 5 at level 6"},
                 {"training", screen->lockOf("enhance"), "Training at level 4"},
                 {"an open slot", slotView(2), nullptr},
                 {"fusion, open", screen->modeButton("evolve"), nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        tapOn(c.lock);
        advance(400);
        auto shown = screen->lockedPopup();
        ASSERT_EQ(shown != nullptr, c.told != nullptr);
        if (!shown) continue;
        EXPECT_NE(shown->shownText().find(c.told), std::string::npos) << shown->shownText();
        // Drops the test's own reference before the popup closes, so that it does not keep the
        // popup alive for the check that follows.
        shown.reset();
        ui::common::BackButtonManager::getInstance().onBackKey();  // the popup answers it, as its OK
        advance(400);
        EXPECT_FALSE(screen->lockedPopup());
    }
}

TEST_F(DeckScreenTest, TheSliderListsEachModesCardsInOrder) {
    user({{"cardPieces", {{"orc", 2}}}});
    const auto screen = open();
    ASSERT_TRUE(screen);
    // The six cards outside the deck and the orc piece, as the collection sorts them.
    ui::screens::deck::ModeCards from{.deck = screen->panel()->getSelectedDeck()};
    const auto expected = ui::screens::deck::sliderCards("deckedit", from);
    // Eight cards less the two in the deck make six, and the two orc pieces share a single entry,
    // which makes seven.
    ASSERT_EQ(expected.size(), 7u);
    std::vector<std::string> ids;
    for (const auto& record : expected) ids.push_back(record->value("id", std::string("piece")));
    EXPECT_EQ(sliderIds(*screen), ids);
    for (int i = 1; i <= 7; ++i) {
        const auto shown = screen->slider()->getCard(i);
        // Pieces have no cid to build a widget id from.
        if (shown->getDragNDropType() == "cardpiece") continue;
        EXPECT_EQ(shown->getViewObject()->getWidgetId("tutorialId"), "slider_card_" + shown->getCardData()->at("cid").get<std::string>());
    }

    const auto evolve = ui::screens::deck::sliderCards("evolve", {});
    for (const auto& record : evolve) EXPECT_EQ(record->at("card_template_id"), "orc") << "only fusable cards, no pieces";
    // All four orcs count, c1 included although it is in the deck: the default argument passes no
    // deck to leave out.
    EXPECT_EQ(evolve.size(), 4u);
    // The eight owned cards passed as remaining, plus the one entry for the orc pieces.
    EXPECT_EQ(ui::screens::deck::sliderCards("enhance", {.remaining = cards().getAllUserCards()}).size(), 9u);
}

TEST_F(DeckScreenTest, AModeSwitchSwallowsTouchesUntilTheNewPanelShowsAndRefillsOnce) {
    const auto screen = open();
    ASSERT_TRUE(screen);
    // The button's position is taken before the switch starts, while the button is still laid out
    // in its place.
    const auto training = screen->modeButton("enhance")->localToContent({0, 0});
    auto& input = platform::input::Input::getInstance();
    input.touch(1, TouchPhase::began, training.x, training.y);
    input.touch(1, TouchPhase::ended, training.x, training.y);
    EXPECT_EQ(screen->getMode(), "enhance") << "the mode changes at once";
    // The catcher is up in the same tick as the tap, with no advance in between; that is what
    // makes the second tap below miss its button.
    EXPECT_TRUE(screen->clickCatcher()->isActive());
    // A press on another mode while the old panel fades is swallowed.
    const auto evolve = screen->modeButton("evolve")->localToContent({0, 0});
    input.touch(1, TouchPhase::began, evolve.x, evolve.y);
    input.touch(1, TouchPhase::ended, evolve.x, evolve.y);
    EXPECT_EQ(screen->getMode(), "enhance");
    // And a switch back before the fade ends aborts the first refill.
    screen->switchMode("evolve");
    // No time has passed since the first switch, so one pair of fades covers both.
    advance(2 * ui::controls::CtrlModePanel::fadeMs + 50);
    EXPECT_FALSE(screen->clickCatcher()->isActive());
    advance(1000);
    // Four orcs are the fusion list. A training refill that had survived would have put elves in
    // the slider too.
    EXPECT_EQ(screen->slider()->getNumberOfCards(), 4u) << "only the fusion list was built";
    screen->switchMode("evolve");
    EXPECT_FALSE(screen->clickCatcher()->isActive()) << "the current mode changes nothing";
}

TEST_F(DeckScreenTest, TheTutorialGettersAnswerInTheirModeAndATrainingStopsTheSlidersDrags) {
    const auto screen = open();
    ASSERT_TRUE(screen);
    // Calls the getters through the screen's method table by name, with a null argument. Null in
    // return means "not in this mode", which is why the empty stack has to answer 0 and not null.
    const auto ask = [&screen](const char* getter) { return screen->methods.at(getter)(Value()); };
    EXPECT_EQ(ask("getSubContext"), "deckedit");
    EXPECT_TRUE(ask("getMaxManaOnSacrificeStack").is_null());
    screen->switchMode("enhance");
    EXPECT_EQ(ask("getSubContext"), "enhance");
    EXPECT_EQ(ask("getMaxManaOnSacrificeStack"), 0) << "an empty stack";
    EXPECT_TRUE(ask("getEvolveSlotLeft").is_null());

    // Emitting the panel's events by hand tests the screen's reaction without running a training.
    screen->enhancePanel()->emit("enhancedStarted", {{"name", "enhancedStarted"}});
    EXPECT_FALSE(screen->slider()->isDragAndDropEnabled());
    screen->enhancePanel()->emit("enhancedFinished", {{"name", "enhancedFinished"}});
    EXPECT_TRUE(screen->slider()->isDragAndDropEnabled());

    // The local shared pointer keeps the screen object alive after the pop, so its getters can
    // still be asked.
    NavControllerV3::getInstance().popScreen();
    settle();
    EXPECT_TRUE(ask("getSubContext").is_null()) << "none once left";
}

TEST_F(DeckScreenTest, ASliderCardDraggedIntoAnEmptySlotJoinsTheDeck) {
    const auto screen = open();
    ASSERT_TRUE(screen);
    // Outlasts the deck's slide and leaves the slider time to come to rest, since the drag aims at
    // positions read just once.
    advance(ui::controls::CtrlDeckedit::slideMs + 3000);
    const auto deck = screen->panel()->getDeck();
    const auto given = screen->slider()->getCard(*screen->slider()->getFrontIndex());
    const auto slot = deck->getCardSlotComponent(3)->getCardSize();
    drag(frontCard(*screen), {slot.x, slot.y});
    // Compares the card component itself: the one from the slider moves into the slot. The next
    // check makes sure that the stored deck changed along with the view.
    EXPECT_EQ(deck->getCard(3), given);
    EXPECT_EQ(cards().getDeck(1)->getCardId(3), given->getCardData()->at("id"));
    EXPECT_EQ(screen->slider()->getNumberOfCards(), 5u);
}

TEST_F(DeckScreenTest, ASliderCardDraggedIntoAPanelSlotStaysThereThroughTheRefills) {
    // The fusion slot's first card makes the slider list its partners; a change of the collection
    // refills the training list. Neither refill takes the card out of its slot.
    struct Case {
        const char* mode;
        bool collectionChanged;
    };
    // Fusion needs no outside change, as filling its first slot already triggers a refill;
    // training gets one from userCardsUpdated().
    for (const Case& c : {Case{"evolve", false}, Case{"enhance", true}}) {
        SCOPED_TRACE(c.mode);
        const auto screen = open();
        ASSERT_TRUE(screen);
        screen->switchMode(c.mode);
        advance(2 * ui::controls::CtrlModePanel::fadeMs + 1000);
        const bool fusion = std::string(c.mode) == "evolve";
        const auto& slot = fusion ? screen->evolvePanel()->getSlot(1) : screen->enhancePanel()->getSlot();
        const auto given = screen->slider()->getCard(*screen->slider()->getFrontIndex());
        const auto place = slot->getCardSize();
        drag(frontCard(*screen), {place.x, place.y});
        // Without this the later checks could not tell a card that a refill took away from one
        // that never landed.
        ASSERT_EQ(slot->getCard(), given);
        if (c.collectionChanged) cards().userCardsUpdated();
        advance(2000);
        EXPECT_EQ(slot->getCard(), given);
        const auto view = given->getViewObject();
        EXPECT_TRUE(view->parent() && view->isVisible) << "the card is still shown in its slot";
        EXPECT_GT(screen->slider()->getNumberOfCards(), 0u) << "the slider was filled again";
        NavControllerV3::getInstance().popScreen();
        settle();
    }
}

TEST_F(DeckScreenTest, ARefusedDropShowsTheSlotsWarning) {
    user({{"maxMana", 5}});  // the deck's two cards take it all
    const auto screen = open();
    ASSERT_TRUE(screen);
    advance(ui::controls::CtrlDeckedit::slideMs + 3000);
    const auto slot = screen->panel()->getDeck()->getCardSlotComponent(3)->getCardSize();
    drag(frontCard(*screen), {slot.x, slot.y});
    // All six cards outside the deck are back in the slider, so the refusal lost none of them.
    EXPECT_EQ(screen->slider()->getNumberOfCards(), 6u) << "the card came back";
    EXPECT_EQ(ui::common::ScreenBoard::getInstance().getTopScreenName(), "ui.screens.overlays.warning_popup");
}

TEST_F(DeckScreenTest, ADraggedPieceOffersItsAssemblyByItsPrice) {
    // The orc's last two pieces cost 30 gems.
    struct Case {
        const char* name;
        double gems;
        bool viewer;
    };
    // Against a price of 30, a balance of 100 leads to the viewer and leaves 70, while 0 leads to
    // the gems popup and then the shop.
    for (const Case& c : {Case{"enough gems", 100, true}, Case{"too few gems", 0, false}}) {
        SCOPED_TRACE(c.name);
        user({{"gems", c.gems}, {"cardPieces", {{"orc", 3}}}});
        const auto screen = open();
        ASSERT_TRUE(screen);
        std::shared_ptr<ui::components::CompCardV3> piece;
        for (int i = 1; i <= static_cast<int>(screen->slider()->getNumberOfCards()); ++i)
            if (screen->slider()->getCard(i)->getDragNDropType() == "cardpiece") piece = screen->slider()->getCard(i);
        ASSERT_TRUE(piece);
        // Whatever the player let it go on, a piece's drag ends refused.
        auto& back = ui::common::BackButtonManager::getInstance();
        // Counted before the popup opens, as the base for the check on what is left once the
        // viewer has grown.
        const std::size_t handlers = back.size();
        piece->dragEnded(false);
        ASSERT_TRUE(screen->piecePopup());
        press(screen->piecePopup()->frame()->okButton());
        EXPECT_FALSE(screen->piecePopup());
        EXPECT_EQ(screen->viewer() != nullptr, c.viewer);
        // Exactly one of the two may appear. The assertion also guards the use of gemsPopup()
        // below.
        ASSERT_EQ(screen->gemsPopup() != nullptr, !c.viewer);
        if (c.viewer) {
            // While the viewer grows the back key does nothing and the assembly waits for it.
            const auto viewer = screen->viewer();
            back.onBackKey();
            EXPECT_EQ(screen->viewer(), viewer);
            EXPECT_EQ(game::UserManager::getInstance().getGems(), c.gems);
            advance(ui::components::CompCardfullscreenV3::growMs + 20);
            EXPECT_EQ(game::UserManager::getInstance().getGems(), c.gems - 30) << "assembled once grown";
            EXPECT_EQ(back.size(), handlers + 1) << "the no-op is popped, the open viewer's own handler stays";
            advance(5000);
            continue;
        }
        press(screen->gemsPopup()->frame()->okButton());
        EXPECT_FALSE(screen->gemsPopup());
        EXPECT_EQ(ui::common::ScreenBoard::getInstance().getTopScreenName(), DeckScreen::premiumShop);
    }
}

TEST_F(DeckScreenTest, APanelShortOfCoinsPaysAllCoinsPlusTheGemsOrOffersTheShop) {
    const auto screen = open();
    ASSERT_TRUE(screen);
    // Stays empty unless the panel's callback runs, so it tells "not paid" apart from any amount.
    std::optional<std::pair<double, double>> paid;
    const auto shortOf = [&](double gemsNeeded) {
        screen->enhancePanel()->notEnoughCoins({{"coinsNeeded", 70}, {"gemsNeeded", gemsNeeded}},
                                               [&paid](double coins, double gems) { paid = {coins, gems}; });
        ASSERT_TRUE(screen->coinsPopup());
        press(screen->coinsPopup()->frame()->okButton());
        EXPECT_FALSE(screen->coinsPopup());
    };
    // The fixture's user has 50 coins and 5 gems: 3 gems can be paid, so the callback gets (50,
    // 3). Asking for 6 below goes over the balance.
    shortOf(3);
    ASSERT_TRUE(paid);
    EXPECT_EQ(*paid, std::make_pair(50.0, 3.0)) << "the coins read when the popup opened";
    // Clears the first payment, which would otherwise pass for a second one.
    paid.reset();
    shortOf(6);
    EXPECT_FALSE(paid) << "five gems do not pay six";
    EXPECT_TRUE(screen->gemsPopup());
}

}  // namespace
