/*
 * Plays recorded fights on the fight view, with rounds and an optional final state supplied as
 * plain values. play() shows the rounds one after another on the runtime clock and calls back at
 * the end; skipFight() jumps to the final state, and exit() abandons playback without calling
 * back. Tests follow this through the tutorial values, the counter, the health bars and the idle
 * timer, which is switched off while a fight runs. Many of them advance well past the end to prove
 * that nothing left over still fires.
 */
#include "ui/components/comp_fight_v3.h"

#include <gtest/gtest.h>

#include "platform/runtime/runtime.h"
#include "qvlib/valuefields.h"
#include "ui/components/card_decoration.h"
#include "ui/components/fight_fixture.h"

namespace fight_tests {
namespace {

using platform::runtime::Runtime;

// Three rounds of 2000 ms. Round 1 holds a label whose delay runs past its round.
Value threeRounds() {
    // The rounds start at 0, 2000 and 4000 ms, so the label is due 500 ms into round 2.
    return {{{"visualization", {{{"type", "sound"}}, {{"type", "text"}, {"text", "late"}, {"delay", 2500}, {"relativeToTemplate", true}}}},
             {"time", 2000}},
            {{"visualization", Value::array()}, {"time", 2000}},
            {{"visualization", Value::array()}, {"time", 2000}}};
}

// Five rounds of 1000 ms; round 1 shows a label at once and another one after 1500 ms.
Value fiveRounds() {
    Value list = Value::array();
    for (int i = 0; i < 5; ++i) list.push_back({{"visualization", Value::array()}, {"time", 1000}});
    // "pending" is due at 1500, in the middle of round 2, so a skip or exit before then has to
    // cancel something that outlives its own round.
    list[0]["visualization"] = {{{"type", "text"}, {"text", "shown"}, {"relativeToTemplate", true}},
                                {{"type", "text"}, {"text", "pending"}, {"delay", 1500}, {"relativeToTemplate", true}}};
    return list;
}

// Player 1 ends at 40 with slot 1 at {5, 6}; player 2 at 0 with slots 1 and 2 only.
Value endState() {
    // Player 1's cards come as a list, where the order gives the slot; player 2's come keyed by
    // slot number.
    return {{{"hp", 40}, {"cards", {{{"hp", 5}, {"attack", 6}}}}},
            {{"hp", 0}, {"cards", {{"1", {{"hp", 7}, {"attack", 8}}}, {"2", {{"hp", 9}, {"attack", 1}}}}}}};
}

// Looks at direct children of the view and matches the text a widget was created with. Without
// `visibleOnly` a hidden label counts too, so 0 then means that none exists.
std::size_t labelsWithText(const platform::display::Group& view, const std::string& text, bool visibleOnly = false) {
    std::size_t found = 0;
    for (const auto& child : view.children()) {
        const auto widget = std::dynamic_pointer_cast<pellux::widgets::Widget>(child);
        if (!widget || !widget->initOptions || (visibleOnly && !widget->isVisible)) continue;
        if (qvlib::member(widget->initOptions->data, "txt") == text) ++found;
    }
    return found;
}

TEST_F(FightTest, SlotsStandMirroredOnTheRowsAndEmptyOnesFadeAway) {
    const double xs[] = {-130, -65, 0, 65, 130};
    for (int position = 1; position <= 5; ++position) {
        // The second index is the place from left to right, zero-based, for both rows.
        const auto& bottom = fight->board().slots[0][position - 1].getViewObject();
        const auto& top = fight->board().slots[1][position - 1].getViewObject();
        EXPECT_DOUBLE_EQ(bottom->x, xs[position - 1]);
        EXPECT_DOUBLE_EQ(top->x, xs[position - 1]);
        EXPECT_DOUBLE_EQ(bottom->y, 70);
        EXPECT_DOUBLE_EQ(top->y, -70);
    }
    // Player 2's first card stands at the right end of the top row.
    EXPECT_EQ(fight->board().slots[1][4].card->getCardData()->at("cid"), "e1");
    // On the top row the index is 5 minus the slot number: e1 stands at index 4, e3 at index 2,
    // and index 0 is the empty slot 5.
    EXPECT_EQ(fight->board().slots[1][2].card->getCardData()->at("cid"), "e3");
    EXPECT_FALSE(fight->board().slots[1][0].card);
    EXPECT_EQ(slot(1, 3).card->getCardData()->at("cid"), "p3");
    EXPECT_EQ(slot(1, 3).hpbar->getRange(), std::make_pair(0.0, 20.0));

    load(threeRounds());
    fight->play();
    advance(600);
    EXPECT_FALSE(slotView(1, 2)->isVisible);
    EXPECT_FALSE(slotView(2, 5)->isVisible);
    EXPECT_TRUE(slotView(1, 3)->isVisible);
    EXPECT_DOUBLE_EQ(slotView(1, 3)->alpha, 1);
}

TEST_F(FightTest, HandedOverSlotsMoveInKeepingTheirPlaceAndFadeInTheirHealthBars) {
    using ui::components::CompCardslot;
    // The row lies outside the fight view and has its own position, so taking over its slots
    // involves a change of parent that must not alter the card's size.
    const auto row = ui::components::card_parts::container(stage(), Value{{"x", 0}, {"y", 150}, {"width", 320}, {"height", 95}});
    const auto holding = CompCardslot::create({.parent = row, .layout = Value{{"x", -65}, {"y", 0}, {"width", 49}, {"height", 64}}});
    const auto empty = CompCardslot::create({.parent = row, .layout = Value{{"x", 65}, {"y", 0}, {"width", 49}, {"height", 64}}});
    const auto card = widget({{"stats", true}});
    card->update(record({{"hp", 800}}));
    holding->setCard(card);
    const auto before = holding->getCardSize();
    // Kept so that the view's own slot can still be asked for its parent after it has been
    // replaced.
    const auto replaced = slotView(1, 2);

    CompFightV3::Params params;
    // Entries are positions 1 to 5. Position 2 brings a card, position 4 an empty slot, and the
    // null ones leave the view's slots in place.
    params.player1Slots = CompFightV3::DeckSlots{nullptr, holding, nullptr, empty, nullptr};
    fight->update(params);
    EXPECT_EQ(slotView(1, 2), holding->getViewObject());
    EXPECT_FALSE(replaced->parent());  // the view's own slot there is gone
    EXPECT_EQ(slot(1, 2).card, card);
    EXPECT_EQ(holding->getViewObject()->parent(), fight->getViewObject().get());
    const auto after = holding->getCardSize();
    EXPECT_DOUBLE_EQ(after.x, before.x);
    EXPECT_DOUBLE_EQ(after.y, before.y);
    // The range comes from the handed-over card, whose hp is 800.
    EXPECT_EQ(slot(1, 2).hpbar->getRange(), std::make_pair(0.0, 800.0));
    EXPECT_EQ(slot(1, 2).hpbar->getViewObject()->alpha, 0);
    EXPECT_EQ(slot(1, 1).card->getCardData()->at("cid"), "p1");  // a missing entry keeps the view's slot

    advance(ui::components::CompFightV3::handedOverBarFadeMs + 40);
    EXPECT_DOUBLE_EQ(slot(1, 2).hpbar->getViewObject()->alpha, 1);
    EXPECT_EQ(slot(1, 4).hpbar->getViewObject()->alpha, 0);  // no card: the bar stays invisible
}

TEST_F(FightTest, AWholePlaybackRunsRoundByRoundOnTheClock) {
    load(threeRounds());
    int done = 0;
    double doneAt = -1;
    // -1 stands for "not skipped" and is still there after a natural end; 0 is a valid result for
    // a skip within the first second.
    EXPECT_EQ(fight->getSkipDuration(), -1);
    const double start = Runtime::getInstance().getTimer();
    fight->play([&] {
        ++done;
        doneAt = Runtime::getInstance().getTimer();
    });
    EXPECT_FALSE(Runtime::getInstance().idleTimerEnabled());
    EXPECT_EQ(tutorial("fight_round"), 1);
    EXPECT_EQ(tutorial("last_fight_animation"), "round_start");
    EXPECT_EQ(count(support::playedEffects(), "fight_nextround"), 1u);
    EXPECT_EQ(evaluations, 1);
    EXPECT_EQ(fight->counter()->current(), 1);

    advance(2000);
    EXPECT_EQ(tutorial("fight_round"), 2);
    EXPECT_EQ(fight->counter()->current(), 2);
    EXPECT_EQ(count(support::playedEffects(), "fight_nextround"), 2u);
    // Round 2 has begun, but the label's delay counts from the start of round 1 and has 500 ms
    // left.
    EXPECT_EQ(labelsWithText(*fight->getViewObject(), "late"), 0u);
    advance(500);
    // Round 1's late label runs during round 2.
    EXPECT_EQ(labelsWithText(*fight->getViewObject(), "late"), 1u);

    advance(1500);
    EXPECT_EQ(tutorial("fight_round"), 3);
    EXPECT_EQ(evaluations, 3);
    // Stops at 5999 ms, one short of the end, so the next step shows that completion falls exactly
    // on 6000.
    advance(1999);
    EXPECT_EQ(done, 0);
    advance(1);
    EXPECT_EQ(done, 1);
    EXPECT_DOUBLE_EQ(doneAt - start, 6000);
    EXPECT_TRUE(Runtime::getInstance().idleTimerEnabled());
    // A natural end leaves the last round number in place, whereas a skip or an exit during
    // playback clears it.
    EXPECT_EQ(tutorial("fight_round"), 3);
    advance(300);
    EXPECT_DOUBLE_EQ(fight->counter()->getViewObject()->alpha, 0);
    EXPECT_FALSE(fight->wasFightSkipped());
    EXPECT_EQ(fight->getSkipDuration(), -1);
    advance(10000);
    EXPECT_EQ(done, 1);
}

TEST_F(FightTest, APlaybackRightAfterAnotherShowsItsCounter) {
    load(threeRounds());
    // Restarts from inside the completion callback, at the moment the first playback would fade
    // its counter out.
    fight->play([this] { fight->play(); });
    advance(6000);
    // Longer than the 300 ms within which the counter vanishes after a normal end, so a leftover
    // fade would have hidden the new counter by now.
    advance(400);
    EXPECT_TRUE(fight->isPlaying());
    EXPECT_DOUBLE_EQ(fight->counter()->getViewObject()->alpha, 1);
    EXPECT_EQ(fight->counter()->current(), 1);
}

TEST_F(FightTest, ASkipJumpsToTheFinalStateAndCompletesOnce) {
    struct Case {
        const char* name;
        double skipAt;  // ms after play
        bool withFinalState;
        bool completesAtSkip;
        std::int64_t skipSeconds;
    };
    // The five rounds last 5000 ms, so 7000 lies after the end. The expected seconds are rounded
    // down: 2500 gives 2 and 300 gives 0.
    const Case cases[] = {
        {"in round 2", 2500, true, true, 2},
        {"in round 1", 300, true, true, 0},
        {"after the natural end", 7000, true, false, 7},
        {"without a final state", 1200, false, true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row needs its own view, because a skip leaves its mark in wasFightSkipped and
        // getSkipDuration.
        fight = makeFight();
        load(fiveRounds(), c.withFinalState ? endState() : Value());
        // Starting on a whole second keeps the expected seconds independent of where earlier rows
        // left the clock.
        alignToSecond();
        int done = 0;
        fight->play([&] { ++done; });
        advance(c.skipAt);
        // Checked before the skip: a fight that ran to its end has already called back, and the
        // skip must not do so again.
        EXPECT_EQ(done, c.completesAtSkip ? 0 : 1);
        fight->skipFight();
        EXPECT_EQ(done, 1);
        EXPECT_TRUE(fight->wasFightSkipped());
        EXPECT_EQ(fight->getSkipDuration(), c.skipSeconds);
        EXPECT_TRUE(Runtime::getInstance().idleTimerEnabled());
        EXPECT_EQ(tutorial("fight_round").is_null(), c.completesAtSkip);
        EXPECT_EQ(labelsWithText(*fight->getViewObject(), "shown", true), 0u);
        if (c.withFinalState) {
            // The counter jumps to the last of the five rounds, whichever one was running.
            EXPECT_EQ(fight->counter()->current(), 5);
            EXPECT_EQ(fight->board().healthBars[0]->getCurrentValue(), 40);
            EXPECT_EQ(slot(1, 1).hpbar->getCurrentValue(), 5);
            EXPECT_EQ(slot(2, 2).hpbar->getCurrentValue(), 9);
            // Player 2's slot 3 holds no card at the end: the top row's position 3 hides.
            EXPECT_FALSE(slotView(2, 3)->isVisible);
            EXPECT_TRUE(slotView(2, 1)->isVisible);
        } else {
            EXPECT_TRUE(log->has("Fight skipped without a final state"));
        }
        // Nothing pending runs later, and a second skip changes nothing.
        fight->skipFight();
        advance(10000);
        EXPECT_EQ(done, 1);
        // Applies to the skips at 300 and 1200 ms. By 2500 the label, due at 1500, has already
        // been created, so counting it would prove nothing.
        if (c.completesAtSkip && c.skipAt < 1500) {
            EXPECT_EQ(labelsWithText(*fight->getViewObject(), "pending"), 0u);
        }
    }
}

TEST_F(FightTest, ExitDuringPlaybackCancelsEverythingAndGivesTheIdleTimerBack) {
    load(fiveRounds(), endState());
    int done = 0;
    fight->play([&] { ++done; });
    // Round 2 is running and "pending" is 300 ms away, so exit has both a round and a delayed
    // label to cancel.
    advance(1200);
    ASSERT_FALSE(Runtime::getInstance().idleTimerEnabled());
    fight->exit();
    EXPECT_TRUE(Runtime::getInstance().idleTimerEnabled());
    EXPECT_TRUE(tutorial("fight_round").is_null());
    advance(10000);
    // Abandoning a fight is not completing it, so the callback stays silent however much time
    // passes.
    EXPECT_EQ(done, 0);
    EXPECT_EQ(labelsWithText(*fight->getViewObject(), "pending"), 0u);
}

TEST_F(FightTest, PlayWithoutRoundsEndsAtOnce) {
    int done = 0;
    // Nothing was loaded. The callback runs inside play() itself, before any time passes, so a
    // caller waiting for the end is not left hanging.
    fight->play([&] { ++done; });
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(log->has("Fight played without rounds"));
    EXPECT_TRUE(Runtime::getInstance().idleTimerEnabled());
}

TEST_F(FightTest, TheSkipButtonShowsOnlyWithItsFeature) {
    for (const bool unlocked : {false, true}) {
        SCOPED_TRACE(unlocked);
        fight = makeFight();
        // The user record has to arrive before enableSkipBtn, so that the feature's state is known
        // when the button is enabled.
        receive({{{"_type", "user"}, {"id", "42"}, {"unlockedFeatures", {{"skip_fight", unlocked}}}}});
        fight->enableSkipBtn();
        advance(400);
        const auto button = fight->skipButton()->getViewObject();
        EXPECT_EQ(button->isVisible, unlocked);
        if (unlocked) {
            EXPECT_DOUBLE_EQ(button->alpha, 1);
        }
    }
}

TEST_F(FightTest, TheAnimationsOfAFightListTheirImages) {
    // "hit" appears twice, for different cards, and "missing" is an id without images.
    load({{{"visualization",
            {{{"type", "animation"}, {"animationId", "hit"}, {"cardId", {{"pid", 1}, {"id", 1}}}},
             {{"type", "animation"}, {"animationId", "aura"}, {"cardId", {{"pid", 1}, {"id", 1}}}},
             {{"type", "animation"}, {"animationId", "hit"}, {"cardId", {{"pid", 2}, {"id", 1}}}},
             {{"type", "animation"}, {"animationId", "missing"}, {"cardId", {{"pid", 2}, {"id", 1}}}}}},
           {"time", 100}}});
    auto ids = fight->getAnimationIds();
    // Sorted because the order of the ids is not part of what is promised; the same goes for the
    // images below.
    std::ranges::sort(ids);
    EXPECT_EQ(ids, (std::vector<std::string>{"aura", "hit", "missing"}));
    auto images = fight->getNeededResourcesForAnimations();
    std::ranges::sort(images);
    // Three ids give two images: the unknown one is still listed as an id but adds no path, and
    // the repeated one adds its path once.
    EXPECT_EQ(images, (std::vector<std::string>{"assets/gfx/fx/aura_ring.png", "assets/gfx/fx/hit_spark.png"}));
}

}  // namespace
}  // namespace fight_tests
