/*
 * Plays rewards through their reveal and the taken animation that may follow, on a clock the tests
 * move by hand. A reveal needs `enter` before `start`, and the callback given to `start` runs when
 * the last phase ends or a skip tap cuts a card's reveal short; it carries the card if the reward
 * has one. The fixture's model supplies reveals of known length, so the tests can look just before
 * and just after the expected end. `called_`, `card_` and `now_` are shared by the cases of a
 * test, which reset what they compare.
 */
#include "ui/components/reward_comp.h"

#include <gtest/gtest.h>

#include "platform/display/events.h"
#include "platform/display/stage.h"
#include "server/metadatamanager.h"
#include "support/audio.h"
#include "support/log_recorder.h"
#include "ui/components/card_widget_fixture.h"
#include "util/gfxutil.h"

namespace ui::components {
namespace {

using Sounds = std::vector<std::string>;

// A reveal of `ms` authored milliseconds whose slot carries the card.
Value revealDocument(const std::string& id, double ms) {
    // The slot is visible for the whole duration, stands at the document's origin without tweens
    // and measures 100 by 140, the size the last test expects of the won card.
    return {{"id", id},
            {"duration", ms},
            {"images",
             {{{"type", "template"}, {"width", 100}, {"height", 140}, {"parentid", 0}, {"startVisibility", 0},
               {"endVisibility", ms}, {"alpha", 1}, {"xScale", 1}, {"yScale", 1}, {"x", 0}, {"y", 0}}}},
            {"tweens", Value::array()},
            {"finish", {{{"alpha", 1}, {"xScale", 1}, {"yScale", 1}, {"x", 0}, {"y", 0}}}},
            {"templates", {{RewardComp::cardTemplate, 1}}}};
}

class RewardCompTest : public card_widget_tests::CardWidgetTest {
protected:
    // The reveals last 1000 authored ms (1200 ms played), the card's 5000 (6000 ms); the shipped
    // taken documents 1100 (1320 ms).
    static constexpr double revealMs = 1200;
    static constexpr double cardRevealMs = 6000;
    // Must follow the real length of the taken documents, because `SetUp` supplies only one of its
    // own, `reward_taken`, and that one plays for 1200 ms.
    static constexpr double takenMs = 1320;

    void SetUp() override {
        CardWidgetTest::SetUp();
        Value model = cardModel({}, 2);
        model["animations"] = {revealDocument("reward_get_gold", 1000), revealDocument("reward_get_card", 5000),
                               revealDocument("reward_get_deckfull", 1000), revealDocument("reward_taken", 1000)};
        loadModel(model);
    }

    std::shared_ptr<RewardComp> comp(const Value& reward, bool onlyTaken = false) {
        return RewardComp::create({.parent = stage(), .reward = reward, .onlyTakenAnimation = onlyTaken});
    }
    // Counts the calls and keeps the card of the last one, which is null for a reward without a
    // card. The lambda captures the fixture, so it must not outlive the test.
    RewardComp::Callback record() {
        return [this](const std::shared_ptr<CompCardV3>& card) {
            ++called_;
            card_ = card;
        };
    }
    // A tap is a began and an ended touch sent straight to the skip catcher, past any hit testing.
    // The reveal must have a catcher, since the pointer is used unchecked.
    static void tap(const RewardComp& reveal) {
        for (auto phase : {platform::display::TouchPhase::began, platform::display::TouchPhase::ended}) {
            platform::display::TouchEvent event;
            event.phase = phase;
            event.target = reveal.skipCatcher()->getViewObject();
            reveal.skipCatcher()->getViewObject()->dispatchTouch(event);
        }
    }
    // Takes a moment on the test's own clock, not a span: with `now_` at 1990, `advanceTo(2100)`
    // runs 110 ms. Plain `advance` leaves `now_` behind, so the two do not mix within one
    // timeline.
    void advanceTo(double at) {
        advance(at - now_);
        now_ = at;
    }

    int called_ = 0;
    std::shared_ptr<CompCardV3> card_;
    double now_ = 0;
};

TEST_F(RewardCompTest, EachTypeSoundsAndIsTakenByItsOwnDocument) {
    struct Case {
        const char* what;
        Value reward;
        Sounds sounds;
        const char* takenPicture;  // a picture of the taken document; "" for none
        double endsAt;
        bool card;
    };
    const Value gold = "reward_get_gold";
    const std::string pictures = "assets/gfx/hud/rewardanimation/";
    // `endsAt` is the reveal alone or the reveal plus the taken animation: coins end at 1200 +
    // 1320 = 2520 ms, a booster token at 1200. A card that names a taken animation of its own
    // lasts 2 * 1200. A taken animation that is named but missing is not replaced by the type's
    // usual one, so those coins end with the reveal and without the collecting sound.
    const Case cases[] = {
        {"coins", {{"type", "Money"}, {"animation", gold}}, {"quest_reward_gold", "quest_reward_collect_gold"},
         "goldrain.jpg", revealMs + takenMs, false},
        {"gems", {{"type", "Gems"}, {"animation", gold}}, {"quest_reward_gem", "quest_reward_collect_gems"},
         "gems.jpg", revealMs + takenMs, false},
        {"mana potion", {{"type", "ManaPotion"}, {"animation", gold}},
         {"quest_reward_potion", "quest_reward_collect_potion"}, "potion1.png", revealMs + takenMs, false},
        {"stamina potion", {{"type", "StaminaPotion"}, {"animation", gold}},
         {"quest_reward_potion", "quest_reward_collect_potion"}, "potion2.png", revealMs + takenMs, false},
        {"booster token", {{"type", "BoosterToken"}, {"animation", gold}}, {"quest_reward_token"}, "", revealMs,
         false},
        {"card", {{"type", "Card"}, {"card", "orc"}, {"animation", "reward_get_card"}}, {"quest_reward_card"}, "",
         cardRevealMs, true},
        {"card piece", {{"type", "Cardpiece"}, {"card", "orc"}, {"animation", "reward_get_card"}},
         {"quest_reward_card"}, "", cardRevealMs, true},
        {"auto-sold card", {{"type", "Card"}, {"card", "orc"}, {"animation", "reward_get_card"}, {"autosell", true}},
         {"quest_reward_card_autosell", "quest_reward_collect_gold"}, "goldrain.jpg", revealMs + takenMs, true},
        {"card with a taken animation",
         {{"type", "Card"}, {"card", "orc"}, {"animation", gold}, {"takenAnimation", "reward_taken"}},
         {"quest_reward_card", "quest_reward_collect"}, "", 2 * revealMs, true},
        {"coins whose taken animation is missing",
         {{"type", "Money"}, {"animation", gold}, {"takenAnimation", "reward_nowhere"}}, {"quest_reward_gold"}, "",
         revealMs, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        support::startAudioEngine();
        called_ = 0;
        card_.reset();
        const auto reveal = comp(c.reward);
        // The dereference tests for an empty C string, which marks a case without a picture to
        // check.
        if (*c.takenPicture) {
            ASSERT_TRUE(reveal->takenAnimation());
            EXPECT_EQ(reveal->takenAnimation()->getImageList().back(), pictures + c.takenPicture);
        }
        reveal->enter();
        reveal->start(record());
        // Brackets the end by 30 ms on either side: coins have called nothing at 2490 and once at
        // 2550. `now_` has moved by the first step, hence the 60 in the second.
        advanceTo(now_ + c.endsAt - 30);
        EXPECT_EQ(called_, 0);
        advanceTo(now_ + 60);
        EXPECT_EQ(called_, 1);
        EXPECT_EQ(support::playedEffects(), c.sounds);
        EXPECT_EQ(card_ != nullptr, c.card);
        if (card_) {
            EXPECT_EQ(card_->getViewObject()->isVisible, !c.reward.contains("autosell")) << "an auto-sold card hides";
            EXPECT_EQ(card_->getCardData()->value("card_template_id", Value()), "orc");
        }
        reveal->getViewObject()->removeSelf();
    }
}

TEST_F(RewardCompTest, TapsAreSwallowedForTwoSecondsThenOneEndsTheRevealAndTheRevealShrinksAway) {
    const auto reveal = comp({{"type", "Card"}, {"card", "orc"}, {"animation", "reward_get_card"}});
    reveal->enter();
    reveal->start(record());
    const auto animation = reveal->rewardAnimation()->getViewObject();
    const auto caught = reveal->skipCatcher()->getViewObject()->contentBounds();
    using platform::display::Stage;
    for (const platform::display::Point corner : {platform::display::Point{1, 1}, {Stage::contentWidth - 1, Stage::contentHeight - 1}}) {
        EXPECT_TRUE(caught.contains(corner)) << "the catcher covers the screen";
    }
    struct Row {
        double at;
        bool tap;
        int calls;
    };
    // The catcher swallows the taps at 1000 and 1990. The row at 2100 without a tap shows that
    // they were not stored to fire once the delay is over; the tap at the same moment then ends
    // the reveal, and the one at 2150 adds no second call.
    const Row rows[] = {{1000, true, 0}, {1990, true, 0}, {2100, false, 0}, {2100, true, 1}, {2150, true, 1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.at);
        advanceTo(row.at);
        if (row.tap) tap(*reveal);
        EXPECT_EQ(called_, row.calls);
    }
    EXPECT_TRUE(card_);
    // An out-expo ease has covered about 97 % of its way at half time, which leaves the scale well
    // under 0.1.
    advanceTo(2100 + RewardComp::shrinkMs / 2);
    EXPECT_LT(animation->xScale, 0.1) << "out-expo shrinks fast";
    EXPECT_TRUE(animation->isVisible);
    advanceTo(2100 + RewardComp::shrinkMs + 20);
    EXPECT_FALSE(animation->isVisible);
    EXPECT_EQ(animation->xScale, 1);
    // Runs past the 6000 ms at which the reveal would have ended by itself, to show that a skipped
    // reveal does not call again.
    advanceTo(cardRevealMs + 1000);
    EXPECT_EQ(called_, 1);
}

// A reveal left or never entered calls nothing back, but a taken animation already under way
// still hands the reward over: leaving ends only the shrink.
TEST_F(RewardCompTest, NothingFollowsARevealThatWasLeftOrNeverEntered) {
    struct Case {
        const char* what;
        bool enter;
        double exitAt;  // 0: never
        int calls;
    };
    // With a reveal of 1200 ms, leaving at 600 falls into the reveal and leaving at 1400 into the
    // taken animation.
    const Case cases[] = {{"started before enter", false, 0, 0}, {"left while revealing", true, 600, 0},
                          {"left in the taken phase", true, revealMs + 200, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        support::startAudioEngine();
        called_ = 0;
        // The exit times count from the case's start, so the clock is set back along with the
        // counter.
        now_ = 0;
        const auto reveal = comp({{"type", "Money"}, {"animation", "reward_get_gold"}});
        if (c.enter) reveal->enter();
        reveal->start(record());
        if (c.exitAt) {
            advanceTo(c.exitAt);
            reveal->exit();
            reveal->exit();
        }
        advanceTo(10000);
        EXPECT_EQ(called_, c.calls);
        if (!c.enter) {
            EXPECT_EQ(support::playedEffects(), Sounds{});
        }
        // Left in the reveal, the coins have sounded but were not collected, so the collecting
        // sound is absent.
        if (c.exitAt && c.exitAt < revealMs) {
            EXPECT_EQ(support::playedEffects(), Sounds{"quest_reward_gold"});
        }
        reveal->getViewObject()->removeSelf();
    }
}

TEST_F(RewardCompTest, OnlyTheTakenAnimationAndReuseWithAnotherRecord) {
    // With the flag set, the reveal and its `quest_reward_gem` sound are left out and the taken
    // animation starts at once.
    const auto gems = comp({{"type", "Gems"}, {"animation", "reward_get_gold"}}, true);
    gems->enter();
    gems->start(record());
    advance(takenMs + 30);
    EXPECT_EQ(called_, 1);
    EXPECT_EQ(support::playedEffects(), Sounds{"quest_reward_collect_gems"});

    // The quest reuses one card reveal: the record changes the card and its decoration.
    const auto cards = comp({{"type", "Card"}, {"card", "orc"}, {"animation", "reward_get_card"}});
    cards->enter();
    cards->start(record());
    advance(cardRevealMs + 30);
    ASSERT_TRUE(card_);
    EXPECT_TRUE(card_->getDecoration("largeDecoration")) << "a card the player does not know is new";
    // Holding the old card keeps its address in use, so the later comparison cannot mistake a new
    // card at the same address for it.
    const auto first = card_;
    // The reveal is left before its record changes and entered again before it restarts. Knowing
    // "elf" beforehand is what keeps the second card free of the decoration.
    cards->exit();
    user().addKnownCard("elf");
    cards->updateRewardData({{"type", "Card"}, {"card", "elf"}, {"animation", "reward_get_card"}});
    cards->updateRewardData(Value());  // keeps the record
    cards->enter();
    cards->start(record());
    advance(cardRevealMs + 30);
    EXPECT_EQ(called_, 3);
    ASSERT_NE(card_, first);
    EXPECT_EQ(card_->getCardData()->value("card_template_id", Value()), "elf");
    EXPECT_FALSE(card_->getDecoration("largeDecoration"));
}

TEST_F(RewardCompTest, BadRecordsLogAndTheRevealStillEnds) {
    struct Case {
        const char* what;
        Value reward;
        const char* line;
        Sounds sounds;
    };
    // A reward without a named animation shows an empty reveal, which waits for the skip tap.
    const Case cases[] = {
        {"no type", {{"amount", 5}}, "unknown reward type", {}},
        {"an unknown type", {{"type", "Dragon"}, {"animation", "reward_get_gold"}}, "unknown reward type", {}},
        {"an animation the model lacks", {{"type", "Gems"}, {"animation", "reward_get_nothing"}},
         "no reward animation", {"quest_reward_gem", "quest_reward_collect_gems"}},
        {"no animation", {{"type", "BoosterToken"}}, "no reward animation", {"quest_reward_token"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        support::startAudioEngine();
        support::LogRecorder log;
        called_ = 0;
        const auto reveal = comp(c.reward);
        reveal->enter();
        reveal->start(record());
        // A reveal that waits for a tap must stay silent well past the skip delay. The others have
        // no catcher and run to their end in the wait below, whose 1350 ms cover a 1200 ms reveal
        // or a 1320 ms taken animation.
        if (reveal->skipCatcher()) {
            advance(RewardComp::skipDelayMs + 10000);
            EXPECT_EQ(called_, 0) << "it never ends by itself";
            tap(*reveal);
        }
        advance(takenMs + 30);
        EXPECT_EQ(called_, 1);
        EXPECT_TRUE(log.has(c.line)) << log.take();
        EXPECT_EQ(support::playedEffects(), c.sounds);
        reveal->getViewObject()->removeSelf();
    }
    called_ = 0;
    const auto empty = comp(Value());
    empty->enter();
    empty->start(record());
    advance(10000);
    EXPECT_EQ(called_, 0) << "without a reward nothing starts";
}

// The reveal's slot carries the card: measured as the reveal hands it over, the card covers the
// slot's box on the place its layout names on the screen, also inside a screen's view, which
// stands on the screen's centre.
TEST_F(RewardCompTest, TheWonCardStandsOnTheScreensCentreAtTheSlotsSize) {
    // Moves the parent's origin to the screen's centre, so a card placed without regard to its
    // parent would be off in one of the two rounds.
    const auto centre = platform::display::Group::create(stage().get());
    centre->x = platform::display::Stage::contentWidth / 2;
    centre->y = platform::display::Stage::contentHeight / 2;
    for (const auto& parent : {stage(), centre}) {
        SCOPED_TRACE(parent == centre ? "in a screen's view" : "on the stage");
        const auto reveal = RewardComp::create(
            {.parent = parent, .reward = {{"type", "Card"}, {"card", "orc"}, {"animation", "reward_get_card"}}});
        reveal->enter();
        // Filled inside the callback, at the moment of the handover; it stays unset if no card
        // arrives, which the assert below reports.
        std::optional<util::gfxutil::ContentArea> shown;
        reveal->start([&shown](const std::shared_ptr<CompCardV3>& card) {
            if (card) shown = util::gfxutil::getContentArea(card->getViewObject());
        });
        advance(cardRevealMs + 100);
        ASSERT_TRUE(shown);
        EXPECT_NEAR(shown->x, platform::display::Stage::contentWidth / 2, 1);
        EXPECT_NEAR(shown->y, platform::display::Stage::contentHeight / 2, 1);
        EXPECT_NEAR(shown->dx, 100, 1);
        EXPECT_NEAR(shown->dy, 140, 1);
        reveal->getViewObject()->removeSelf();
    }
}

}  // namespace
}  // namespace ui::components
