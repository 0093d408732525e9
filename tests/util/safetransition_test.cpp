/*
 * Runs tweens on the runtime's clock through an owner that hands out ids, and checks when an id is
 * forgotten, which objects are refused and what cancelling leaves behind. The tweens share one
 * helper and last 100 ms, so advancing 200 ms outlasts them and 50 ms stops halfway.
 */
#include "platform/display/display_object.h"
#include "platform/runtime/runtime.h"
#include "platform/transition/transition.h"
#include "support/fixture.h"
#include "util/safetransition.h"

namespace {

using platform::display::Group;
using platform::runtime::Runtime;
namespace transition = platform::transition;

class SafeTransitionTest : public support::GameTest {
protected:
    void TearDown() override {
        transition::resetForTests();
        support::GameTest::TearDown();
    }
    static transition::Params moveX(double x, std::function<void()> onComplete = {}) {
        transition::Params params;
        params.time = 100;
        params.to = {{transition::Property::x, x}};
        params.onComplete = std::move(onComplete);
        return params;
    }
};

TEST_F(SafeTransitionTest, CompletionForgetsTheIdThenCallsTheCaller) {
    util::SafeTransition tweens;
    auto group = Group::create();
    // Declared before the tween because its completion reads the id. Completion comes in advance,
    // after the assignment, so the optional is filled by then.
    std::optional<util::Id> id;
    bool knownAtCompletion = true;
    id = tweens.to(group, moveX(50, [&] { knownAtCompletion = tweens.isKnown(*id); }));
    ASSERT_EQ(id, 0u);
    Runtime::getInstance().advance(200);
    EXPECT_EQ(group->x, 50);
    EXPECT_FALSE(knownAtCompletion);
}

TEST_F(SafeTransitionTest, NothingStartsOnARemovedObject) {
    util::SafeTransition tweens;
    auto group = Group::create();
    group->removeSelf();
    bool completed = false;
    // No id means that nothing was started, so the completion is not called either.
    EXPECT_EQ(tweens.to(group, moveX(50, [&] { completed = true; })), std::nullopt);
    EXPECT_EQ(tweens.to(nullptr, moveX(50)), std::nullopt);
    Runtime::getInstance().advance(200);
    EXPECT_FALSE(completed);
}

TEST_F(SafeTransitionTest, CancelAllStopsEveryTweenAndTheObjectStaysUsable) {
    util::SafeTransition tweens;
    auto a = Group::create(), b = Group::create();
    int completed = 0;
    tweens.to(a, moveX(50, [&] { ++completed; }));
    const auto second = tweens.to(b, moveX(50, [&] { ++completed; }));
    // An empty id is accepted, so the result of a refused start can go straight to cancel. An id
    // that cancelAll has already dropped is accepted below as well.
    tweens.cancel(std::nullopt);
    tweens.cancelAll();
    tweens.cancel(second);
    Runtime::getInstance().advance(200);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(a->x, 0);
    tweens.to(a, moveX(10, [&] { ++completed; }));
    Runtime::getInstance().advance(200);
    EXPECT_EQ(completed, 1);
}

TEST_F(SafeTransitionTest, ATweenWithAStepFunctionCallsItEachStepAndIsCancelledWithTheRest) {
    util::SafeTransition tweens;
    auto group = Group::create();
    qvlib::display::transitionx::Params params;
    // Fills just the base part of the wider parameters; the step function is set separately.
    static_cast<transition::Params&>(params) = moveX(50);
    int steps = 0;
    params.onUpdate = [&](platform::display::DisplayObject&, double, double, double, double) { ++steps; };
    const auto id = tweens.to(group, params);
    ASSERT_TRUE(id.has_value());
    Runtime::getInstance().advance(50);
    EXPECT_GT(steps, 0);
    tweens.cancelAll();
    const int stepsWhenCancelled = steps;
    Runtime::getInstance().advance(100);
    EXPECT_EQ(steps, stepsWhenCancelled);
    // Cancelled after 50 of its 100 ms, the object stays short of its target.
    EXPECT_LT(group->x, 50);
}

}  // namespace
