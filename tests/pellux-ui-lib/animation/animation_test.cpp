/*
 * Drives the animation functions on one rectangle by moving the runtime's clock forward by hand,
 * then compares its position, scale, alpha, rotation and fill with the expected values. The
 * fixture gives each test a fresh rectangle and a lifetime that is handed to the animation calls.
 * Values are read both right after a call and at chosen times, as some effects apply at once and
 * others need the clock to advance. Completion callbacks are checked for running once, and for not
 * running when the object was removed.
 */
#include "pellux-ui-lib/animation/animation.h"

#include <gtest/gtest.h>

#include "pellux-ui-lib/common/colortransition.h"
#include "platform/display/shapes.h"
#include "platform/runtime/runtime.h"
#include "support/fixture.h"

namespace pellux::animation {
namespace {

using platform::runtime::Runtime;

Timing lasting(double ms) {
    Timing timing;
    timing.time = ms;
    return timing;
}

class AnimationTest : public support::GameTest {
protected:
    void SetUp() override {
        support::GameTest::SetUp();
        root = platform::display::Group::create();
        box = platform::display::newRect(root.get(), 0, 0, 10, 10);
        // A rest position away from zero, so that a jump to the origin can't pass for a return to
        // rest.
        box->x = 100;
        box->y = 200;
    }
    static void advance(double ms) { Runtime::getInstance().advance(ms); }

    platform::display::GroupPtr root;
    std::shared_ptr<platform::display::DisplayObject> box;
    // Outlives the calls of a test; once a quake has stopped on a removed object, it is expected
    // to be empty again.
    Lifetime lifetime;
};

TEST_F(AnimationTest, AQuakeStepsEveryFiftyMillisecondsAndComesToRest) {
    // One step happens in the call itself and one more per 50 ms of duration: 0 gives 1, 100 gives
    // 3 and 200 gives 5. A duration of 0 therefore completes without the clock moving.
    const struct {
        double duration;
        int steps;
    } cases[] = {{0, 1}, {100, 3}, {200, 5}};
    for (const auto& c : cases) {
        int done = 0;
        quake(lifetime, box, 20, c.duration, 0, [&done] { ++done; });
        // Each step but the last leaves the object off its rest position, by at most the
        // amplitude it had then.
        for (int step = 1; step < c.steps; ++step) {
            EXPECT_EQ(done, 0) << c.duration;
            EXPECT_LE(std::abs(box->x - 100), 20.0) << c.duration;
            advance(stepMs);
        }
        EXPECT_EQ(done, 1) << c.duration;
        EXPECT_EQ(box->x, 100);
        EXPECT_EQ(box->y, 200);
        // More time after the end must not run the callback again.
        advance(500);
        EXPECT_EQ(done, 1) << c.duration;
    }
}

TEST_F(AnimationTest, AQuakeAfterItsDelayDecaysItsAmplitude) {
    bool done = false;
    quake(lifetime, box, 100, 1000, 300, [&done] { done = true; });
    advance(299);
    EXPECT_EQ(box->x, 100);
    double bound = 100;
    for (int step = 0; step < 10; ++step) {
        // The first 1 ms completes the 300 ms delay and brings the first step. From there the
        // bound shrinks by 1.3 per step: 100, 76.9, 59.2 and so on, with 1e-9 as room for
        // rounding.
        advance(step == 0 ? 1 : stepMs);
        EXPECT_LE(std::abs(box->x - 100), bound + 1e-9);
        bound /= 1.3;
    }
    advance(1000);
    EXPECT_TRUE(done);
}

TEST_F(AnimationTest, AQuakeOfARemovedObjectStopsWithoutItsCallback) {
    bool done = false;
    quake(lifetime, box, 20, 500, 0, [&done] { done = true; });
    advance(120);
    box->removeSelf();
    advance(1000);
    EXPECT_FALSE(done);
    EXPECT_TRUE(lifetime.empty());
}

TEST_F(AnimationTest, WobblesRunTheirFourScalesOneAfterAnother) {
    // `start` is the scale set when the delay ends; each entry of `ends` is reached after the
    // matching entry of `times`. Wobbling up thus takes 50 + 600 ms and wobbling down 50 + 700 ms.
    const struct {
        bool up;
        double start;
        double ends[4];
        double times[4];
    } cases[] = {{true, 0.01, {1.1, 0.9, 1.07, 1}, {300, 100, 100, 100}},
                 {false, 1, {1.1, 0.9, 1.1, 0.01}, {100, 200, 100, 300}}};
    for (const auto& c : cases) {
        // Hidden and at a scale neither case starts from, so the checks show that the wobble
        // itself sets both, and not before its delay is over.
        box->isVisible = false;
        box->xScale = box->yScale = 0.5;
        bool done = false;
        WobbleOptions options{.delay = 50, .onComplete = [&done] { done = true; }};
        c.up ? wobbleUp(lifetime, box, options) : wobbleDown(lifetime, box, options);
        advance(49);
        EXPECT_FALSE(box->isVisible);
        advance(1);
        EXPECT_TRUE(box->isVisible);
        EXPECT_DOUBLE_EQ(box->xScale, c.start);
        for (int step = 0; step < 4; ++step) {
            EXPECT_FALSE(done);
            advance(c.times[step]);
            EXPECT_NEAR(box->xScale, c.ends[step], 1e-9) << c.up << " step " << step;
            EXPECT_NEAR(box->yScale, c.ends[step], 1e-9);
        }
        EXPECT_TRUE(done);
        // Wobbling down too leaves the object visible, merely tiny at 0.01.
        EXPECT_TRUE(box->isVisible);
    }
}

TEST_F(AnimationTest, WobbleTimesCanBeGiven) {
    wobbleUp(lifetime, box, {.time1 = 50, .time2 = 50, .time3 = 50, .time4 = 50});
    // Two times of 50 ms reach the second scale; with the usual 300 ms the first would still be
    // running.
    advance(100);
    EXPECT_NEAR(box->xScale, 0.9, 1e-9);
}

TEST_F(AnimationTest, FadesStartFromTheirEndsAndMovesAimAtThePlaceOfTheCall) {
    box->alpha = 1;
    fadeIn(lifetime, box, lasting(100));
    EXPECT_EQ(box->alpha, 0);
    advance(100);
    EXPECT_EQ(box->alpha, 1);
    fadeOut(lifetime, box, lasting(100));
    advance(100);
    EXPECT_EQ(box->alpha, 0);

    moveBy(lifetime, box, 10, 0, lasting(100));
    // Both moves take their target from x = 100 at the call, so together they end at 110 and not
    // at 120.
    moveBy(lifetime, box, 10, 0, lasting(100));
    advance(100);
    EXPECT_EQ(box->x, 110);

    scaleFromTo(lifetime, box, 2, 3, 1, 1, lasting(100));
    EXPECT_EQ(box->yScale, 3);
    rotate(lifetime, box, 90, lasting(100));
    advance(100);
    EXPECT_EQ(box->yScale, 1);
    EXPECT_EQ(box->rotation, 90);
    // A null object is accepted, and the result is 0.
    EXPECT_EQ(moveBy(lifetime, nullptr, 1, 1, {}), 0u);
}

TEST_F(AnimationTest, AColourTransitionMovesTheFillAndKeepsTheAlpha) {
    box->setFillColor(0.5f, 0.5f, 0.5f, 0.25f);
    common::ColorTransition transition;
    transition.colorTransition(lifetime, box);
    advance(500);
    EXPECT_NEAR(box->fill.r, 0.5, 0.02);
    EXPECT_FLOAT_EQ(box->fill.a, 0.25f);
    advance(500);
    EXPECT_NEAR(box->fill.g, 0, 1e-6);

    // Colours are passed as 0 to 255 while the fill holds 0 to 1, so a green of 100 ends at about
    // 0.392.
    transition.colorTransition(lifetime, box, {0, 0, 0}, {255, 100, 0}, 200);
    advance(200);
    EXPECT_NEAR(box->fill.r, 1, 1e-6);
    EXPECT_NEAR(box->fill.g, 100 / 255.0, 1e-6);

    // A transition on an object that is gone runs its time and changes nothing.
    transition.colorTransition(lifetime, box);
    box->removeSelf();
    advance(1000);
    EXPECT_NEAR(box->fill.r, 1, 1e-6);
}

}  // namespace
}  // namespace pellux::animation
