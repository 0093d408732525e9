/*
 * Plays the host of a booster opening and checks the dialogue between host and effect. The effect
 * asks with readyForCard, and the fixture answers from inside the handler with the next record:
 * drawCard while more are left, drawingFinished for the last. A tap on a drawn card collects it
 * and leads to the next request; after the last one the dimmer fades out and drawCardsDone
 * follows. Events are stored with their time since SetUp, so one list shows both order and timing.
 */
#include "ui/effects/fx_drawcards2.h"

#include <gtest/gtest.h>

#include <cmath>

#include "qvlib/valuefields.h"
#include "support/audio.h"
#include "ui/components/anim_document.h"
#include "ui/components/card_decoration.h"
#include "ui/components/comp_card_v3.h"
#include "ui/effects/card_effect_fixture.h"
#include "util/util.h"

namespace ui::effects {
namespace {

using effect_tests::animationLength;
// The host's side of the protocol over a list of records, recording what it hears with the time.
class BoosterTest : public effect_tests::EffectTest {
protected:
    void SetUp() override {
        EffectTest::SetUp();
        effect_ = FxDrawCards2::create();
        listener_.setHandler("readyForCardHandler", [this](qvlib::EventDispatcher&, const Value& data) {
            heard("readyForCard", data);
            // With no records the request stays unanswered and the effect waits; the test of
            // missing records relies on it.
            if (cards_.empty()) return;
            const auto next = cards_.front();
            cards_.erase(cards_.begin());
            // Tested after the erase: empty means that next was the last record. A list of one
            // therefore goes straight to drawingFinished.
            cards_.empty() ? effect_->drawingFinished(next) : effect_->drawCard(next);
        });
        listener_.setHandler("drawCardsDoneHandler",
                             [this](qvlib::EventDispatcher&, const Value& data) { heard("drawCardsDone", data); });
        effect_->addEventListener("readyForCard", listener_);
        effect_->addEventListener("drawCardsDone", listener_);
        begin_ = now();
    }
    static double now() { return platform::runtime::Runtime::getInstance().getTimer(); }
    void heard(const std::string& name, const Value& data) {
        EXPECT_EQ(qvlib::stringField(data, "name"), name);
        // Rounded to whole milliseconds, so small fractions in the clock do not matter; at formats
        // the expected entries the same way.
        flow_.push_back(name + " @" + std::to_string(std::lround(now() - begin_)));
    }
    // A tap, and whether it reached the screen below the effect.
    bool tapPasses() {
        const int before = tapsBelow();
        tap();
        return tapsBelow() > before;
    }
    static std::string at(const std::string& name, double ms) {
        return name + " @" + std::to_string(std::lround(ms));
    }
    static game::CardPtr card(int level) { return record({{"level", level}}); }

    std::shared_ptr<FxDrawCards2> effect_;
    std::vector<game::CardPtr> cards_;
    std::vector<std::string> flow_;
    qvlib::EventListener listener_;
    double begin_ = 0;
    const double shuffle_ = animationLength("cardshop1b.json"), draw_ = animationLength("cardshop2a.json"),
                 collect_ = animationLength("cardshop2b.json"), lastCollect_ = animationLength("cardshop3b.json");
};

TEST_F(BoosterTest, ThreeCardsFollowTheProtocolAndOnlyATapOnADrawnCardMovesOn) {
    cards_ = {card(3), card(5), card(7)};
    // Given the area of a stack, the effect shuffles first, so the first request comes after
    // shuffle_ and not at 0.
    effect_->update(util::gfxutil::ContentArea{160, 400, 60, 84});
    std::vector<std::string> expected;
    // The time of the latest request, from which the next draw runs, since the handler answers
    // within the event.
    double t = shuffle_;
    expected.push_back(at("readyForCard", t));
    for (const int level : {3, 5}) {
        SCOPED_TRACE(level);
        // Goes to the middle of the draw. In the first pass this covers the shuffle too; in the
        // second the clock already stands at t, so draw_ / 2 is left.
        advance(t + draw_ / 2 - (now() - begin_));
        EXPECT_FALSE(tapPasses());  // during the draw: swallowed, nothing moves
        advance(draw_ / 2);
        ASSERT_TRUE(effect_->currentCard());
        EXPECT_EQ(effect_->currentCard()->getCardData()->value("level", 0), level);  // the record as given
        EXPECT_FALSE(tapPasses());  // drawn: this tap collects
        advance(collect_ / 2);
        EXPECT_FALSE(tapPasses());  // during the collect: swallowed
        advance(collect_ / 2);
        t += draw_ + collect_;
        expected.push_back(at("readyForCard", t));
        EXPECT_EQ(flow_, expected);
    }
    advance(draw_);
    EXPECT_EQ(effect_->currentCard()->getCardData()->value("level", 0), 1);  // the last: level 1 of its template
    EXPECT_EQ(effect_->currentCard()->getCardData()->value("card_template_id", Value()), "orc");
    EXPECT_FALSE(tapPasses());  // the finishing tap
    // The last collect is still playing here, so touches are released before the animation ends.
    EXPECT_TRUE(tapPasses());   // from here on touches pass
    advance(lastCollect_);
    EXPECT_EQ(effect_->currentCard(), nullptr);
    // The fade follows the collect. One millisecond before its nominal end the list still holds
    // just the three requests.
    advance(FxDrawCards2::dimOutMs - 1);
    EXPECT_EQ(flow_, expected);
    advance(1000.0 / 60 + 1);  // the fade's last frame
    ASSERT_EQ(flow_.size(), 4u);
    // Compares the start of the text and leaves the time out, as the fade ends on a frame.
    EXPECT_EQ(flow_.back().rfind("drawCardsDone @", 0), 0u);
    EXPECT_DOUBLE_EQ(effect_->dimmer()->alpha, 0);
    // One shuffle, then a draw and a collect for each of the three cards.
    EXPECT_EQ(support::playedEffects(),
              (std::vector<std::string>{"shop_shuffle_cards2", "shop_draw_card", "shop_card_collect", "shop_draw_card",
                                        "shop_card_collect", "shop_draw_card", "shop_card_collect"}));
}

// Without an area, update sends the request at once, and the handler's answer puts the card up
// before update returns. The record's level 4 becomes 1, as for the last card of a longer list.
TEST_F(BoosterTest, WithoutAStackTheOnlyCardIsDrawnAtOnceWhileTheDimmerFadesIn) {
    cards_ = {card(4)};
    effect_->update();
    EXPECT_EQ(flow_, (std::vector<std::string>{"readyForCard @0"}));
    ASSERT_TRUE(effect_->currentCard());
    EXPECT_EQ(effect_->currentCard()->getCardData()->value("level", 0), 1);
    EXPECT_TRUE(effect_->dimmer()->isVisible);
    advance(FxDrawCards2::dimInMs);
    EXPECT_DOUBLE_EQ(effect_->dimmer()->alpha, FxDrawCards2::dimAlpha);
}

// The drawn card stands in the screen-sized middle of the effect, yet its stats strip stays on its
// bottom edge, and the animation's card-shaped slot shows it in its own proportions.
TEST_F(BoosterTest, TheDrawnCardShowsInItsOwnProportionsWithItsStatsOnIt) {
    cards_ = {card(4)};
    effect_->update();
    advance(draw_ + 100);
    ASSERT_TRUE(effect_->currentCard());
    const auto view = effect_->currentCard()->getViewObject();
    EXPECT_NEAR(view->xScale, view->yScale, 1e-9);
    const auto picture = components::card_parts::layoutSize(components::CompCardV3::imageLayout);
    // The tolerance is absolute on height over width: for a picture ratio of 1.4, results from 1.2
    // to 1.6 would pass. The equal scales checked above rule out stretching.
    EXPECT_NEAR(view->contentBounds().height() / view->contentBounds().width(), picture.height / picture.width, 0.2);
}

// The list is empty, so the test itself answers the request. A null card is ignored and leaves the
// effect waiting; a null last card ends the sequence without a tap or a fade.
TEST_F(BoosterTest, MissingRecordsEndOrStallWithoutACrash) {
    effect_->update();
    advance(FxDrawCards2::dimInMs);
    effect_->drawCard(nullptr);  // nothing to show, nothing happens
    EXPECT_EQ(effect_->currentCard(), nullptr);
    EXPECT_EQ(flow_, (std::vector<std::string>{"readyForCard @0"}));
    effect_->drawingFinished(nullptr);  // reports the end at once, the dimmer stays
    EXPECT_EQ(flow_.back(), at("drawCardsDone", FxDrawCards2::dimInMs));
    EXPECT_DOUBLE_EQ(effect_->dimmer()->alpha, FxDrawCards2::dimAlpha);
}

TEST_F(BoosterTest, RemovingTheEffectRemovesTheCardAndThePlayersOnTop) {
    cards_ = {card(2), card(3)};
    effect_->update();
    // The first of two cards, put up during update. Holding the view keeps the object readable
    // after its removal.
    const auto shown = effect_->currentCard()->getViewObject();
    // Counted after update, when the players are on the root, so the difference shows that removal
    // takes them along.
    const std::size_t onTop = platform::display::Stage::getInstance().root().numChildren();
    effect_->getViewObject()->removeSelf();
    EXPECT_TRUE(shown->_quorvel_object_removed());
    EXPECT_EQ(platform::display::Stage::getInstance().root().numChildren(), onTop - 4);  // the effect, 3 players
    // No expectation follows: whatever is left of the draw must run out without a crash on the
    // removed objects.
    advance(5000);
}

}  // namespace
}  // namespace ui::effects
