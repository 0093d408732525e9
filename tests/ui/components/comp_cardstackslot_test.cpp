/*
 * Exercises a stack slot that holds up to nine cards, driving it in two ways: directly through its
 * drop container, and through simulated touches that the drag manager turns into lifts. SetUp
 * enters the manager and the stack and subscribes a listener, so `changes` counts the stack's
 * change events; tests reset it before the part they measure. Cards are numbered in creation
 * order, which lets expectations name them as c1, c2 and so on. Tests step the clock with
 * advance(), so a snap counts as finished once they have gone past snapMs.
 */
#include "ui/components/comp_cardstackslot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/input.h"
#include "support/audio.h"
#include "support/numbered.h"
#include "ui/components/card_widget_fixture.h"

namespace {

using card_widget_tests::CardWidgetTest;
using platform::display::TouchPhase;
using ui::components::CompCardstackslot;
using ui::components::CompCardV3;
using Strings = std::vector<std::string>;

class CardStackTest : public CardWidgetTest {
protected:
    void SetUp() override {
        CardWidgetTest::SetUp();
        manager = ui::common::DragNDrop::getInstance();
        manager->enter();
        stack = CompCardstackslot::create({.parent = stage(), .layout = "enhanceCtrl.stackSlot"});
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use
        // `stack` without checking it for null.
        ASSERT_TRUE(stack);
        stack->enter();
        listener.setHandler("cardStackChangedHandler", [this](qvlib::EventDispatcher&, const Value&) { ++changes; });
        listener.subscribeTo(*stack, "cardStackChanged");
    }

    // The number runs on through the whole test, whichever stack a card ends up in: after drop(2)
    // the next card is c3.
    std::shared_ptr<CompCardV3> card() {
        const auto made = widget();
        made->update(record({{"id", support::numbered("c", ++cardCount)}}));
        return made;
    }
    // Drops `count` new cards onto the stack as the manager would.
    std::vector<std::shared_ptr<CompCardV3>> drop(int count) {
        // Returned bottom first, the order in which getAllCardsOfStack lists them. acceptsDropable
        // is not asked on this path, so the nine-card limit has to be tested separately.
        std::vector<std::shared_ptr<CompCardV3>> cards;
        for (int i = 0; i < count; ++i) {
            cards.push_back(card());
            stack->asDropContainer()->onDropedItem(cards.back()->asDragItem());
        }
        return cards;
    }
    // Whether each card of the stack answers taps, bottom first.
    Strings tappable() const {
        // A trailing "*" marks a card that emits click events, so one comparison covers both the
        // order and the tappable card: "c1", "c2*" means c2 lies on top and alone answers.
        Strings out;
        for (const auto& held : stack->getAllCardsOfStack())
            out.push_back(held->getCardData()->at("id").get<std::string>() + (held->getEmitClickEvent() ? "*" : ""));
        return out;
    }
    // Positions count from 1 at the bottom, so callers holding a zero-based index pass i + 1.
    static void expectAtRest(const std::shared_ptr<CompCardV3>& held, std::size_t position) {
        const auto view = held->getViewObject();
        const auto place = CompCardstackslot::restPlace(position);
        EXPECT_DOUBLE_EQ(view->x, place.x);
        EXPECT_DOUBLE_EQ(view->y, place.y);
        EXPECT_DOUBLE_EQ(view->xScale, CompCardstackslot::restScale);
        EXPECT_DOUBLE_EQ(view->rotation, 0);
    }
    // A removed card may have lost its view or just the view's parent; either counts as off
    // display.
    static bool onDisplay(const std::shared_ptr<CompCardV3>& held) {
        const auto view = held->getViewObject();
        return view && view->parent();
    }
    // A press on the stack's centre.
    platform::display::Point centre() const {
        const auto bounds = stack->getViewObject()->contentBounds();
        return {(bounds.xMin + bounds.xMax) / 2, (bounds.yMin + bounds.yMax) / 2};
    }

    ui::common::DragNDropPtr manager;
    std::shared_ptr<CompCardstackslot> stack;
    qvlib::EventListener listener;
    int changes = 0;
    int cardCount = 0;
};

TEST_F(CardStackTest, AcceptsCardsUpToNineAndExplainsOnlyTheFullStack) {
    struct Case {
        const char* name;
        int held;
        std::string type;
        bool accepts;
        bool message;
    };
    const Case cases[] = {
        {"an empty stack takes a card", 0, "card", true, false},
        {"the ninth card still fits", 8, "card", true, false},
        {"a tenth card is refused with the reason", 9, "card", false, true},
        {"a card piece is refused silently", 0, "cardpiece", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one stack. Without this, the row that wants 9 cards would start on top of
        // the 8 from the row before.
        stack->cleanupStack();
        drop(c.held);
        auto item = card()->asDragItem();
        // Overriding the type function lets an ordinary card pose as another kind of item, so the
        // type is the one thing that differs between the rows.
        item->getDragNDropType = [type = c.type] { return type; };
        const auto answer = stack->asDropContainer()->acceptsDropable(item, *stack->asDropContainer());
        EXPECT_EQ(answer.accepts, c.accepts);
        // A refusal and its explanation are separate: the tenth card gets accepts = false with a
        // reason, the card piece gets accepts = false with a null one.
        EXPECT_EQ(answer.reason.is_null(), !c.message);
        if (c.message) {
            EXPECT_EQ(answer.reason["text"], CompCardstackslot::fullText);
            EXPECT_EQ(answer.reason["img"], CompCardstackslot::slotImage);
        }
    }
}

TEST_F(CardStackTest, DropsPileUpFannedWithOnlyTheTopCardTappable) {
    const auto cards = drop(3);
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(stack->getTopCard(), cards[2]);
    EXPECT_EQ(tappable(), (Strings{"c1", "c2", "c3*"}));
    advance(CompCardstackslot::snapMs + 50);
    for (std::size_t i = 0; i < cards.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cards[i]->getViewObject()->parent(), stack->getViewObject().get());
        expectAtRest(cards[i], i + 1);
    }
    // expectAtRest compares with restPlace itself and would follow a change there. These literals
    // pin the fan independently: the third card rests 4 to the right and 6 up.
    EXPECT_DOUBLE_EQ(cards[2]->getViewObject()->x, 4);
    EXPECT_DOUBLE_EQ(cards[2]->getViewObject()->y, -6);
}

TEST_F(CardStackTest, RemovingAMiddleCardMovesTheUpperOnesDownAtOnce) {
    const auto cards = drop(4);
    advance(CompCardstackslot::snapMs + 50);
    changes = 0;
    stack->removeCardFromSlot("c2");
    // An id that is not in the stack has to leave the cards and their order as they are.
    stack->removeCardFromSlot("no such card");
    EXPECT_EQ(tappable(), (Strings{"c1", "c3", "c4*"}));
    EXPECT_FALSE(onDisplay(cards[1]));
    // No time passes between the removal and this check, so c3 must already be at position 2
    // rather than on its way there.
    expectAtRest(cards[2], 2);
    expectAtRest(cards[3], 3);
    EXPECT_EQ(changes, 0) << "a removal emits nothing";
}

TEST_F(CardStackTest, HandingTheCardsOverLeavesTheWidgetsAndCleanupRemovesThem) {
    const auto cards = drop(2);
    // Taken by value before the clear, so the list survives the stack forgetting its cards.
    const auto taken = stack->getAllCardsOfStack();
    stack->clearStackData();
    EXPECT_TRUE(stack->isEmpty());
    EXPECT_EQ(taken, cards);
    // clearStackData drops the bookkeeping alone: the widget still hangs in the stack's view,
    // ready for whoever took the list.
    EXPECT_EQ(cards[0]->getViewObject()->parent(), stack->getViewObject().get());

    stack->setCard(cards[0]);
    // Two drops and this setCard make three; clearing the data in between added none.
    EXPECT_EQ(changes, 3);
    EXPECT_DOUBLE_EQ(cards[0]->getViewObject()->x, 0);
    stack->cleanupStack();
    EXPECT_TRUE(stack->isEmpty());
    EXPECT_FALSE(onDisplay(cards[0]));
}

TEST_F(CardStackTest, TheLiftedTopCardCannotLandBackAndGlidesHomeOnRelease) {
    const auto cards = drop(2);
    advance(CompCardstackslot::snapMs + 50);
    changes = 0;
    const auto at = centre();
    auto& input = platform::input::Input::getInstance();
    input.touch(1, TouchPhase::began, at.x, at.y);
    input.touch(1, TouchPhase::moved, at.x + 3, at.y);
    // Distance decides here because the clock stands still: 3 points are too few, while the 10
    // points of the next move lift the card.
    EXPECT_FALSE(manager->isDragNDropActive()) << "3 points in no time lift nothing";
    input.touch(1, TouchPhase::moved, at.x + 10, at.y);
    ASSERT_TRUE(manager->isDragNDropActive());
    EXPECT_EQ(support::playedEffects(), (Strings{"ui_decksetup_card_take"}));
    // Released over the stack itself: a cancel, not a drop.
    input.touch(1, TouchPhase::ended, at.x + 10, at.y);
    EXPECT_FALSE(manager->isDragNDropActive());
    advance(CompCardstackslot::snapMs + 50);
    // A cancelled drag is no change to the stack: no event, the same cards in the same order, and
    // the view back under the stack.
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(stack->getAllCardsOfStack(), cards);
    EXPECT_EQ(cards[1]->getViewObject()->parent(), stack->getViewObject().get());
    expectAtRest(cards[1], 2);
}

TEST_F(CardStackTest, AHeldTouchLiftsOnItsNextMoveAndASlotsCardComesBackInExchange) {
    const auto cards = drop(2);
    changes = 0;
    const auto at = centre();
    auto& input = platform::input::Input::getInstance();
    input.touch(1, TouchPhase::began, at.x, at.y);
    // Holding for liftMs replaces the distance rule, so the 1-point move below is enough, where 3
    // points without waiting were not.
    advance(ui::components::CardLift::liftMs);
    input.touch(1, TouchPhase::moved, at.x + 1, at.y);
    ASSERT_TRUE(manager->isDragNDropActive());
    input.touch(1, TouchPhase::ended, at.x + 1, at.y);

    // A training slot takes the top card and hands its own card back.
    const auto swapped = card();
    // The first item is the card that left, the second the one received in exchange: c1, c2
    // becomes c1, c3, and c3 takes over the taps.
    stack->asDropContainer()->dragSucceeded(cards[1]->asDragItem(), swapped->asDragItem());
    EXPECT_EQ(stack->getAllCardsOfStack(), (std::vector{cards[0], swapped}));
    EXPECT_EQ(tappable(), (Strings{"c1", "c3*"}));
    // A container that keeps the card, such as the slider, hands nothing back.
    stack->asDropContainer()->dragSucceeded(swapped->asDragItem(), nullptr);
    EXPECT_EQ(tappable(), (Strings{"c1*"}));
    // One event for each dragSucceeded call; the lift and the release before them add none.
    EXPECT_EQ(changes, 2);
}

TEST_F(CardStackTest, NoDragAndDropMeansNoLiftingAndNoRegistration) {
    drop(1);
    stack->update({.nodnd = true});
    const auto at = centre();
    auto& input = platform::input::Input::getInstance();
    input.touch(1, TouchPhase::began, at.x, at.y);
    input.touch(1, TouchPhase::moved, at.x + 20, at.y);
    EXPECT_FALSE(manager->isDragNDropActive());
    input.touch(1, TouchPhase::ended, at.x + 20, at.y);
    stack->update({.nodnd = false});
    // A fresh touch with its own id, so nothing from the refused drag carries over once dragging
    // is allowed again.
    input.touch(2, TouchPhase::began, at.x, at.y);
    input.touch(2, TouchPhase::moved, at.x + 20, at.y);
    EXPECT_TRUE(manager->isDragNDropActive());
    input.touch(2, TouchPhase::ended, at.x + 20, at.y);
}

TEST_F(CardStackTest, ExitStopsOnlyThisStacksSnapsAndDestroyForgetsEverything) {
    const auto other = CompCardstackslot::create({.parent = stage(), .layout = "enhanceCtrl.stackSlot"});
    other->enter();
    const auto mine = drop(1)[0];
    const auto theirs = card();
    other->asDropContainer()->onDropedItem(theirs->asDragItem());
    // Moves both cards away from their resting scale, so that the snaps have a visible distance to
    // cover.
    for (const auto& held : {mine, theirs}) held->getViewObject()->xScale = 1;
    stack->snapCardToPosition();
    other->snapCardToPosition();
    // Half the snap time leaves both transitions under way; exit can then be seen to freeze one
    // card while the other still reaches restScale.
    advance(CompCardstackslot::snapMs / 2);
    stack->exit();
    const double stopped = mine->getViewObject()->xScale;
    advance(CompCardstackslot::snapMs + 50);
    EXPECT_DOUBLE_EQ(mine->getViewObject()->xScale, stopped);
    EXPECT_DOUBLE_EQ(theirs->getViewObject()->xScale, CompCardstackslot::restScale);

    stack->setSlotId(3);
    stack->destroy();
    EXPECT_TRUE(stack->isEmpty());
    EXPECT_FALSE(stack->getSlotId());
    // Destroying an already destroyed stack must simply return.
    stack->destroy();
}

}  // namespace
