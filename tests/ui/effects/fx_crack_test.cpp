/*
 * Tests an effect that shakes a target while a crack picture grows, then hides the crack during a
 * flash. The clock runs in frames, and tables give the state expected at chosen moments. The shake
 * ends between 550 and 650 ms; the crack vanishes and onDone fires between 760 and 790 ms, while
 * the flash is still up. Further tests start the effect again while it runs, or stop it, and check
 * that the target returns to its place.
 */
#include "ui/effects/fx_crack.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/display/shapes.h"
#include "platform/transition/transition.h"
#include "ui/effects/effect_fixture.h"

namespace ui::effects {
namespace {

class FxCrackTest : public EffectTest {
protected:
    void SetUp() override {
        EffectTest::SetUp();
        parent_ = platform::display::Group::create();
        target_ = platform::display::newRect(parent_.get(), 0, 0, 80, 60);
        target_->x = startX;
        target_->y = startY;
        crack_ = FxCrack::create({parent_});
        ASSERT_TRUE(crack_);
        // The tests pass target heights as multiples of this one, which would mean nothing if it
        // were 0. A fatal failure here keeps the test body from running.
        ASSERT_GT(crack_->crackHeight(), 0);
    }
    // Both accessors rely on the order of the view's children: the crack picture first, the flash
    // second. The static cast below does not check the type at run time.
    const platform::display::DisplayObject& crackImage() const { return *crack_->getViewObject()->children().at(0); }
    platform::display::GroupPtr flashView() const {
        return std::static_pointer_cast<platform::display::Group>(crack_->getViewObject()->children().at(1));
    }

    static constexpr double startX = 50;
    static constexpr double startY = 20;
    platform::display::GroupPtr parent_;
    platform::display::ObjectPtr target_;
    std::shared_ptr<FxCrack> crack_;
};

// The crack grows to the target's height whatever the picture's own height: k = height ÷ H.
TEST_F(FxCrackTest, ShakeAndGrowthScaleWithTheTargetHeight) {
    // Scales are stated for k = 1. With k = 2 the row at 250 ms expects 1.2 × 2 = 2.4 across and
    // 0.4 × 2 = 0.8 down. The zeros in the first row and in the rows after done are not compared.
    struct Row {
        double atMs;
        double xScale, yScale;  // of the crack, in k
        bool shaking, flashShown, done;
    };
    const Row rows[] = {
        {50, 0, 0, true, false, false},  // before the first step ends: 1 × 0.001, checked below
        {150, 1, 0.1, true, false, false},
        {250, 1.2, 0.4, true, false, false},
        {350, 1.5, 0.5, true, true, false},
        {450, 1.6, 0.7, true, true, false},
        {550, 1.9, 0.9, true, true, false},
        {650, 2, 1, false, true, false},
        {760, 2, 1, false, true, false},
        {790, 0, 0, false, true, true},
        {1300, 0, 0, false, false, true},
    };
    // The second pass starts the same effect object again, so it also shows that a finished run
    // can be repeated.
    for (const double heights : {1.0, 2.0}) {
        const double k = heights;
        SCOPED_TRACE("target " + std::to_string(heights) + " crack heights");
        int done = 0;
        double minX = startX, maxX = startX;
        const double t0 = startOnFrame();
        crack_->start(target_, heights * crack_->crackHeight(), [&] { ++done; });
        EXPECT_DOUBLE_EQ(crackImage().x, startX);
        EXPECT_DOUBLE_EQ(flashView()->y, startY);
        for (const Row& row : rows) {
            SCOPED_TRACE(row.atMs);
            // Single frames, not one jump, so that the extremes of the shake are seen. The loop
            // ends on the first frame at or after the row's time.
            while (now() < t0 + row.atMs) {
                platform::runtime::Runtime::getInstance().advance(platform::runtime::Runtime::frameMs);
                minX = std::min(minX, target_->x);
                maxX = std::max(maxX, target_->x);
            }
            EXPECT_EQ(crack_->isShaking(), row.shaking);
            EXPECT_EQ(flashView()->isVisible, row.flashShown);
            EXPECT_EQ(done, row.done ? 1 : 0);
            EXPECT_EQ(crackImage().isVisible, !row.done);
            if (row.atMs < 100) {
                EXPECT_DOUBLE_EQ(crackImage().xScale, 1);
                EXPECT_DOUBLE_EQ(crackImage().yScale, 0.001);
            } else if (!row.done) {
                EXPECT_NEAR(crackImage().xScale, row.xScale * k, 1e-9);
                EXPECT_NEAR(crackImage().yScale, row.yScale * k, 1e-9);
            }
            if (!row.shaking) {
                EXPECT_DOUBLE_EQ(target_->x, startX);
            }
        }
        // The swing is 5k in total, half to each side: with k = 2 the target moves between 45 and
        // 55 around 50.
        const double amplitude = 5 * k;
        EXPECT_NEAR(minX, startX - amplitude / 2, 1e-9);
        EXPECT_NEAR(maxX, startX + amplitude / 2, 1e-9);
        EXPECT_DOUBLE_EQ(target_->y, startY);
    }
    EXPECT_EQ(support::playedEffects(), std::vector<std::string>(2, FxFlash::sound));
}

// The start at 550 ms is dropped together with its callback. The one at 650 ms begins a new run
// while the first flash still plays, and the first callback still comes. A run calls back some 770
// to 790 ms after its start, so the third start's call falls between 1420 and 1440. A call from
// the dropped start would have come by about 1340 and shown in the row for 1420.
TEST_F(FxCrackTest, AStartDuringTheShakeIsIgnoredAndOneAfterItKeepsTheFirstOnDone) {
    struct Row {
        double atMs;
        int first, second;
    };
    const Row rows[] = {{640, 0, 0}, {790, 1, 0}, {1420, 1, 0}, {1440, 1, 1}, {3000, 1, 1}};
    int first = 0, second = 0;
    const double t0 = startOnFrame();
    crack_->start(target_, crack_->crackHeight(), [&] { ++first; });
    advanceTo(t0, 550);
    crack_->start(target_, 3 * crack_->crackHeight(), [&] { ++second; });  // during the shake
    advanceTo(t0, 650);
    crack_->start(target_, crack_->crackHeight(), [&] { ++second; });  // during the first flash
    EXPECT_TRUE(crack_->isShaking());
    for (const Row& row : rows) {
        SCOPED_TRACE(row.atMs);
        advanceTo(t0, row.atMs);
        EXPECT_EQ(first, row.first);
        EXPECT_EQ(second, row.second);
    }
    EXPECT_DOUBLE_EQ(target_->x, startX);
    EXPECT_FALSE(crackImage().isVisible);
}

// Stopping between the start and the flash's midpoint puts everything back: no onDone, no flash,
// the target where it was, and the crack ready for the next start.
TEST_F(FxCrackTest, StopOrRemovalBeforeTheMidpointNeverCallsOnDone) {
    struct Case {
        const char* how;
        double atMs;
    };
    // By the timing of the first table, 150 and 500 ms fall in the shake and 700 ms in the flash
    // before onDone.
    const Case cases[] = {{"stop", 150}, {"exit", 500}, {"remove", 150}, {"remove", 700}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.how) + " at " + std::to_string(c.atMs));
        // Each case gets its own target and effect, since a removed view cannot serve the next
        // one.
        const auto parent = platform::display::Group::create();
        const auto target = platform::display::newRect(parent.get(), 0, 0, 10, 10);
        target->x = startX;
        const auto crack = FxCrack::create({parent});
        int done = 0;
        const double t0 = startOnFrame();
        crack->start(target, 2 * crack->crackHeight(), [&] { ++done; });
        advanceTo(t0, c.atMs);
        // As a std::string, so that the comparisons below compare text and not pointers.
        const std::string how = c.how;
        if (how == "stop") crack->stop();
        if (how == "exit") crack->exit();
        if (how == "remove") crack->getViewObject()->removeSelf();
        EXPECT_DOUBLE_EQ(target->x, startX);
        EXPECT_FALSE(crack->isShaking());
        advanceTo(t0, 2000);
        EXPECT_EQ(done, 0);
        EXPECT_DOUBLE_EQ(target->x, startX);
        EXPECT_EQ(platform::transition::activeCount(), 0u);
        // A stopped or exited effect must run in full again. 800 ms lies past its onDone, and the
        // count of 1 belongs to this run alone.
        if (how != "remove") {
            const double t1 = startOnFrame();
            crack->start(target, crack->crackHeight(), [&] { ++done; });
            advanceTo(t1, 800);
            EXPECT_EQ(done, 1);
        }
    }
}

}  // namespace
}  // namespace ui::effects
