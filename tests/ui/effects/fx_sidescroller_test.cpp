#include "ui/effects/fx_sidescroller.h"

#include <gtest/gtest.h>

#include "ui/effects/effect_fixture.h"

namespace ui::effects {
namespace {

using FxSideScrollerTest = EffectTest;

// The shop's ring picture is 100 units wide on the content surface.
constexpr const char* wideImage = "assets/gfx/hud/shop/loading/shop_wait_fx01.png";

TEST_F(FxSideScrollerTest, LayersScrollAtTheirSpeedsAndWrapByOneImage) {
    const auto scroller = FxSideScroller::create({.img = wideImage, .imgFront = wideImage, .speed = 0.1, .speedFront = 0});
    ASSERT_TRUE(scroller);
    ASSERT_DOUBLE_EQ(scroller->backLayer()->children().at(1)->x, 100);
    const double t0 = startOnFrame();
    scroller->enter();
    advanceTo(t0, 2500);
    // 250 units scrolled, two images' widths wrapped. Frames fall every 1000/60 ms: the last one
    // before 2500 ms came at most one frame earlier.
    EXPECT_NEAR(scroller->backLayer()->x, -50, 0.1 * platform::runtime::Runtime::frameMs + 1e-6);
    EXPECT_DOUBLE_EQ(scroller->frontLayer()->x, 0);

    scroller->exit();
    const double stopped = scroller->backLayer()->x;
    advanceTo(t0, 3000);
    EXPECT_DOUBLE_EQ(scroller->backLayer()->x, stopped);
    scroller->enter();
    EXPECT_DOUBLE_EQ(scroller->backLayer()->x, 0);
}

}  // namespace
}  // namespace ui::effects
