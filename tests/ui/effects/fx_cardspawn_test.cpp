/*
 * Checks the effect that takes a card out of its group, reveals it under a flash and hands it
 * back. The fixture builds a card in a home group and an idle effect, and stores the clock time of
 * each callback. A start moves the card into the effect, close returns it to its group, and exit
 * stops the reveal with the card still inside.
 */
#include "ui/effects/fx_cardspawn.h"

#include <gtest/gtest.h>

#include "qvlib/display/autohd.h"
#include "support/log_recorder.h"
#include "ui/effects/card_effect_fixture.h"

namespace ui::effects {
namespace {

class CardSpawnTest : public effect_tests::EffectTest {
protected:
    void SetUp() override {
        EffectTest::SetUp();
        makeScene();
    }
    // A card in a group of the screen and an idle effect.
    void makeScene() {
        // Tests that loop over cases run this again, so no case inherits a moved card or an
        // earlier callback time. Home group and effect stand at different places, so a card moved
        // between them needs its position converted to stay put.
        calls_.clear();
        home_ = platform::display::Group::create(stage().get());
        home_->x = 60;
        home_->y = 300;
        card_ = components::CompCardV3::create({{"stats", true}}, home_);
        card_->update(record());
        effect_ = FxCardSpawn::create();
        effect_->getViewObject()->x = 160;
        effect_->getViewObject()->y = 200;
    }
    double cardAlpha() const { return card_->getViewObject()->alpha; }
    bool cardInEffect() const { return card_->getViewObject()->parent() == effect_->getViewObject().get(); }

    platform::display::GroupPtr home_;
    std::shared_ptr<components::CompCardV3> card_;
    std::shared_ptr<FxCardSpawn> effect_;
    std::vector<double> calls_;
    // Keeps the time of each call, so one vector gives both the number of calls and their moments.
    std::function<void()> recordCall() {
        return [this] { calls_.push_back(platform::runtime::Runtime::getInstance().getTimer()); };
    }
};

// The steps add up to 1949 + 1 + 799 + 1 = 2750 ms: the card turns opaque at 1950 and the callback
// is due in the last millisecond.
TEST_F(CardSpawnTest, RevealsTheCardUnderTheFlashAndCallsBackOnceWhenTheFlashHasFaded) {
    const double begin = platform::runtime::Runtime::getInstance().getTimer();
    effect_->start(card_, recordCall());
    EXPECT_TRUE(cardInEffect());
    advance(1949);
    EXPECT_DOUBLE_EQ(cardAlpha(), 0.01);  // nearly invisible until the flash has opened
    advance(1);
    EXPECT_DOUBLE_EQ(cardAlpha(), 1);
    advance(799);
    EXPECT_TRUE(calls_.empty());
    advance(1);
    ASSERT_EQ(calls_.size(), 1u);
    EXPECT_DOUBLE_EQ(calls_[0] - begin, FxCardSpawn::revealMs);
    advance(20000);  // the glows keep turning; no second call
    EXPECT_EQ(calls_.size(), 1u);
    EXPECT_TRUE(cardInEffect());
}

TEST_F(CardSpawnTest, CloseGivesTheCardBackToItsGroupWhereItStandsAndEndsAtRestAfter200Ms) {
    const auto view = card_->getViewObject();
    effect_->start(card_, [] {});
    advance(3000);
    // Taken while the card is in the effect. Its local position changes with the parent, so the
    // comparison needs content coordinates.
    const auto onScreen = view->localToContent({0, 0});
    effect_->close(recordCall());
    EXPECT_EQ(view->parent(), home_.get());
    EXPECT_NEAR(view->localToContent({0, 0}).x, onScreen.x, 1e-9);
    EXPECT_NEAR(view->localToContent({0, 0}).y, onScreen.y, 1e-9);
    EXPECT_EQ(effect_->heldCard(), nullptr);
    advance(199);
    EXPECT_TRUE(calls_.empty());
    advance(1);
    EXPECT_EQ(calls_.size(), 1u);
    // The view has to end at its plain scale and alpha, so nothing of the closing animation stays
    // on it.
    EXPECT_DOUBLE_EQ(effect_->getViewObject()->xScale, 1);
    EXPECT_DOUBLE_EQ(effect_->getViewObject()->alpha, 1);
}

// The three stops come before 1950 ms, when the card would turn opaque, so it is left at alpha
// 0.01. Neither exit nor close raises it.
TEST_F(CardSpawnTest, ExitOrCloseBeforeTheEndLeavesNoPendingCallback) {
    struct Case {
        const char* name;
        double stopAt;
        bool close;
        double alphaHandedBack;
    };
    for (const Case& c :
         {Case{"exit during the glow", 1000, false, 0.01}, Case{"exit under the flash", 1900, false, 0.01},
          Case{"close before the flash", 1000, true, 0.01}}) {
        SCOPED_TRACE(c.name);
        makeScene();
        effect_->start(card_, recordCall());
        advance(c.stopAt);
        if (c.close) {
            effect_->close();
            EXPECT_EQ(card_->getViewObject()->parent(), home_.get());
        } else {
            effect_->exit();
            EXPECT_TRUE(cardInEffect());  // exit keeps the card inside
        }
        EXPECT_DOUBLE_EQ(cardAlpha(), c.alphaHandedBack);
        // Together with stopAt this outlasts the 2750 ms of a full reveal, so a callback still
        // pending would show.
        advance(5000);
        EXPECT_TRUE(calls_.empty());
    }
}

// After exit the card is still a child of the effect's view and goes with it, unless close has
// handed it back first.
TEST_F(CardSpawnTest, RemovingTheEffectRemovesTheCardItStillHolds) {
    effect_->start(card_, recordCall());
    advance(3000);
    effect_->exit();
    effect_->getViewObject()->removeSelf();
    EXPECT_TRUE(card_->getViewObject()->_quorvel_object_removed());
}

// The second card has a record but no parent group. Both starts must leave the effect without a
// card, and 4000 ms outlasts a full reveal.
TEST_F(CardSpawnTest, AStartWithoutACardInTheDisplayDoesNothing) {
    const auto loose = components::CompCardV3::create({});
    loose->update(record());
    for (const auto& card : {std::shared_ptr<components::CompCardV3>(), loose}) {
        effect_->start(card, recordCall());
        advance(4000);
        EXPECT_EQ(effect_->heldCard(), nullptr);
        EXPECT_TRUE(calls_.empty());
    }
}

TEST_F(CardSpawnTest, BadInputIsLoggedAndTheRevealSkipsToItsEnd) {
    struct Case {
        const char* name;
        bool withRecord;
        bool withImages;
        const char* logged;
    };
    for (const Case& c : {Case{"a card without a record", false, true, "the card has no record"},
                          Case{"missing glow images", true, false, "missing image"}}) {
        SCOPED_TRACE(c.name);
        // Installed per case because the missing-image case replaces the index with an empty one.
        support::installSkinImageIndex();
        makeScene();
        if (!c.withRecord) card_ = components::CompCardV3::create({}, home_);
        // Emptied after the scene is built, so that start is the one to meet the missing images.
        if (!c.withImages) qvlib::display::AutoHD::getInstance().setImageData(Value::object());
        support::LogRecorder log;
        effect_->start(card_, recordCall());
        advance(0);
        EXPECT_TRUE(log.has(c.logged));
        EXPECT_EQ(calls_.size(), 1u);
        // After the skip the card must be fully visible, not left at the 0.01 of an unfinished
        // reveal.
        EXPECT_DOUBLE_EQ(cardAlpha(), 1);
    }
}

}  // namespace
}  // namespace ui::effects
