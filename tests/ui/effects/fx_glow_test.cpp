/*
 * Covers glowing frames that pulse until stopped or flash once, checking their pictures, alpha
 * over time and behaviour when calls overlap. The fixture supplies a parent group and a helper
 * that walks a frame through rows of expected alpha and visibility. Times in a test count from one
 * t0 even across several timelines, so rows must go forward. Counts of active tweens show whether
 * a repeated start was ignored and whether removal left anything running.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/transition/transition.h"
#include "qvlib/display/autohd.h"
#include "ui/effects/effect_fixture.h"
#include "ui/effects/fx_cardglow.h"
#include "ui/effects/fx_minideckglow.h"

namespace ui::effects {
namespace {

class GlowTest : public EffectTest {
protected:
    void SetUp() override {
        EffectTest::SetUp();
        parent_ = platform::display::Group::create();
    }
    FxCardGlow::Options options(double width = 100, double height = 140) const { return {parent_, width, height}; }
    // Gives an empty string when the piece's image is not a CountedImage, so a wrong type shows up
    // as a failed name comparison. The piece itself must not be null.
    static std::string imageOf(const pellux::widgets::WidgetPtr& piece) {
        const auto image = std::dynamic_pointer_cast<qvlib::display::CountedImage>(piece->renderer.get("img"));
        return image ? image->filename() : "";
    }
    struct Row {
        double atMs;
        double alpha;
        bool shown;
    };
    // Each row just past the frame due at its time; alphas within the step of one frame.
    static void expectTimeline(const platform::display::DisplayObject& frame, double t0, std::initializer_list<Row> rows) {
        // The alpha moves by 1 in 500 ms at its fastest here, so one frame of about 16.7 ms
        // changes it by roughly 0.033, just inside the tolerance of 0.04.
        for (const Row& row : rows) {
            SCOPED_TRACE(row.atMs);
            advanceTo(t0, row.atMs + 5);
            EXPECT_NEAR(frame.alpha, row.alpha, 0.04);
            EXPECT_EQ(frame.isVisible, row.shown);
        }
    }

    platform::display::GroupPtr parent_;
};

TEST_F(GlowTest, EachColourBuildsItsOwnEightPicturesOverAnyGiven) {
    struct Case {
        std::function<std::shared_ptr<FxCardGlow>(FxCardGlow::Options)> make;
        std::string stem;
    };
    const Case cases[] = {
        {FxCardGlow::createRed, "assets/gfx/hud/popupframe/red_glow_frame/glowred_nineframe0"},
        {FxCardGlow::createBlue, "assets/gfx/hud/popupframe/blue_glow_frame/glowblue_nineframe0"},
        {FxCardGlow::createGold, "assets/gfx/hud/popupframe/yellow_glow_frame/glowgold_nineframe0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stem);
        auto given = options();
        // The caller's top border must lose to the colour's own picture, which pieces[1] below
        // checks.
        given.border = {{"horiTop", "assets/gfx/hud/popupframe/largeframe/hud_nineframe02.png"}};
        const auto glow = c.make(given);
        ASSERT_TRUE(glow);
        const auto frame = std::static_pointer_cast<pellux::components::SlicedBox>(glow->getViewObject());
        // The pieces run left to right and top to bottom with the middle left out, matching the
        // picture numbers: index 4, the right border, must end in 05.png.
        const pellux::widgets::WidgetPtr pieces[] = {frame->imageCornerTopLeft,    frame->imageBorderTop,
                                                     frame->imageCornerTopRight,   frame->imageBorderLeft,
                                                     frame->imageBorderRight,      frame->imageCornerBottomLeft,
                                                     frame->imageBorderBottom,     frame->imageCornerBottomRight};
        for (int i = 0; i < 8; ++i) EXPECT_EQ(imageOf(pieces[i]), c.stem + std::to_string(i + 1) + ".png");
        EXPECT_FALSE(frame->isVisible);
        EXPECT_DOUBLE_EQ(frame->alpha, 0);
        EXPECT_EQ(frame->parent(), parent_.get());
    }
}

TEST_F(GlowTest, PulseRisesThenSwingsBetweenDimAndFullAndFadesOutAfterTheStop) {
    const auto glow = FxCardGlow::createBlue(options());
    const auto& frame = *glow->getViewObject();
    const double t0 = startOnFrame();
    glow->startGlowPulse();
    // A second start on a pulsing frame must not add a tween, or two would write the same alpha.
    glow->startGlowPulse();
    EXPECT_EQ(platform::transition::activeCount(), 1u);
    // The rise takes 500 ms, then each swing between 1 and 0.7 takes another 500. At 1750 the
    // frame is halfway down: 1 - 0.3 / 2 = 0.85.
    expectTimeline(frame, t0, {{250, 0.5, true}, {500, 1, true}, {1000, 0.7, true}, {1500, 1, true}, {1750, 0.85, true}});
    glow->stopGlowPulse();  // the swing down to 0.7 ends first
    // The fade starts at 2000 from 0.7 and lasts 500 ms, so 2250 shows 0.35. The row at 4000
    // proves that no new swing follows.
    expectTimeline(frame, t0, {{2000, 0.7, true}, {2250, 0.35, true}, {2500, 0, false}, {4000, 0, false}});
    EXPECT_EQ(platform::transition::activeCount(), 0u);
}

TEST_F(GlowTest, AStopDuringTheFirstRiseStillReachesFullFirst) {
    const auto glow = FxCardGlow::createRed(options());
    const double t0 = startOnFrame();
    glow->startGlowPulse();
    advanceTo(t0, 200);
    glow->stopGlowPulse();
    // Stopped at 200 ms, the rise still ends at 500, and the fade then starts from 1 without a
    // swing to 0.7 in between.
    expectTimeline(*glow->getViewObject(), t0, {{500, 1, true}, {750, 0.5, true}, {1000, 0, false}});
}

TEST_F(GlowTest, PulseOnceFlashesAndCallsBackUnlessTheFrameIsBusyOrExited) {
    const auto glow = FxCardGlow::createGold(options());
    const auto& frame = *glow->getViewObject();
    int called = 0;
    double t0 = startOnFrame();
    glow->pulseOnce([&] { ++called; });
    // The callbacks add 1, 10, 100 and 1000, so the total tells which of them ran; it must stay at
    // 1 to the end.
    glow->pulseOnce([&] { called += 10; });  // busy: ignored
    expectTimeline(frame, t0, {{500, 1, true}, {750, 0.5, true}, {990, 0.02, true}, {1000, 0, false}});
    EXPECT_EQ(called, 1);

    glow->startGlowPulse();
    glow->pulseOnce([&] { called += 100; });  // pulsing: ignored
    // Unlike stopGlowPulse, exit hides the frame at once, without waiting for a fade.
    glow->exit();
    EXPECT_FALSE(frame.isVisible);

    t0 = startOnFrame();
    glow->pulseOnce([&] { called += 1000; });
    advanceTo(t0, 700);
    glow->exit();  // mid-flash: the callback never comes
    advanceTo(t0, 3000);
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(frame.isVisible);
}

TEST_F(GlowTest, RemovingThePulsingFrameCancelsItsTween) {
    const auto glow = FxCardGlow::createBlue(options());
    glow->startGlowPulse();
    advanceTo(now(), 700);
    glow->getViewObject()->removeSelf();
    // No time passes after the removal, so the tween must be cancelled by the removal itself and
    // not on a later frame.
    EXPECT_EQ(platform::transition::activeCount(), 0u);
    EXPECT_FALSE(glow->getViewObject()->isVisible);
}

TEST_F(GlowTest, MiniDeckGlowFiresOnceAtATime) {
    const auto glow = FxMiniDeckGlow::createRed({parent_, FxMiniDeckGlow::width, FxMiniDeckGlow::height});
    ASSERT_TRUE(glow);
    const auto frame = std::static_pointer_cast<pellux::components::SlicedBox>(glow->getViewObject());
    EXPECT_DOUBLE_EQ(frame->boxWidth, 68);
    EXPECT_DOUBLE_EQ(frame->boxHeight, 52);
    EXPECT_EQ(imageOf(frame->imageCornerTopLeft), "assets/gfx/hud/popupframe/red_glow_frame/glowred_nineframe01.png");
    const double t0 = startOnFrame();
    glow->fire();
    advanceTo(t0, 300);
    glow->fire();
    advanceTo(t0, 700);
    glow->fire();  // three fires within a second: one flash
    // The timeline is still that of the fire at 0: later fires neither restart it nor queue up, as
    // the row at 2000 shows.
    expectTimeline(*frame, t0, {{750, 0.5, true}, {1000, 0, false}, {2000, 0, false}});
    glow->fire();
    // The last fire came just after 2000 ms, so this exit falls about a quarter of a second into a
    // flash.
    advanceTo(t0, 2250);
    glow->exit();
    EXPECT_FALSE(frame->isVisible);
    EXPECT_FALSE(glow->isFlashing());
}

}  // namespace
}  // namespace ui::effects
