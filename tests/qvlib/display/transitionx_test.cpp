/*
 * Compares these transitions with the platform's own and checks what they add: an update callback
 * on each step, tweens on plain records of numbers, and a loop that runs there and back. The
 * virtual clock drives the tweens in frames of 1/60 s, so a run of 100 ms takes exactly six steps.
 * The expected counts and positions rest on that. Removing the object or cancelling the loop has
 * to stop steps and callbacks alike.
 */
#include "qvlib/display/transitionx.h"

#include <gtest/gtest.h>

#include "platform/display/shapes.h"
#include "platform/runtime/runtime.h"
#include "qvlib/logging/debuglogger.h"
#include "support/fixture.h"

namespace {

namespace transitionx = qvlib::display::transitionx;
namespace transition = platform::transition;
using platform::runtime::Runtime;
using transition::Property;

// What one call of a record's update callback saw.
struct UpdateCall {
    double value;
    double elapsed;
    double duration;
    double start;
    // The distance from start to target, not the step since the last call; start + change is the
    // final value.
    double change;
};

class TransitionXTest : public support::GameTest {
protected:
    static platform::display::ObjectPtr newObject() { return platform::display::newRect(nullptr, 0, 0, 10, 10); }
    static void advance(double ms) { Runtime::getInstance().advance(ms); }
};

TEST_F(TransitionXTest, UpdateCallbackSeesEveryStepOfARecord) {
    auto record = std::make_shared<transition::Values>(transition::Values{{"current", 0}});
    std::vector<UpdateCall> steps;
    int completions = 0;
    transitionx::RecordParams params;
    params.time = 100;
    params.to = {{"current", 10}};
    params.onUpdate = [&](transition::Values& r, double elapsed, double duration, double start, double change) {
        // The callback gets the caller's own record and not a copy.
        EXPECT_EQ(&r, record.get());
        steps.push_back({r.at("current"), elapsed, duration, start, change});
    };
    params.onComplete = [&] { ++completions; };
    // A started tween has an id other than 0, which is kept for a tween that could not start.
    EXPECT_NE(transitionx::to(record, std::move(params)), 0u);

    // Half as long again as the tween, so that steps or completions after its end would be counted
    // too.
    advance(150);
    ASSERT_EQ(steps.size(), 6u);  // one per frame of 1/60 s
    for (const UpdateCall& s : steps) {
        EXPECT_DOUBLE_EQ(s.duration, 100);
        EXPECT_DOUBLE_EQ(s.start, 0);
        EXPECT_DOUBLE_EQ(s.change, 10);
        // With linear steps from 0 to 10 in 100 ms, the value at 50 ms is 5.
        EXPECT_NEAR(s.value, s.elapsed / 10, 1e-9);  // the callback sees the step's value
    }
    EXPECT_DOUBLE_EQ(steps.back().elapsed, 100);
    EXPECT_DOUBLE_EQ(record->at("current"), 10);
    EXPECT_EQ(completions, 1);
}

TEST_F(TransitionXTest, WithoutUpdateCallbackItFollowsThePlatformTween) {
    auto ours = newObject();
    auto platforms = newObject();
    transitionx::Params params;
    params.to = {{Property::x, 100}, {Property::alpha, 0.5}};
    params.time = 200;
    params.delay = 50;
    params.easing = transition::easing::outQuad;
    // The same params go to both calls, so a difference can only come from the function that runs
    // them.
    transitionx::to(ours, params);
    transition::to(platforms, params);
    // Twenty frames are about 333 ms and so cover the delay of 50 ms, the 200 ms of movement and
    // some time after it. Comparing on each frame also checks the wait and the easing, not just
    // the end.
    for (int frame = 0; frame < 20; ++frame) {
        advance(Runtime::frameMs);
        EXPECT_DOUBLE_EQ(ours->x, platforms->x);
        EXPECT_DOUBLE_EQ(ours->alpha, platforms->alpha);
    }
    EXPECT_DOUBLE_EQ(ours->x, 100);
}

TEST_F(TransitionXTest, FromRunsFromTheGivenValuesToTheCurrentOnes) {
    auto object = newObject();
    object->x = 50;
    transitionx::Params params;
    params.to = {{Property::x, 0}};
    params.time = 100;
    std::vector<double> starts;
    params.onUpdate = [&](platform::display::DisplayObject&, double, double, double start, double change) {
        // This is the value the tween ends at, which for from is the object's value at the time of
        // the call, 50, and not the given 0.
        starts.push_back(start + change);
    };
    transitionx::from(object, std::move(params));
    advance(Runtime::frameMs);
    // One frame after the call the object has jumped to 0 and moved on to about 8.3, so it is far
    // below 50.
    EXPECT_LT(object->x, 50);
    advance(200);
    EXPECT_DOUBLE_EQ(object->x, 50);
    EXPECT_DOUBLE_EQ(starts.front(), 50);
}

// Removal at 0 ms comes before the first step, and removal at 40 ms after two steps, at about 17
// and 33 ms.
TEST_F(TransitionXTest, TweenOfARemovedObjectNeverRuns) {
    for (const double removeAfter : {0.0, 40.0}) {
        auto object = newObject();
        int updates = 0;
        int completions = 0;
        transitionx::Params params;
        params.to = {{Property::x, 100}};
        params.time = 100;
        params.onUpdate = [&](platform::display::DisplayObject&, double, double, double, double) { ++updates; };
        params.onComplete = [&] { ++completions; };
        transitionx::to(object, std::move(params));
        advance(removeAfter);
        const int updatesBefore = updates;
        const double xBefore = object->x;
        object->removeSelf();
        // Runs well past the planned end at 100 ms; neither a further step nor the completion may
        // come.
        advance(300);
        EXPECT_EQ(updates, updatesBefore);
        EXPECT_EQ(object->x, xBefore);
        EXPECT_EQ(completions, 0);
        EXPECT_EQ(transition::activeCount(), 0u);
    }
    auto removed = newObject();
    removed->removeSelf();
    // An object that is already removed gets no tween, and the id 0 says so.
    EXPECT_EQ(transitionx::to(removed, {}), 0u);
}

TEST_F(TransitionXTest, ToAndFroGoesThereAndBackUntilCancelled) {
    auto object = newObject();
    transitionx::LegParams there, back, common;
    there.to = {{Property::x, 100}};
    back.to = {{Property::x, 0}};
    common.time = 100;
    int updates = 0;
    common.onUpdate = [&](platform::display::DisplayObject&, double, double, double, double) { ++updates; };
    const auto loop = transitionx::toAndFro(object, there, back, common);

    // The extra 10 ms put the clock between two frames, after the sixth at 100 ms and before the
    // seventh at about 117 ms, so rounding at a frame edge cannot change the result.
    advance(110);
    EXPECT_DOUBLE_EQ(object->x, 100);
    advance(100);
    EXPECT_DOUBLE_EQ(object->x, 0);
    advance(100);
    EXPECT_DOUBLE_EQ(object->x, 100);
    EXPECT_EQ(updates, 18);  // six steps per leg, every round
    // Stops near the middle of the way back, so that a cancel that jumped to either end would
    // show.
    advance(40);
    const double stoppedAt = object->x;
    EXPECT_GT(stoppedAt, 0);
    EXPECT_LT(stoppedAt, 100);
    EXPECT_TRUE(loop->isRunning());
    loop->cancel();
    EXPECT_FALSE(loop->isRunning());
    advance(500);
    EXPECT_DOUBLE_EQ(object->x, stoppedAt);
}

TEST_F(TransitionXTest, ToAndFroSettingGivenTwiceTakesTheCommonOne) {
    auto& logger = qvlib::logging::DebugLogger::getInstance();
    logger.setDebugBuild(true);
    transitionx::LegParams there, back, common;
    there.to = {{Property::x, 100}};
    back.to = {{Property::x, 0}};
    // The time is given for the leg and for both legs together. A debug build refuses this with an
    // error, and another build takes the common value.
    there.time = 1000;
    common.time = 100;
    EXPECT_THROW(transitionx::toAndFro(newObject(), there, back, common), qvlib::logging::LoggerError);

    // The debug flag sits in the shared logger, so it is switched before the second attempt.
    logger.setDebugBuild(false);
    auto object = newObject();
    const auto loop = transitionx::toAndFro(object, there, back, common);
    advance(110);
    // Proves that 100 ms was used: with the leg's own 1000 ms, x would be near 10 by now.
    EXPECT_DOUBLE_EQ(object->x, 100);
    loop->cancel();
}

}  // namespace
