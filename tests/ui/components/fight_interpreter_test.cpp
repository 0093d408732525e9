/*
 * Feeds single fight instructions to the fight view's interpreter and checks their effect on the
 * board: moves, animations, labels, attribute changes and faulty input. An instruction is written
 * as a JSON record, parsed and run on the fixture's filled fight; moves are started directly on a
 * small marker instead. The results are read from the board's lists of running animations and
 * shown labels, the cards' health bars, the tutorial state and the log. Time passes only through
 * the fixture's clock, so a test advances it past a duration before it checks what has ended.
 */
#include "ui/components/fight_interpreter.h"

#include <gtest/gtest.h>

#include "platform/display/shapes.h"
#include "ui/components/fight_fixture.h"

namespace fight_tests {
namespace {

using platform::display::Point;
using ui::components::FightInterpreter;

class InterpreterTest : public FightTest {
protected:
    FightInterpreter& interpreter() { return fight->interpreter(); }
    void run(const Value& instruction) { interpreter().runInstruction(parseInstruction(instruction)); }
    // The animations running on player `pid`'s card in slot `id`.
    std::size_t runningOn(int pid, int id) {
        // The board refers to its targets weakly, so an entry whose target is gone locks to null
        // and does not count for this card.
        const auto card = slot(pid, id).card->getViewObject();
        return static_cast<std::size_t>(std::ranges::count_if(
            fight->board().running, [&](const auto& entry) { return entry.target.lock() == card; }));
    }
    // A small marker inside the view at (x, y).
    platform::display::ObjectPtr marker(double x, double y, double rotation = 0) {
        // The marker is a child of the fight's view, so its coordinates are the ones the slots are
        // given in, with y growing downwards.
        auto object = platform::display::newRect(fight->getViewObject().get(), 0, 0, 4, 4);
        object->x = x;
        object->y = y;
        object->rotation = rotation;
        return object;
    }
};

// A marker that starts below its target turns to 180 + asin(dx / distance) degrees, one from above
// to 360 - asin(dx / distance). On a level line from the left, dx equals the distance and both
// give 270. "frontLeft" and "frontRight" end 40 beside the start's x, not the target's, and the
// side follows the direction of travel: from x = 30, "frontLeft" leads to -10 on the way up and to
// 70 on the way down.
TEST_F(InterpreterTest, MovesOntoATargetFaceItAndStepSidewaysByDirection) {
    // Player 1's slot 3 stands at (0, 70), slot 4 at (65, 70); player 2's slot 2 at (65, −70).
    struct Case {
        const char* name;
        Point start;
        Value target;
        const char* direction;
        Point end;
        double rotation;
    };
    const Value p1slot3 = {{"pid", 1}, {"id", 3}};
    const Case cases[] = {
        {"straight below the target", {0, 200}, p1slot3, "", {0, 70}, 180},
        {"straight above the target", {0, -200}, p1slot3, "", {0, 70}, 360},
        {"level, to its left", {-100, 70}, p1slot3, "", {0, 70}, 270},
        {"player 2's slot 2 onto player 1's slot 4", {65, -70}, {{"pid", 1}, {"id", 4}}, "", {65, 70}, 360},
        {"frontLeft from below", {30, 200}, p1slot3, "frontLeft", {-10, 70}, 180 + std::asin(-40 / std::hypot(40, 130)) * 180 / M_PI},
        {"frontLeft from above", {30, -200}, p1slot3, "frontLeft", {70, 70}, 360 - std::asin(40 / std::hypot(40, 270)) * 180 / M_PI},
        {"frontRight from below", {30, 200}, p1slot3, "frontRight", {70, 70}, 180 + std::asin(40 / std::hypot(40, 130)) * 180 / M_PI},
        {"another direction keeps x", {30, 200}, p1slot3, "back", {30, 70}, 180},
        {"already on the point", {0, 70}, p1slot3, "", {0, 70}, 15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The start angle of 15 matches none of the computed ones, so the last case can show that
        // a move of zero length leaves the rotation alone.
        const auto object = marker(c.start.x, c.start.y, 15);
        Value entry = {{"cardId", c.target}, {"time", 100}};
        // Without a direction the key is left out entirely, and the move ends on the target's own
        // x.
        if (*c.direction) entry["direction"] = c.direction;
        interpreter().startTransitions(object, {game::fight::parseTransition(entry)});
        // Checked before the clock moves: an undelayed move turns the object at once, not over its
        // 100 ms.
        EXPECT_NEAR(object->rotation, c.rotation, 1e-9);
        advance(150);
        EXPECT_NEAR(object->x, c.end.x, 1e-9);
        EXPECT_NEAR(object->y, c.end.y, 1e-9);
    }
}

// The move waits until 200 ms and ends at 300 ms. At 100 ms neither angle nor position has
// changed; at 350 ms both are final.
TEST_F(InterpreterTest, ADelayedMoveTurnsWhenItsDelayIsOver) {
    const auto object = marker(0, 200);
    interpreter().startTransitions(
        object, {game::fight::parseTransition({{"cardId", {{"pid", 1}, {"id", 3}}}, {"delay", 200}, {"time", 100}})});
    advance(100);
    EXPECT_DOUBLE_EQ(object->rotation, 0);
    EXPECT_DOUBLE_EQ(object->y, 200);
    advance(250);
    EXPECT_DOUBLE_EQ(object->rotation, 180);
    EXPECT_DOUBLE_EQ(object->y, 70);
}

// Each delta adds to where the one before it ended: 50 - 20 = 30, then 30 + 20 = 50. Delays count
// from the common start, so the second entry runs from 100 to 200 ms. The missing x leaves x at
// 10.
TEST_F(InterpreterTest, DeltaEntriesFollowAPathFromTheStart) {
    const auto object = marker(10, 50);
    interpreter().startTransitions(object, {game::fight::parseTransition({{"delta", true}, {"y", -20}, {"time", 100}}),
                                            game::fight::parseTransition(
                                                {{"delta", true}, {"y", 20}, {"time", 100}, {"delay", 100}})});
    advance(100);
    EXPECT_NEAR(object->y, 30, 1e-9);
    advance(100);
    EXPECT_NEAR(object->y, 50, 1e-9);
    EXPECT_DOUBLE_EQ(object->x, 10);
}

// Without a duration the first "hit" loops. A second one with relativeToTemplate takes over the
// running player and its 500 ms, so nothing is left after 2000 ms. Without the flag a second
// player is built, ends on its own, and the first keeps running.
TEST_F(InterpreterTest, ATemplateAnimationIsReusedWhileASecondOneIsBuiltBesideIt) {
    for (const bool fitted : {true, false}) {
        SCOPED_TRACE(fitted);
        fight = makeFight();
        run({{"type", "animation"}, {"animationId", "hit"}, {"cardId", {{"pid", 1}, {"id", 3}}}});
        ASSERT_EQ(runningOn(1, 3), 1u);
        // Holding the view here lets the test ask whether it was removed after the board has
        // dropped it.
        const auto first = fight->board().running.front().player->getViewObject();
        EXPECT_EQ(tutorial("last_fight_animation"), "hit_p3");
        run({{"type", "animation"}, {"animationId", "hit"}, {"cardId", {{"pid", 1}, {"id", 3}}},
             {"relativeToTemplate", fitted}, {"duration", 500}});
        EXPECT_EQ(runningOn(1, 3), fitted ? 1u : 2u);
        advance(2000);
        // The looping first animation stays until the fight ends, unless the re-use ended it.
        EXPECT_EQ(first->_quorvel_object_removed(), fitted);
        EXPECT_EQ(runningOn(1, 3), fitted ? 0u : 1u);
    }
    // Both runs in both passes play the sound, 2 * 2 = 4, so a re-used animation is heard again as
    // well.
    EXPECT_EQ(count(support::playedEffects(), "anim_hit"), 4u);
}

// Animations leave nothing in the cards they played on: a timed one when it ends, a looping one
// when its player is removed.
TEST_F(InterpreterTest, AnimationsLeaveTheCardsChildCountsUnchanged) {
    fight = makeFight();
    const auto card = std::dynamic_pointer_cast<platform::display::Group>(slot(1, 3).card->getViewObject());
    ASSERT_TRUE(card);
    const std::size_t before = card->children().size();
    // The three timed runs overlap, since the clock does not move between them; when they have
    // ended, the card must be back at its first child count.
    for (int round = 0; round < 3; ++round)
        run({{"type", "animation"}, {"animationId", "hit"}, {"cardId", {{"pid", 1}, {"id", 3}}}, {"duration", 500}});
    advance(2000);
    EXPECT_EQ(card->children().size(), before);
    run({{"type", "animation"}, {"animationId", "aura"}, {"cardId", {{"pid", 1}, {"id", 3}}}});
    ASSERT_EQ(runningOn(1, 3), 1u);
    fight->board().running.front().player->getViewObject()->removeSelf();
    EXPECT_EQ(card->children().size(), before);
}

TEST_F(InterpreterTest, APortraitAnimationBuildsOnThePortraitWithoutTutorialKey) {
    // A known value is set first so that an unwanted write would show. The tutorial is still
    // evaluated once, although the key stays untouched.
    game::tutorial::TutorialState::getInstance().setState("last_fight_animation", "round_start");
    run({{"type", "animation"}, {"animationId", "aura"}, {"cardId", {{"pid", 2}}}, {"relativeToPlayerPortrait", true}});
    ASSERT_EQ(fight->board().running.size(), 1u);
    // The board's arrays count players from 0, so player 2 is at index 1.
    EXPECT_EQ(fight->board().running.front().target.lock(), fight->board().stripes[1]->getPlayerImageObject());
    EXPECT_EQ(tutorial("last_fight_animation"), "round_start");
    EXPECT_EQ(evaluations, 1);
}

TEST_F(InterpreterTest, LabelsStandOnTheirTargetOrTheCentreAndKeepTheirText) {
    // The text has no duration and stays until it is hidden, and its placeholder is passed on
    // unfilled. The second label names the same card, but relativeToTemplate puts it at the
    // centre, and its 300 ms remove it.
    run({{"type", "text"}, {"text", "-#damage#"}, {"style", "roundLabel"}, {"cardId", {{"pid", 2}, {"id", 1}}}});
    run({{"type", "text"}, {"text", "centre"}, {"relativeToTemplate", true}, {"cardId", {{"pid", 2}, {"id", 1}}},
         {"duration", 300}});
    ASSERT_EQ(fight->board().shown.size(), 2u);
    const auto onCard = fight->board().shown[0].lock();
    const auto centred = fight->board().shown[1].lock();
    EXPECT_EQ(std::dynamic_pointer_cast<pellux::widgets::Widget>(onCard)->initOptions->data["txt"], "-#damage#");
    // Player 2's slots run from right to left, 65 apart: slot 2 stands at 65, so slot 1 stands at
    // 130.
    EXPECT_DOUBLE_EQ(onCard->x, 130);
    EXPECT_DOUBLE_EQ(onCard->y, -70);
    EXPECT_DOUBLE_EQ(centred->x, 0);
    EXPECT_DOUBLE_EQ(centred->y, 0);
    advance(5000);
    EXPECT_TRUE(centred->_quorvel_object_removed());
    EXPECT_FALSE(onCard->_quorvel_object_removed());
    interpreter().hideShown();
    EXPECT_FALSE(onCard->isVisible);
}

TEST_F(InterpreterTest, AttributeChangesReachCardsAndHealthBars) {
    run({{"type", "attribChange"}, {"cardId", {{"pid", 1}, {"id", 3}}}, {"attribSetter", "setHp"}, {"newAttrib", 8},
         {"duration", 600}});
    // The bar reports the new value at once, although the instruction carries a duration of 600
    // ms.
    EXPECT_EQ(slot(1, 3).hpbar->getCurrentValue(), 8);
    run({{"type", "attribChange"}, {"cardId", {{"pid", 1}, {"id", 3}}}, {"attribSetter", "setMaxHp"}, {"newAttrib", 40}});
    // A new maximum changes only the range; the current 8 is not scaled with it.
    EXPECT_EQ(slot(1, 3).hpbar->getRange(), std::make_pair(0.0, 40.0));
    EXPECT_EQ(slot(1, 3).hpbar->getCurrentValue(), 8);
    run({{"type", "attribChange"}, {"cardId", {{"pid", 2}}}, {"attribSetter", "setHp"}, {"newAttrib", 30}});
    EXPECT_EQ(fight->board().healthBars[1]->getCurrentValue(), 30);
    // A target without a slot id means the player, who has a health bar but no attack, so the
    // setter is logged and the bar stays at 30.
    run({{"type", "attribChange"}, {"cardId", {{"pid", 2}}}, {"attribSetter", "setAttack"}, {"newAttrib", 3}});
    EXPECT_EQ(fight->board().healthBars[1]->getCurrentValue(), 30);
    EXPECT_TRUE(log->has("Non-hp attribute set for player!"));
}

// A faulty instruction writes its log line and returns, so the next one can run on the same fight.
// The checks after the loop show that no case left an animation, a label or a changed health bar
// behind: slot 1 still has its 20 hit points.
TEST_F(InterpreterTest, BadInstructionsAreLoggedAndSkipped) {
    struct Case {
        const char* name;
        Value instruction;
        const char* line;
    };
    const Case cases[] = {
        {"unknown type", {{"type", "explode"}, {"cardId", {{"pid", 1}, {"id", 1}}}}, "Unknown instruction type:"},
        {"no type", {{"delay", 5}}, "Unknown instruction type:"},
        {"animation the model lacks", {{"type", "animation"}, {"animationId", "missing"}, {"cardId", {{"pid", 1}, {"id", 1}}}},
         "Unable to create animation missing"},
        {"target that does not resolve", {{"type", "attribChange"}, {"cardId", {{"pid", 3}}}, {"attribSetter", "setHp"},
                                          {"newAttrib", 1}},
         "Slot not found:"},
        {"setter outside the allowed ones", {{"type", "attribChange"}, {"cardId", {{"pid", 1}, {"id", 1}}},
                                             {"attribSetter", "exit"}, {"newAttrib", 1}},
         "Attribute setter not allowed: exit"},
        {"card move onto a player", {{"type", "card"}, {"cardId", {{"pid", 1}}}}, "Card move without a card slot"},
        {"animation on an empty slot's player", {{"type", "animation"}, {"animationId", "hit"}, {"cardId", {{"pid", 9}, {"id", 1}}}},
         "Animation target not found"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        run(c.instruction);
        EXPECT_TRUE(log->has(c.line)) << log->take();
    }
    EXPECT_TRUE(fight->board().running.empty());
    EXPECT_TRUE(fight->board().shown.empty());
    EXPECT_EQ(slot(1, 1).hpbar->getCurrentValue(), 20);
}

}  // namespace
}  // namespace fight_tests
