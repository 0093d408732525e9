/*
 * Exercises a loading indicator made of two rings that pop in, spin in opposite directions without
 * end and shrink away on stop. The fixture keeps one indicator and its group, and time moves by
 * relative amounts, so successive advances add up. Pop, spin and shrink are separate: a start may
 * restart one and leave another running.
 */
#include "ui/effects/fx_loading_shop.h"

#include <gtest/gtest.h>

#include "ui/effects/effect_fixture.h"

namespace ui::effects {
namespace {

class FxLoadingShopTest : public EffectTest {
protected:
    void SetUp() override {
        EffectTest::SetUp();
        rings_ = FxLoadingShop::create();
        ASSERT_TRUE(rings_);
        view_ = rings_->getViewObject();
    }
    static void advance(double ms) { platform::runtime::Runtime::getInstance().advance(ms); }

    std::shared_ptr<FxLoadingShop> rings_;
    platform::display::GroupPtr view_;
};

TEST_F(FxLoadingShopTest, PopsInAndSpinsTheRingsAgainstEachOtherWithoutEnd) {
    EXPECT_FALSE(view_->isVisible);
    EXPECT_DOUBLE_EQ(rings_->ringA()->xScale, FxLoadingShop::ringScale);
    rings_->start();
    EXPECT_TRUE(view_->isVisible);
    EXPECT_DOUBLE_EQ(view_->xScale, 0.5);
    advance(FxLoadingShop::popInMs + 20);
    EXPECT_DOUBLE_EQ(view_->alpha, 1);
    EXPECT_DOUBLE_EQ(view_->xScale, 1);
    // With the earlier advance this totals spinMs / 2 + 20, half a turn plus a little, which the
    // tolerance of 2 degrees absorbs.
    advance(FxLoadingShop::spinMs / 2 - FxLoadingShop::popInMs);
    EXPECT_NEAR(rings_->ringA()->rotation, -180, 2);
    EXPECT_NEAR(rings_->ringB()->rotation, 180, 2);
    // The angle is again near -180 and not -540, because each turn begins from 0.
    advance(FxLoadingShop::spinMs);  // a whole turn later the second turn is halfway
    EXPECT_NEAR(rings_->ringA()->rotation, -180, 2);
    EXPECT_TRUE(rings_->isSpinning());
}

TEST_F(FxLoadingShopTest, ASecondStartRestartsThePopButNotTheSpins) {
    rings_->start();
    advance(3000);
    const double turned = rings_->ringA()->rotation;
    rings_->start();
    EXPECT_DOUBLE_EQ(view_->xScale, 0.5);
    EXPECT_DOUBLE_EQ(rings_->ringA()->rotation, turned);
    advance(100);
    // Ring A turns towards negative angles, so a smaller value means it kept going. This needs
    // 3000 and 3100 ms to fall within the same turn.
    EXPECT_LT(rings_->ringA()->rotation, turned);
}

TEST_F(FxLoadingShopTest, AStartDuringTheShrinkKeepsTheRingsShownAndSpinning) {
    rings_->start();
    advance(1000);
    rings_->stop();
    advance(FxLoadingShop::shrinkMs / 2);
    rings_->start();
    // The interrupted shrink had only half its time left, so if it were still running it would
    // have hidden the rings by now.
    advance(FxLoadingShop::shrinkMs);
    EXPECT_TRUE(view_->isVisible);
    EXPECT_TRUE(rings_->isSpinning());
}

TEST_F(FxLoadingShopTest, TheFinishedShrinkStopsEverythingAndTheNextStartSpinsFromZero) {
    rings_->start();
    advance(1000);
    rings_->stop();
    advance(FxLoadingShop::shrinkMs + 20);
    EXPECT_FALSE(view_->isVisible);
    EXPECT_FALSE(rings_->isSpinning());
    EXPECT_FALSE(rings_->isPopping());
    // Finishing the shrink leaves the angle where it was; the next start puts it back to 0, unlike
    // a start while the rings still spin.
    EXPECT_NE(rings_->ringA()->rotation, 0);
    rings_->start();
    EXPECT_DOUBLE_EQ(rings_->ringA()->rotation, 0);
    EXPECT_DOUBLE_EQ(rings_->ringB()->rotation, 0);
}

TEST_F(FxLoadingShopTest, ExitStopsTheTweensAndLeavesTheRingsAsTheyAre) {
    rings_->start();
    advance(200);
    rings_->exit();
    // Read after the exit and compared a second later, so a pop still running would show as a
    // changed alpha.
    const double alpha = view_->alpha;
    advance(1000);
    EXPECT_TRUE(view_->isVisible);
    EXPECT_DOUBLE_EQ(view_->alpha, alpha);
    EXPECT_FALSE(rings_->isSpinning());
}

}  // namespace
}  // namespace ui::effects
