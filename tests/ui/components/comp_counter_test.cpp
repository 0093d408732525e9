/*
 * Checks a round counter that turns over between two number labels, and a fight stripe with a name
 * and a portrait. The counter is started, updated and stepped through its flip time; afterwards
 * the second label carries the current number and the first the one before it. The stripe test
 * sends partial updates and looks at what stays.
 */
#include "ui/components/comp_counter.h"

#include <gtest/gtest.h>

#include "platform/display/text.h"
#include "ui/components/card_widget_fixture.h"
#include "ui/components/comp_fight_stripe.h"

namespace {

using ui::components::CompCounter;
using ui::components::CompFightStripe;

class CounterTest : public card_widget_tests::CardWidgetTest {
protected:
    // Gives "?" when the label has no text object, so a comparison fails with a readable value
    // instead of dereferencing null.
    static std::string text(const pellux::widgets::WidgetPtr& label) {
        const auto txt = std::dynamic_pointer_cast<platform::display::Text>(label->renderer.get("txt"));
        return txt ? txt->text() : "?";
    }
};

TEST_F(CounterTest, TurnsOverByOneOrToAGivenNumber) {
    const auto counter = CompCounter::create({stage(), "default.center", 250, "ROUND", "roundLabel"});
    ASSERT_TRUE(counter);
    EXPECT_DOUBLE_EQ(counter->firstNumberLabel()->yScale, CompCounter::folded);
    counter->start();
    advance(250);
    EXPECT_DOUBLE_EQ(counter->firstNumberLabel()->yScale, 1);
    for (const int expected : {2, 3}) {
        // Without an argument the counter goes on by one, so the loop takes it from 1 to 2 and
        // then to 3.
        counter->update();
        EXPECT_EQ(counter->current(), expected);
        advance(250);
        EXPECT_FALSE(counter->firstNumberLabel()->isVisible);
        EXPECT_DOUBLE_EQ(counter->secondNumberLabel()->yScale, 1);
    }
    counter->update(7);
    EXPECT_EQ(counter->current(), 7);
    // No time passes after the jump to 7, so this update arrives while that flip has not run; the
    // labels must still end up as 7 and 8.
    counter->update();
    EXPECT_EQ(counter->current(), 8);
    EXPECT_EQ(text(counter->secondNumberLabel()), "ROUND 8");
    EXPECT_EQ(text(counter->firstNumberLabel()), "ROUND 7");
    counter->fadeOut();
    advance(250);
    EXPECT_DOUBLE_EQ(counter->getViewObject()->alpha, 0);
    counter->exit();
    // Leaving resets the number, so a later start counts from 1 again.
    EXPECT_EQ(counter->current(), 1);
    EXPECT_FALSE(counter->firstNumberLabel()->isVisible);
}

TEST_F(CounterTest, WithoutOptionsSitsCentredFlipsInHalfASecondWithABlankCaption) {
    const auto counter = CompCounter::create();
    ASSERT_TRUE(counter);
    EXPECT_DOUBLE_EQ(counter->time(), 500);
    // The space between caption and number stays even when the caption is blank.
    EXPECT_EQ(counter->textOf(4), " 4");
    EXPECT_EQ(counter->firstNumberLabel()->initOptions->data["style"], "loadingHeadline");
    counter->start();
    advance(250);
    EXPECT_LT(counter->firstNumberLabel()->yScale, 1);
    advance(250);
    EXPECT_DOUBLE_EQ(counter->firstNumberLabel()->yScale, 1);
}

TEST_F(CounterTest, AStripeKeepsWhatAnUpdateLeavesOutAndShowsThePortraitAtFortyPoints) {
    const auto stripe = CompFightStripe::create({stage(), "fight.Player2Hud", true});
    ASSERT_TRUE(stripe);
    const auto portrait = stripe->getPlayerImageObject();
    EXPECT_EQ(text(stripe->nameLabel()), "Player1");
    // nullopt means "leave as it is": the portrait is untouched here, and the name survives the
    // next update.
    stripe->update({"Warlord", std::nullopt});
    EXPECT_EQ(text(stripe->nameLabel()), "Warlord");
    EXPECT_DOUBLE_EQ(portrait->xScale, 1);
    stripe->update({std::nullopt, "assets/gfx/hud/commons/hud_bigbutton03_fill.png"});
    // A width of 0 would make the scaled size 0 whatever the scale, so the image has to be loaded
    // first.
    ASSERT_GT(portrait->width(), 0);
    EXPECT_DOUBLE_EQ(portrait->width() * portrait->xScale, CompFightStripe::portraitSize);
    EXPECT_DOUBLE_EQ(portrait->height() * portrait->yScale, CompFightStripe::portraitSize);
    EXPECT_EQ(text(stripe->nameLabel()), "Warlord");
}

}  // namespace
