/*
 * Tests a deck of five card slots: what its slots and its frame accept, how drops and swaps are
 * reported, when a touch lifts a card, and how snaps, unlocking, widget ids and a shared alpha
 * behave. The fixture enters the drag manager, and makeDeck() builds an entered deck whose change
 * and mana events are collected as strings in the order they arrive. Acceptance is asked of the
 * drop containers directly, while the swap and tap tests send touches through Input, so there the
 * slots' positions matter.
 */
#include "ui/components/comp_carddeck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/widgetmanager.h"
#include "pellux-ui-lib/widgets/uievents.h"
#include "platform/input/input.h"
#include "platform/runtime/runtime.h"
#include "support/audio.h"
#include "support/numbered.h"
#include "ui/components/card_widget_fixture.h"
#include "ui/components/comp_cardstackslot.h"
#include "ui/effects/fx_cardglow.h"

namespace {

using card_widget_tests::CardWidgetTest;
using ui::components::CompCarddeck;
using ui::components::CompCardslot;
using ui::components::CompCardV3;
using Strings = std::vector<std::string>;

class CardDeckTest : public CardWidgetTest {
protected:
    void SetUp() override {
        CardWidgetTest::SetUp();
        manager = ui::common::DragNDrop::getInstance();
        manager->enter();
    }

    // The flags count from 0 and the slots from 1, so flag 3 locks slot 4. A second call in one
    // test replaces the deck but keeps the collected events, so a caller that compares them per
    // deck has to clear them.
    std::shared_ptr<CompCarddeck> makeDeck(CompCarddeck::Flags locked = {}) {
        deck = CompCarddeck::create({.parent = stage(), .layout = "default.center", .cardDeck = true, .lockedCardSlots = locked});
        deck->enter();
        listener.setHandler("deckChangedHandler", [this](qvlib::EventDispatcher&, const Value& data) {
            events.push_back("deckChanged " + data["position"].dump());
        });
        listener.subscribeTo(*deck, "deckChanged");
        // Mana overflow comes from the slot that refuses a card, not from the deck, so each of the
        // five is listened to.
        for (int i = 1; i <= 5; ++i) {
            listener.setHandler("manaOverflowHandler", [this](qvlib::EventDispatcher&, const Value&) { events.push_back("manaOverflow"); });
            listener.subscribeTo(*deck->getCardSlotComponent(i), "manaOverflow");
        }
        return deck;
    }

    // A card of the given mana in the template's group, whose deck limit is `maxCount` when given.
    std::shared_ptr<CompCardV3> card(double mana, const std::string& templateId = "orc", Value maxCount = Value()) {
        // The limit's group holds just the card's own template, so orcs count against orcs only.
        // Without maxCount the key is left out, which means no limit.
        Value limits = {{"cards", Value::array({templateId})}};
        if (!maxCount.is_null()) limits["maxCount"] = maxCount;
        const auto made = widget();
        // Every card gets a new id, so the equal-card cases depend on the template and never on a
        // repeated card.
        made->update(record({{"id", support::numbered("c", ++cardCount)},
                             {"manaCost", mana},
                             {"card_template_id", templateId},
                             {"deckLimits", limits}}));
        return made;
    }

    // Fills slots 1 to 3 with cards costing 4, 3 and 2 under a maximum of 10.
    void fillThree(Value maxCount = Value()) {
        // The costs add up to 9, which leaves 1 mana free: a card of 1 fits slot 4 and a card of 2
        // doesn't. Replacing the elf in slot 3 gives back its 2, so a card of 3 fits there and a
        // card of 4 doesn't. Slots 1 and 2 hold the two orcs that the equal-card cases count.
        deck->enableManaMaximum(10);
        deck->update({.cards = CompCarddeck::Cards{{1, card(4, "orc", maxCount)}, {2, card(3, "orc", maxCount)},
                                                   {3, card(2, "elf")}}});
    }

    static bool glowsRed(const std::shared_ptr<CompCardV3>& card) {
        // A stopped glow stays on the card as a hidden decoration, so finding it isn't enough; it
        // has to pulse.
        const auto glow = card->getDecorationAs<ui::effects::FxCardGlow>("glowRed");
        return glow && glow->isPulsing();
    }

    ui::common::DragNDropPtr manager;
    std::shared_ptr<CompCarddeck> deck;
    qvlib::EventListener listener;
    Strings events;
    int cardCount = 0;
};

TEST_F(CardDeckTest, SlotsAcceptUnderMoneyLocksAndTheEqualCardLimit) {
    ui::common::DropContainer row;  // a source that is no slot
    struct Case {
        const char* name;
        int slot;
        double mana;
        std::string templateId;
        Value maxCount;        // the item's and the filled orcs' limit
        bool fromSlot;         // moved from slot 5 of the same deck
        bool piece;
        bool accepts;
        std::string message;   // start of the refusal text
        bool red;
        Strings events;
    };
    // Only the mana refusals emit manaOverflow; the equal-card limit glows red without an event,
    // and a card piece is refused without text or glow. With a limit of 2, a third orc fails in
    // slot 4 but passes in slot 1, where it replaces one of the two. The move of a 9-mana orc
    // passes although just 1 mana was free, because its cost and its template are already counted
    // in the deck.
    const Case cases[] = {
        {"cheap card into an empty slot", 4, 1, "elf", Value(), false, false, true, "", false, {}},
        {"one over the free budget", 4, 2, "elf", Value(), false, false, false, "Your maximum Mana is too low", true, {"manaOverflow"}},
        {"the replaced card makes up the difference", 3, 3, "elf", Value(), false, false, true, "", false, {}},
        {"one over with the replaced card", 3, 4, "elf", Value(), false, false, false, "Your maximum Mana", true, {"manaOverflow"}},
        {"a card piece", 4, 0, "elf", Value(), false, true, false, "", false, {}},
        {"a third equal card", 4, 1, "orc", 2, false, false, false, "You're not allowed to use more than 2 of", true, {}},
        {"an equal card under a higher limit", 4, 1, "orc", 3, false, false, true, "", false, {}},
        {"an equal card replacing one of the group", 1, 1, "orc", 2, false, false, true, "", false, {}},
        {"a move between slots skips the limit and mana", 4, 9, "orc", 2, true, false, true, "", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        makeDeck();
        fillThree(c.maxCount);
        events.clear();
        const auto item = card(c.mana, c.templateId, c.maxCount);
        // Setting a card directly asks no limit, so the 9-mana orc goes into slot 5 although the
        // budget wouldn't allow it.
        if (c.fromSlot) deck->setCard(5, item);
        auto dragItem = item->asDragItem();
        // The type is a function held by the drag item, so it can be swapped for one that reports
        // a card piece.
        if (c.piece) dragItem->getDragNDropType = [] { return std::string("cardpiece"); };
        // The source decides how the drop is judged: a slot of this deck makes it a move, a plain
        // container makes it a new card.
        const auto& source = c.fromSlot ? *deck->getCardSlotComponent(5)->asDropContainer() : row;
        const auto answer = deck->getCardSlotComponent(c.slot)->asDropContainer()->acceptsDropable(dragItem, source);
        EXPECT_EQ(answer.accepts, c.accepts);
        EXPECT_EQ(answer.reason.is_null(), c.message.empty());
        if (!c.message.empty()) {
            // Searching backwards from position 0 can match only there, so this tests how the text
            // begins and leaves its end open.
            EXPECT_EQ(answer.reason["text"].get<std::string>().rfind(c.message, 0), 0u) << answer.reason;
        }
        EXPECT_EQ(glowsRed(item), c.red);
        EXPECT_EQ(events, c.events);
        // The next case builds a deck in the same place, so this one leaves the stage first.
        deck->getViewObject()->removeSelf();
    }
}

TEST_F(CardDeckTest, LockedSlotsRefuseSilentlyStayUnregisteredAndCountAsEmpty) {
    // The last two flags lock slots 4 and 5 and leave three to fill.
    makeDeck({false, false, false, true, true});
    ui::common::DropContainer row;
    const auto item = card(1)->asDragItem();
    EXPECT_FALSE(deck->getCardSlotComponent(4)->asDropContainer()->acceptsDropable(item, row).accepts);
    // Switching drag and drop on for the whole deck must not open a locked slot.
    deck->update({.nodnd = false});
    EXPECT_TRUE(deck->isCardSlotLocked(4));
    // The tutorial finds every slot, locked or not, by its tutorial id.
    EXPECT_EQ(game::WidgetManager::getInstance().getWidgetById("deck_slot4", "tutorialId"),
              deck->getCardSlotComponent(4)->getViewObject());
    // The frame takes nothing while a slot is locked.
    EXPECT_FALSE(deck->asDropContainer()->acceptsDropable(item, row).accepts);

    deck->update({.cards = CompCarddeck::Cards{{1, card(1)}, {2, card(1)}}});
    EXPECT_TRUE(events.empty()) << "filling the deck emits nothing";
    // This third card fills the last unlocked slot, yet the ordinary placing sound plays; the
    // frame test below shows the other sound, heard once all five slots hold a card.
    deck->getCardSlotComponent(3)->asDropContainer()->onDropedItem(item);
    EXPECT_EQ(support::playedEffects(), (Strings{"ui_decksetup_card_place"}))
        << "the locked slots count as empty, so the deck is never finished";
}

// Switching drag and drop off or locking a slot sets its picture again: the held card stays in
// front of it (a boss fight switches the player's deck off with the cards in it).
TEST_F(CardDeckTest, ASlotsPictureStaysBehindItsCardWhenTheSlotChanges) {
    makeDeck();
    const auto held = card(1);
    deck->setCard(1, held);
    const auto slot = deck->getCardSlotComponent(1);
    // A smaller position among the children means further back. An object that isn't a child gets
    // the position past the end, so a missing picture fails the comparison below.
    const auto indexOf = [&slot](const platform::display::ObjectPtr& object) {
        const auto& children = slot->getViewObject()->children();
        return std::find(children.begin(), children.end(), object) - children.begin();
    };
    for (const auto& change : {CompCardslot::Update{.nodnd = true}, CompCardslot::Update{.slotLocked = true}}) {
        slot->update(change);
        // Looked up again after each change, since the update may have put another object in its
        // place.
        const auto picture = slot->getViewObject()->renderer.get("img");
        ASSERT_TRUE(picture);
        EXPECT_LT(indexOf(picture), indexOf(held->getViewObject()));
    }
}

TEST_F(CardDeckTest, FrameDropsFillTheLowestEmptySlotAndReportTheChange) {
    makeDeck();
    deck->enableManaMaximum(10);
    // Slot 2 is the only gap, so the drop on the frame has to find it between filled slots and not
    // append at the end.
    deck->update({.cards = CompCarddeck::Cards{{1, card(1)}, {3, card(1)}, {4, card(1)}, {5, card(1)}}});
    Strings fired;
    // Each event is kept as its type and event id in one string, with nothing after the space when
    // the id is absent.
    const auto uiListener = pellux::widgets::UiEvents::makeListener([&](const pellux::widgets::UiEvent& event) {
        fired.push_back(event.type + " " + event.sourceRecord.value("eventid", ""));
    });
    pellux::widgets::UiEvents::getInstance().addListener(uiListener);
    ui::common::DropContainer row;
    const auto item = card(2);
    ASSERT_TRUE(deck->asDropContainer()->acceptsDropable(item->asDragItem(), row).accepts);
    EXPECT_EQ(deck->asDropContainer()->onDropedItem(item->asDragItem()), nullptr);
    EXPECT_EQ(deck->getCard(2), item);
    EXPECT_EQ(fired, (Strings{"player deck_changed"}));
    EXPECT_EQ(events, (Strings{"deckChanged 2"}));
    // The fifth card completes the deck, which has a sound of its own in place of the ordinary
    // placing sound.
    EXPECT_EQ(support::playedEffects(), (Strings{"ui_decksetup_card_place_deckfinished"}));
    EXPECT_EQ(deck->getDeckMana(), 6);
    // Four cards of 1 and one of 2 make 6, so 10 - 6 = 4 is left. The slot holds this free amount
    // without the cost of its own card; that is added only when a drop would replace the card.
    EXPECT_EQ(deck->getCardSlotComponent(1)->getManaMaximum(), 4);
    // A full deck's frame takes nothing more; its own slot's cards are refused there too.
    EXPECT_FALSE(deck->asDropContainer()->acceptsDropable(card(1)->asDragItem(), row).accepts);
}

TEST_F(CardDeckTest, ASwapByTouchEmitsTwoChangesTargetFirst) {
    makeDeck();
    const auto first = card(1);
    const auto second = card(2);
    deck->update({.cards = CompCarddeck::Cards{{1, first}, {2, second}}});
    // The x and y of a slot's card area serve as the touch points, so the fingers land on the
    // cards.
    const auto from = deck->getCardSlotComponent(1)->getCardSize();
    const auto to = deck->getCardSlotComponent(2)->getCardSize();
    auto& input = platform::input::Input::getInstance();
    input.touch(1, platform::display::TouchPhase::began, from.x, from.y);
    // Ten points are beyond the lifting distance of 8, so the drag starts with this move and no
    // time has to pass.
    input.touch(1, platform::display::TouchPhase::moved, from.x + 10, from.y);
    ASSERT_TRUE(manager->isDragNDropActive());
    EXPECT_EQ(support::playedEffects(), (Strings{"ui_decksetup_card_take"}));
    input.touch(1, platform::display::TouchPhase::moved, to.x, to.y);
    input.touch(1, platform::display::TouchPhase::ended, to.x, to.y);
    // The drop changes slot 2 first, and the card it displaces then goes to slot 1, so a listener
    // hears the target before the source.
    EXPECT_EQ(events, (Strings{"deckChanged 2", "deckChanged 1"}));
    EXPECT_EQ(deck->getCard(1), second);
    EXPECT_EQ(deck->getCard(2), first);
    // The 50 ms on top make sure that the snap is over; after it the card lies at x 0 of its new
    // slot in the resting scale.
    advance(CompCardslot::snapMs + 50);
    EXPECT_DOUBLE_EQ(first->getViewObject()->xScale, CompCardslot::restScale);
    EXPECT_DOUBLE_EQ(first->getViewObject()->x, 0);
}

TEST_F(CardDeckTest, ATapReachesTheCardAndAMoveLiftsWhileAStillHoldDoesNot) {
    makeDeck();
    const auto held = card(1);
    deck->update({.cards = CompCarddeck::Cards{{1, held}}});
    int clicks = 0;
    listener.setHandler("cardClickedHandler", [&](qvlib::EventDispatcher&, const Value&) { ++clicks; });
    listener.subscribeTo(*held, "cardClicked");
    const auto at = deck->getCardSlotComponent(1)->getCardSize();
    auto& input = platform::input::Input::getInstance();
    input.touch(1, platform::display::TouchPhase::began, at.x, at.y);
    // With 100 ms and no movement the touch stays under the card's tap limits, so the slot lets
    // the card have it.
    advance(100);
    input.touch(1, platform::display::TouchPhase::ended, at.x, at.y);
    // Waits beyond the hold time, so a lift still pending from the finished tap would show up
    // here.
    advance(200);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(manager->isDragNDropActive()) << "a finished tap lifts nothing later";

    input.touch(1, platform::display::TouchPhase::began, at.x, at.y);
    advance(ui::components::CardLift::liftMs + 1);
    EXPECT_FALSE(manager->isDragNDropActive()) << "a still finger lifts nothing";
    // One point is far below the lifting distance; it is enough only because the hold time has
    // already passed.
    input.touch(1, platform::display::TouchPhase::moved, at.x + 1, at.y);
    EXPECT_TRUE(manager->isDragNDropActive()) << "any move after the hold time lifts";
    input.touch(1, platform::display::TouchPhase::ended, at.x + 1, at.y);
    EXPECT_EQ(clicks, 1);
    // The slot is both target and source of this drop, so it reports its change twice. The click
    // count stays at 1, as a lifted card isn't tapped.
    EXPECT_EQ(events, Strings({"deckChanged 1", "deckChanged 1"})) << "dropped back onto its own slot";
    advance(CompCardslot::snapMs + 50);
    EXPECT_EQ(deck->getCard(1), held);
    EXPECT_DOUBLE_EQ(held->getViewObject()->xScale, CompCardslot::restScale);
}

// Either limit is enough by itself: 8 points lift at 0 ms, and half a point lifts from 150 ms on,
// while 7.9 points at 149 ms reach neither. The same numbers bound a tap on the card, where they
// are the first values refused.
TEST(CardslotLiftTest, AMoveLiftsByDistanceOrByTime) {
    struct Case {
        double distance, ms;
        bool lifts;
    };
    for (const Case& c : {Case{8, 0, true}, Case{7.9, 149, false}, Case{0.5, 150, true}, Case{0, 0, false}})
        EXPECT_EQ(ui::components::CardLift::liftsAt(c.distance, c.ms), c.lifts) << c.distance << " " << c.ms;
}

TEST_F(CardDeckTest, OneSlotsExitStopsOnlyItsOwnSnaps) {
    makeDeck();
    const auto first = card(1);
    const auto second = card(1);
    deck->update({.cards = CompCarddeck::Cards{{1, first}, {2, second}}});
    // Moves both cards off their resting scale, so the snaps have a way to go and a stopped one
    // can be told from a finished one.
    for (const auto& held : {first, second}) held->getViewObject()->xScale = 1;
    deck->getCardSlotComponent(1)->snapCardToPosition();
    deck->getCardSlotComponent(2)->snapCardToPosition();
    advance(CompCardslot::snapMs / 2);
    deck->getCardSlotComponent(1)->exit();
    // The value itself doesn't matter, only that it no longer changes, while the snap of slot 2
    // runs on to the resting scale.
    const double stopped = first->getViewObject()->xScale;
    advance(CompCardslot::snapMs + 50);
    EXPECT_DOUBLE_EQ(first->getViewObject()->xScale, stopped);
    EXPECT_DOUBLE_EQ(second->getViewObject()->xScale, CompCardslot::restScale);
}

TEST_F(CardDeckTest, AnUnlockCracksTheLockedPictureBeforeItsSound) {
    CompCarddeck::Flags unlock{};
    // Flag 3 stands for slot 4, as the flags count from 0.
    unlock[3] = true;
    // Created directly because makeDeck() takes only locks. The deck isn't entered, so the
    // animation has to start with its creation.
    deck = CompCarddeck::create({.parent = stage(), .layout = "default.center", .cardDeck = true, .showUnlockAnimation = unlock});
    ASSERT_TRUE(deck);
    // Counts just the unlock sound, so other effects don't disturb the result.
    const auto unlockSounds = [] {
        const auto effects = support::playedEffects();
        return std::count(effects.begin(), effects.end(), "ui_unlock_slot");
    };
    advance(500);
    EXPECT_EQ(unlockSounds(), 0) << "the crack still shakes";
    // One second after creation the sound must have played exactly once.
    advance(500);
    EXPECT_EQ(unlockSounds(), 1);
}

}  // namespace

namespace {

// The help and tutorial ids given to the deck, a slot and the sacrifice stack find their widgets.
TEST_F(CardDeckTest, TheDeckSlotAndStackCarryTheirHelpAndTutorialIds) {
    auto& widgets = game::WidgetManager::getInstance();
    const auto made = CompCarddeck::create({.parent = stage(), .layout = "default.center", .helpId = "deck_help", .tutorialId = "deck_tutorial"});
    const auto slot = CompCardslot::create({.parent = stage(), .layout = "default.center", .helpId = "deck_enhanceslot"});
    const auto stack = ui::components::CompCardstackslot::create(
        {.parent = stage(), .layout = "default.center", .helpId = "deck_sacrificeslot", .tutorialId = "deck_sacrificeslot"});
    ASSERT_TRUE(made && slot && stack);
    // The id deck_sacrificeslot is given as help id and as tutorial id, so each case names its
    // kind too: a widget is found by both together.
    const struct {
        const char* id;
        const char* kind;
        platform::display::ObjectPtr view;
    } cases[] = {
        {"deck_help", game::WidgetManager::helpKind, made->getViewObject()},
        {"deck_tutorial", game::WidgetManager::tutorialKind, made->getViewObject()},
        {"deck_enhanceslot", game::WidgetManager::helpKind, slot->getViewObject()},
        {"deck_sacrificeslot", game::WidgetManager::helpKind, stack->getViewObject()},
        {"deck_sacrificeslot", game::WidgetManager::tutorialKind, stack->getViewObject()},
    };
    for (const auto& c : cases) EXPECT_EQ(widgets.getWidgetById(c.id, c.kind), c.view) << c.id << " " << c.kind;
}

TEST_F(CardDeckTest, HeldCardsFollowTheAlphaSourceWhileEntered) {
    makeDeck();
    const auto held = card(1);
    deck->update({.cards = CompCarddeck::Cards{{2, held}}});
    // The card follows the source only while it is entered itself, so the test enters it and later
    // leaves it by hand.
    held->enter();
    // The source is never put on the stage; only its alpha is used.
    const auto source = platform::display::Group::create();
    source->alpha = 0.4;
    deck->setAlphaHelper(source);
    const auto view = held->getViewObject();
    // No time has passed yet, so setting the source applies its alpha at once. Later changes come
    // through as the clock advances, here by 20 ms.
    EXPECT_DOUBLE_EQ(view->alpha, 0.4);
    source->alpha = 0;
    platform::runtime::Runtime::getInstance().advance(20);
    EXPECT_DOUBLE_EQ(view->alpha, 0);
    held->exit();
    source->alpha = 1;
    platform::runtime::Runtime::getInstance().advance(20);
    // After exit() the card keeps the last alpha it took over, 0, although the source is back at
    // 1.
    EXPECT_DOUBLE_EQ(view->alpha, 0);
}

}  // namespace
