/*
 * Steps a pair of lightning bolts, the second mirrored, through fixed levels and compares both
 * images at chosen times. The fixture creates the effect in a parent group and reads the bolts as
 * the first two children of its view. One level describes both the alpha and the vertical scale of
 * a bolt. Runs may overlap on the same images, so the last write decides what is seen.
 */
#include "ui/effects/fx_lightning.h"

#include <gtest/gtest.h>

#include "ui/effects/effect_fixture.h"

namespace ui::effects {
namespace {

class FxLightningTest : public EffectTest {
protected:
    void SetUp() override {
        EffectTest::SetUp();
        parent_ = platform::display::Group::create();
        lightning_ = FxLightning::create({parent_});
        ASSERT_TRUE(lightning_);
        view_ = lightning_->getViewObject();
    }
    const platform::display::DisplayObject& bolt() const { return *view_->children().at(0); }
    const platform::display::DisplayObject& mirror() const { return *view_->children().at(1); }
    // A level of 0.5 means alpha 0.5 and yScale 0.5, but level 0 means alpha 0 with yScale 0.01,
    // so the scale never reaches zero.
    void expectLevels(double boltLevel, double mirrorLevel) const {
        for (const auto& [image, level] : {std::pair{&bolt(), boltLevel}, std::pair{&mirror(), mirrorLevel}}) {
            EXPECT_DOUBLE_EQ(image->alpha, level);
            EXPECT_DOUBLE_EQ(image->yScale, level == 0 ? 0.01 : level);
        }
    }

    platform::display::GroupPtr parent_;
    std::shared_ptr<FxLightning> lightning_;
    platform::display::GroupPtr view_;
};

TEST_F(FxLightningTest, CreatedInItsParentAtRestWithTheSecondBoltMirrored) {
    EXPECT_EQ(view_->parent(), parent_.get());
    EXPECT_FALSE(view_->isVisible);
    expectLevels(0, 0);
    EXPECT_DOUBLE_EQ(mirror().xScale, -1);
}

// 0 stands for the rest look: vertical scale 0.01 and alpha 0.
TEST_F(FxLightningTest, StepsEveryEightyMillisecondsWithOrWithoutACallback) {
    struct Row {
        double atMs;
        double bolt, mirror;
    };
    // The mirror repeats the bolt's levels one step of 80 ms later: the bolt is at 1 from 160 ms,
    // the mirror from 240. Most rows sit 40 ms after a step, away from frame rounding.
    const Row rows[] = {{0, 0.25, 0}, {40, 0.25, 0}, {120, 0.5, 0}, {200, 1, 0.5},    {280, 0.5, 1},
                        {360, 0.25, 0.5}, {440, 0, 0.25}, {470, 0, 0.25}, {500, 0, 0}};
    for (const bool withCallback : {true, false}) {
        SCOPED_TRACE(withCallback ? "with callback" : "without");
        int called = 0;
        const double t0 = startOnFrame();
        if (withCallback)
            lightning_->start([&] { ++called; });
        else
            lightning_->start();
        for (const Row& row : rows) {
            SCOPED_TRACE(row.atMs);
            advanceTo(t0, row.atMs);
            expectLevels(row.bolt, row.mirror);
            // The callback belongs to the last step at 480 ms, between the rows at 470 and 500.
            EXPECT_EQ(called, withCallback && row.atMs >= 480 ? 1 : 0);
        }
        // Back at rest with a callback; without one the group stays shown, ready to start again.
        EXPECT_EQ(view_->isVisible, !withCallback);
    }
}

TEST_F(FxLightningTest, ASecondStartRunsBesideTheFirstAndExitCancelsBoth) {
    int called = 0;
    const double t0 = startOnFrame();
    lightning_->start([&] { ++called; });
    advanceTo(t0, 160);
    lightning_->start([&] { ++called; });
    advanceTo(t0, 200);
    expectLevels(0.25, 0);  // the second run's first step came last
    advanceTo(t0, 250);
    // The bolt is at 0.5 in both runs now: the first is 240 ms old and falling, the second 80 ms
    // old and rising.
    expectLevels(0.5, 1);  // the first run's step at 240 ms, and the second's bolt
    lightning_->exit();
    EXPECT_FALSE(view_->isVisible);
    // Left alone, the runs would have ended at 480 and 640 ms, so both callbacks would have been
    // counted by now.
    advanceTo(t0, 2000);
    expectLevels(0, 0);
    EXPECT_EQ(called, 0);
}

}  // namespace
}  // namespace ui::effects
