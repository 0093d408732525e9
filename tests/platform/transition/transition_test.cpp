/*
 * Drives property tweens, value tweens and easing curves by moving the runtime clock by hand, so
 * the expected positions can be worked out exactly. A test fills in the parameters, starts the
 * tween, advances the clock and reads the object or the last reported values. The returned id is
 * what pause, resume, cancel and isActive work on. The remaining tests cover how a tween ends
 * early: by cancelling, by removing its object or by losing its owner.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/display/shapes.h"
#include "platform/display/stage.h"
#include "platform/runtime/runtime.h"
#include "platform/transition/easing.h"
#include "platform/transition/transition.h"
#include "support/fixture.h"

namespace {

using namespace platform;
using transition::Property;

class TransitionTest : public support::GameTest {
protected:
    void advance(double ms) { runtime::Runtime::getInstance().advance(ms); }
    std::shared_ptr<display::Rect> rect() { return display::newRect(&display::Stage::getInstance().root(), 0, 0, 10, 10); }
};

TEST(Easing, CurvesHaveTheirValuesAtKnownPoints) {
    namespace e = transition::easing;
    struct Case {
        const char* name;
        double p, value;
    };
    // The values follow the usual formulas. inExpo at 0.5 is 2^(10 * (0.5 - 1)) = 2^-5 = 0.03125,
    // and inOutExpo at 0.25 is half of that. outElastic at 0.1 is already past its target, at
    // 1.25.
    const Case cases[] = {
        {"linear", 0.3, 0.3},           {"inQuad", 0.5, 0.25},         {"outQuad", 0.5, 0.75},
        {"inOutQuad", 0.25, 0.125},     {"inOutQuad", 0.75, 0.875},    {"inExpo", 0.5, 0.03125},
        {"outExpo", 0.5, 0.96875},      {"inOutExpo", 0.25, 0.015625}, {"outCubic", 0.5, 0.875},
        {"inOutSine", 0.5, 0.5},        {"outBounce", 0.5, 0.765625},  {"outElastic", 0.1, 1.25},
    };
    for (const Case& c : cases) {
        const auto curve = e::byName(c.name);
        ASSERT_NE(curve, nullptr) << c.name;
        EXPECT_NEAR(curve(c.p), c.value, 1e-9) << c.name << " at " << c.p;
    }
    // The back curve overshoots 1 before it settles, so code using a curve must not expect results
    // within 0 to 1.
    EXPECT_GT(e::outBack(0.8), 1.0);
    EXPECT_EQ(e::byName("noSuchCurve"), nullptr);
}

TEST(Easing, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (const char* name : {"linear", "inQuad", "outQuad", "inOutQuad", "outInQuad", "inCubic", "outCubic",
                             "inOutCubic", "inQuart", "outQuart", "inOutQuart", "inQuint", "outQuint", "inOutQuint",
                             "inSine", "outSine", "inOutSine", "inExpo", "outExpo", "inOutExpo", "inCirc", "outCirc",
                             "inOutCirc", "inBack", "outBack", "inOutBack", "inElastic", "outElastic",
                             "inOutElastic", "inBounce", "outBounce", "inOutBounce"}) {
        const auto curve = transition::easing::byName(name);
        ASSERT_NE(curve, nullptr) << name;
        // The bare exponential 2^(10 * (p - 1)) gives about 0.00098 at 0, far outside this
        // tolerance, so the expo curves need their ends put right.
        EXPECT_NEAR(curve(0), 0, 1e-9) << name;
        EXPECT_NEAR(curve(1), 1, 1e-9) << name;
    }
}

TEST_F(TransitionTest, TweenStepsEachFrameAndCompletesOnTime) {
    auto object = rect();
    object->x = 0;
    int completed = 0;
    transition::Params params;
    params.to = {{Property::x, 100}, {Property::alpha, 0}};
    params.time = 500;
    params.onComplete = [&] { ++completed; };
    const auto id = transition::to(object, params);
    advance(250);
    // Half the time with no easing given leads to half the way, so the default is linear.
    EXPECT_NEAR(object->x, 50, 1e-9);
    EXPECT_NEAR(object->alpha, 0.5, 1e-9);
    EXPECT_EQ(completed, 0);
    advance(250);
    // The end value is compared without the wider tolerance used midway: a finished tween must
    // land on its target.
    EXPECT_DOUBLE_EQ(object->x, 100);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(transition::isActive(id));
    // Time going on after the end must not call onComplete again.
    advance(1000);
    EXPECT_EQ(completed, 1);
}

TEST_F(TransitionTest, EasingShapesTheWay) {
    auto object = rect();
    object->x = 0;
    transition::Params params;
    params.to = {{Property::x, 100}};
    params.time = 500;
    params.easing = transition::easing::outQuad;
    transition::to(object, params);
    advance(250);
    // outQuad at half time is 0.75, so x stands at 75 and not at 50.
    EXPECT_NEAR(object->x, 75, 1e-9);
}

TEST_F(TransitionTest, DelayedTweenTakesItsStartValueWhenItStarts) {
    auto object = rect();
    object->x = 0;
    int started = 0;
    transition::Params params;
    params.to = {{Property::x, 100}};
    params.time = 100;
    params.delay = 200;
    params.onStart = [&] { ++started; };
    transition::to(object, params);
    advance(100);
    EXPECT_EQ(started, 0);
    // Moved during the delay. The tween starts at 200 ms and the clock ends at 250, so it is half
    // done: 50 + (100 - 50) * 0.5 = 75. A start value taken at the call would have given 50.
    object->x = 50;
    advance(150);  // 50 ms into the tween
    EXPECT_EQ(started, 1);
    EXPECT_NEAR(object->x, 75, 1e-9);
}

TEST_F(TransitionTest, PausedTweenHoldsAndResumesWhereItWas) {
    auto object = rect();
    object->x = 0;
    transition::Params params;
    params.to = {{Property::x, 100}};
    params.time = 500;
    const auto id = transition::to(object, params);
    advance(100);
    EXPECT_TRUE(transition::pause(id));
    const double held = object->x;
    advance(1000);
    EXPECT_DOUBLE_EQ(object->x, held);
    EXPECT_TRUE(transition::resume(id));
    advance(300);
    // The 1000 ms spent paused do not count. 100 + 300 of 500 ms have run, which is 80 of 100.
    EXPECT_NEAR(object->x, 80, 1e-9);
    advance(100);
    EXPECT_DOUBLE_EQ(object->x, 100);
}

TEST_F(TransitionTest, CancelledTweenStopsWithoutCompleting) {
    auto object = rect();
    bool completed = false;
    transition::Params params;
    params.to = {{Property::x, 100}};
    // No time is given, so the default applies; it has to exceed 100 ms for the cancel below to
    // find the tween still running.
    params.onComplete = [&] { completed = true; };
    const auto id = transition::to(object, params);
    advance(100);
    EXPECT_TRUE(transition::cancel(id));
    const double held = object->x;
    advance(1000);
    EXPECT_DOUBLE_EQ(object->x, held);
    EXPECT_FALSE(completed);
    // The id is spent after the first cancel, so a second one reports false.
    EXPECT_FALSE(transition::cancel(id));
}

TEST_F(TransitionTest, TweenOfARemovedObjectNeverRuns) {
    auto object = rect();
    object->x = 5;
    bool called = false;
    transition::Params params;
    params.to = {{Property::x, 100}};
    params.onStart = params.onComplete = [&] { called = true; };
    transition::to(object, params);
    // Removed before the first frame, so neither the start nor the completion callback may run.
    object->removeSelf();
    advance(1000);
    EXPECT_DOUBLE_EQ(object->x, 5);
    EXPECT_FALSE(called);
    EXPECT_EQ(transition::activeCount(), 0u);
    // An id of 0 means that no tween was made, here because the object is already removed.
    EXPECT_EQ(transition::to(object, params), 0u);
}

TEST_F(TransitionTest, TweenHoldsItsObjectWeakly) {
    std::weak_ptr<display::DisplayObject> watched;
    {
        // This object is not on the stage, so loose is its one strong reference and the tween must
        // not add another.
        auto loose = std::make_shared<display::Rect>(10, 10);
        watched = loose;
        transition::Params params;
        params.to = {{Property::x, 100}};
        transition::to(loose, params);
    }
    EXPECT_TRUE(watched.expired());
    advance(100);
    // The tween itself is dropped once the clock moves and its object is found gone.
    EXPECT_EQ(transition::activeCount(), 0u);
}

TEST_F(TransitionTest, ValueTweenReportsEachStepAndEndsWithItsOwner) {
    auto owner = std::make_shared<int>(0);
    transition::Values last;
    transition::ValueParams params;
    // "other" has no end value. It stays at 10 and is still part of each report.
    params.from = {{"value", 0}, {"other", 10}};
    params.to = {{"value", 10}};
    params.time = 100;
    params.owner = owner;
    params.onUpdate = [&](const transition::Values& v) { last = v; };
    transition::tweenValues(params);
    advance(50);
    EXPECT_NEAR(last.at("value"), 5, 1e-9);
    EXPECT_DOUBLE_EQ(last.at("other"), 10);
    // params is still in scope and was given the owner, so it too has to hold it weakly for this
    // reset to end the tween. The last report therefore stays at 5.
    owner.reset();
    advance(100);
    EXPECT_NEAR(last.at("value"), 5, 1e-9);
    EXPECT_EQ(transition::activeCount(), 0u);
}

TEST_F(TransitionTest, ValueTweenCancelledByItsLastUpdateDoesNotComplete) {
    bool completed = false;
    // Declared before the callback that captures it by reference. It gets its value when
    // tweenValues returns, ahead of the update that reaches 1.
    transition::TweenId id = 0;
    transition::ValueParams params;
    params.from = {{"value", 0}};
    params.to = {{"value", 1}};
    params.time = 50;
    params.onUpdate = [&](const transition::Values& v) {
        // The final update runs before completion is decided, so cancelling inside it must still
        // suppress onComplete.
        if (v.at("value") >= 1) transition::cancel(id);
    };
    params.onComplete = [&] { completed = true; };
    id = transition::tweenValues(params);
    advance(100);
    EXPECT_FALSE(completed);
    EXPECT_EQ(transition::activeCount(), 0u);
}

TEST_F(TransitionTest, WidthTweenResizesTheShape) {
    auto object = rect();
    transition::Params params;
    params.to = {{Property::width, 30}};
    params.time = 100;
    transition::to(object, params);
    advance(100);
    EXPECT_DOUBLE_EQ(object->width(), 30);
    EXPECT_DOUBLE_EQ(object->height(), 10);
}

}  // namespace
