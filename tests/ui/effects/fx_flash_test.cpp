/*
 * Checks a two-part flash whose callback comes at the midpoint, not at the end. The fixture holds
 * the effect and its group of three images; images 0 and 1 turn in opposite directions from the
 * start, while image 2 appears at the midpoint. Runs are timed from startOnFrame, and interrupted
 * ones are watched well past their normal end for late callbacks, tweens or timers.
 */
#include "ui/effects/fx_flash.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/transition/transition.h"
#include "ui/effects/effect_fixture.h"

namespace ui::effects {
namespace {

class FxFlashTest : public EffectTest {
protected:
    void SetUp() override {
        EffectTest::SetUp();
        flash_ = FxFlash::create();
        ASSERT_TRUE(flash_);
        view_ = flash_->getViewObject();
        ASSERT_EQ(view_->numChildren(), 3u);
    }
    const platform::display::DisplayObject& image(std::size_t i) const { return *view_->children().at(i); }
    // The images must be hidden one by one as well as through the group, since image 2 has to stay
    // hidden when the next start shows the group.
    bool atRest() const {
        if (view_->isVisible) return false;
        for (std::size_t i = 0; i < 3; ++i)
            if (image(i).isVisible || image(i).alpha != 0 || image(i).xScale != 0.01 || image(i).rotation != 0) return false;
        return true;
    }

    std::shared_ptr<FxFlash> flash_;
    platform::display::GroupPtr view_;
};

TEST_F(FxFlashTest, CreatedAtRest) { EXPECT_TRUE(atRest()); }

// The scale stretches the times unless a time factor is given; the turns grow with the scale.
TEST_F(FxFlashTest, MidpointEndAndTurnsFollowScaleAndTimeFactor) {
    struct Case {
        std::optional<double> scale, timeFactor;
        double midMs, endMs, turn;
    };
    // With no options the run lasts 800 ms and turns 90 degrees by the midpoint. A scale of 2
    // doubles both, to 1600 ms and 180 degrees; a scale of 1.5 gives 90 * 1.5 = 135.
    const Case cases[] = {
        {std::nullopt, std::nullopt, 400, 800, 90},
        {2, std::nullopt, 800, 1600, 180},
        {1.5, 1.5, 600, 1200, 135},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.midMs);
        int called = 0;
        const double t0 = startOnFrame();
        flash_->start(c.scale, c.timeFactor, [&] { ++called; });
        EXPECT_TRUE(view_->isVisible);
        EXPECT_TRUE(image(0).isVisible && image(1).isVisible);
        EXPECT_FALSE(image(2).isVisible);

        // A margin of 20 ms is longer than one frame at 60 per second, so the frame that ends the
        // half cannot have run yet.
        advanceTo(t0, c.midMs - 20);
        EXPECT_EQ(called, 0);
        EXPECT_GT(image(0).rotation, 0);
        EXPECT_LT(image(1).rotation, 0);

        advanceTo(t0, c.midMs + 5);  // the frame that ends the first half
        EXPECT_EQ(called, 1);
        EXPECT_DOUBLE_EQ(image(0).rotation, c.turn);
        EXPECT_DOUBLE_EQ(image(1).rotation, -c.turn);
        EXPECT_TRUE(image(2).isVisible);
        EXPECT_DOUBLE_EQ(image(2).alpha, 1);

        advanceTo(t0, c.endMs - 20);
        EXPECT_TRUE(view_->isVisible);
        EXPECT_GT(image(0).rotation, c.turn);
        // The bound grows with the scale: a scale of 2 needs image 2 above 3, and no scale counts
        // as 1.
        EXPECT_GT(image(2).xScale, 1.5 * c.scale.value_or(1));

        advanceTo(t0, c.endMs + 5);
        EXPECT_EQ(called, 1);
        EXPECT_TRUE(atRest());
    }
    // The three runs reuse one effect, and each start plays the sound once.
    EXPECT_EQ(support::playedEffects(), std::vector<std::string>(3, FxFlash::sound));
}

TEST_F(FxFlashTest, StoppedOrRemovedBeforeTheMidpointNeverCallsBack) {
    struct Case {
        const char* how;
        double atMs;
        int calls;
    };
    // The default midpoint is at 400 ms, so a stop at 390 still prevents the callback, while at
    // 500 it has already come and must not come again.
    const Case cases[] = {
        {"stop", 200, 0},
        {"exit", 390, 0},
        {"remove", 200, 0},
        {"stop", 500, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.how) + " at " + std::to_string(c.atMs));
        const auto flash = FxFlash::create();
        const auto parent = platform::display::Group::create();
        parent->insert(flash->getViewObject());
        int called = 0;
        const double t0 = startOnFrame();
        flash->start({}, {}, [&] { ++called; });
        advanceTo(t0, c.atMs);
        const std::string how = c.how;
        if (how == "stop") flash->stop();
        if (how == "exit") flash->exit();
        if (how == "remove") parent->removeSelf();
        EXPECT_FALSE(flash->getViewObject()->isVisible);
        // Counted after the interruption: a one-shot timer left behind would fire during the next
        // advance and lower the count.
        const auto timers = platform::runtime::Runtime::getInstance().timerCount();
        advanceTo(t0, 2000);
        EXPECT_EQ(called, c.calls);
        EXPECT_EQ(platform::transition::activeCount(), 0u);
        EXPECT_EQ(platform::runtime::Runtime::getInstance().timerCount(), timers);
    }
}

TEST_F(FxFlashTest, TheMidpointCallbackMayRemoveTheFlash) {
    auto parent = platform::display::Group::create();
    parent->insert(view_);
    // After both resets the test owns the flash only through the parent's display tree, so
    // removing the parent can destroy it.
    std::weak_ptr<FxFlash> weak = flash_;
    flash_.reset();
    view_.reset();
    // The lambda captures parent by reference and empties it while the flash is still inside its
    // own callback. The pointer from lock lasts just for this statement, so it does not keep the
    // flash alive until the midpoint.
    weak.lock()->start({}, {}, [&] { parent->removeSelf(), parent.reset(); });
    platform::runtime::Runtime::getInstance().advance(1000);
    EXPECT_FALSE(parent);
    EXPECT_TRUE(weak.expired());
}

}  // namespace
}  // namespace ui::effects
