/*
 * Runs explosion effects against the runtime's clock and reads their images by child index, so the
 * checks depend on the order in which the group holds its children. The fixture makes an effect in
 * SetUp and keeps both it and its group; a test takes a start time from startOnFrame, starts the
 * burst and moves to offsets from that time with advanceTo. The same rest look is expected after
 * creation and after a finished burst.
 */
#include "ui/effects/fx_explosion.h"

#include <gtest/gtest.h>

#include "platform/transition/transition.h"
#include "ui/effects/effect_fixture.h"

namespace ui::effects {
namespace {

class FxExplosionTest : public EffectTest {
protected:
    void SetUp() override {
        EffectTest::SetUp();
        explosion_ = FxExplosion::create();
        ASSERT_TRUE(explosion_);
        view_ = explosion_->getViewObject();
    }
    const platform::display::DisplayObject& image(std::size_t i) const { return *view_->children().at(i); }
    bool seen(std::size_t i) const { return image(i).isVisible && image(i).alpha > 0; }
    // Exact comparison is meant here: the rest values are set, not reached by a tween. Image 3
    // must also be hidden itself, because it appears later than the rest of the group.
    bool atRest() const {
        const double scales[] = {0.001, 1.7, 0.001, 1};
        for (std::size_t i = 0; i < 4; ++i)
            if (image(i).x != 0 || image(i).y != 0 || image(i).xScale != scales[i]) return false;
        return !view_->isVisible && !image(3).isVisible;
    }

    std::shared_ptr<FxExplosion> explosion_;
    platform::display::GroupPtr view_;
};

TEST_F(FxExplosionTest, MadeAtTheTopOfTheDisplayAtRestWithItsAnglesDrawnOnce) {
    EXPECT_EQ(view_->parent(), &platform::display::Stage::getInstance().root());
    EXPECT_TRUE(atRest());
    const double base = explosion_->baseAngle();
    EXPECT_GE(base, 0);
    EXPECT_LE(base, 90);
    // Images 0, 2 and 3 share the base angle; image 1 is turned a further 30 to 75 degrees, so a
    // base of 90 allows it up to 165.
    for (const std::size_t i : {0u, 2u, 3u}) EXPECT_DOUBLE_EQ(image(i).rotation, base);
    EXPECT_GE(image(1).rotation - base, 30);
    EXPECT_LE(image(1).rotation - base, 75);
}

TEST_F(FxExplosionTest, BurstsAtTheGivenPointAndCallsBackAtRestAfterTheSmokeFades) {
    struct Row {
        double atMs;
        bool innerShown;
        bool flareSeen, ringSeen, innerSeen;  // shown at an alpha above 0
        bool called;
    };
    // The rows at 880 and 905 bracket the end of the burst: shown and not yet called back, then
    // hidden and called back.
    const Row rows[] = {
        {50, false, true, true, false, false},  {150, true, true, true, true, false},
        {450, true, true, false, true, false},  {520, true, false, false, false, false},
        {880, true, false, false, false, false}, {905, false, false, false, false, true},
    };
    int called = 0;
    explosion_->setPosition(100, 200);
    EXPECT_DOUBLE_EQ(image(2).x, 100);
    EXPECT_DOUBLE_EQ(image(3).y, 200);
    const double t0 = startOnFrame();
    explosion_->start([&] { ++called; });
    for (const Row& row : rows) {
        SCOPED_TRACE(row.atMs);
        advanceTo(t0, row.atMs);
        EXPECT_EQ(image(3).isVisible, row.innerShown);
        // By 905 ms the images are back at rest with y at 0, so the checks below, such as y above
        // 200, no longer apply.
        if (row.called) continue;
        EXPECT_TRUE(view_->isVisible);
        EXPECT_EQ(seen(0), row.flareSeen);
        EXPECT_EQ(seen(1), row.ringSeen);
        EXPECT_EQ(seen(3), row.innerSeen);
        EXPECT_GT(image(2).alpha, 0);
        EXPECT_GT(image(2).y, 200);
        EXPECT_EQ(called, 0);
    }
    EXPECT_EQ(called, 1);
    EXPECT_TRUE(atRest());

    // Without a new position the next burst starts at the group's origin.
    const double t1 = startOnFrame();
    explosion_->start();
    advanceTo(t1, 450);
    EXPECT_DOUBLE_EQ(image(2).x, 0);
    // Image 2 has drifted 35 units down by 450 ms, which is why the loop above expects its y to be
    // beyond the starting 200.
    EXPECT_NEAR(image(2).y, 35, 1e-9);
}

TEST_F(FxExplosionTest, ExitOrRemovalBeforeTheEndNeverCallsBack) {
    for (const bool remove : {false, true}) {
        SCOPED_TRACE(remove ? "remove" : "exit");
        const auto explosion = FxExplosion::create();
        int called = 0;
        const double t0 = startOnFrame();
        explosion->start([&] { ++called; });
        advanceTo(t0, 600);
        if (remove)
            explosion->getViewObject()->removeSelf();
        else
            explosion->exit();
        EXPECT_FALSE(explosion->getViewObject()->isVisible);
        // An undisturbed burst calls back by 905 ms, so at 2000 a surviving callback would have
        // been counted.
        advanceTo(t0, 2000);
        EXPECT_EQ(called, 0);
        EXPECT_EQ(platform::transition::activeCount(), 0u);
    }
}

}  // namespace
}  // namespace ui::effects
