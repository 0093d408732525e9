/*
 * Checks that timers, tweens, subscriptions and guarded callbacks started through a Lifetime stop
 * with it, whether it ends by a call, by its own destruction or by the removal of the view it is
 * bound to. The fixture moves the shared Runtime clock by hand, so time passes only inside
 * advance(). Callbacks made by record() append their name to one list, and the tests compare that
 * list with the names that should have run, in order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/display/shapes.h"
#include "platform/display/stage.h"
#include "platform/network/network.h"
#include "platform/network/recorded_transport.h"
#include "platform/runtime/lifetime.h"
#include "platform/runtime/runtime.h"
#include "support/fixture.h"

namespace {

using platform::display::Group;
using platform::runtime::Lifetime;
using platform::runtime::Runtime;
namespace transition = platform::transition;

class LifetimeTest : public support::GameTest {
protected:
    void advance(double ms) { Runtime::getInstance().advance(ms); }

    std::vector<std::string> calls;
    // The returned callback holds `this`, so it may run only while the fixture lives; the name is
    // copied and needs no care.
    std::function<void()> record(const std::string& name) {
        return [this, name] { calls.push_back(name); };
    }
};

// An owner as later screens build one: a view and one lifetime bound to it.
struct Owner {
    // Binding happens in the body, when both members exist. The view is declared first, so the
    // lifetime is destroyed before the view it is bound to.
    Owner() : view(Group::create(&platform::display::Stage::getInstance().root())) { lifetime.bindTo(*view); }
    platform::display::GroupPtr view;
    Lifetime lifetime;
};

// Runs for 100 ms, longer than the 20 ms the first test lets pass, so the tween is still running
// when the view goes.
transition::ValueParams valueTween(std::function<void()> onComplete) {
    transition::ValueParams params;
    params.time = 100;
    params.from = {{"v", 0}};
    params.to = {{"v", 1}};
    params.onComplete = std::move(onComplete);
    return params;
}

transition::Params moveTo(double x, std::function<void()> onComplete) {
    transition::Params params;
    params.time = 100;
    params.to = {{transition::Property::x, x}};
    params.onComplete = std::move(onComplete);
    return params;
}

TEST_F(LifetimeTest, ARemovedViewsTimersTweensAndSubscriptionsNeverFire) {
    Owner owner;
    auto child = platform::display::newRect(owner.view.get(), 0, 0, 1, 1);
    int frames = 0;
    const auto listener = Runtime::getInstance().addFrameListener([&] { ++frames; });
    // The listener is registered with the Runtime directly, so the lifetime knows of it only
    // through this undo function, which it runs when it ends.
    owner.lifetime.hold([listener] { Runtime::getInstance().removeFrameListener(listener); });
    owner.lifetime.performWithDelay(50, record("timer"));
    // A count of 0 repeats without limit: this one fires at 10 and 20 ms within the first advance,
    // while the 50 ms timer and the 100 ms tweens are still waiting.
    owner.lifetime.performWithDelay(10, record("repeating"), 0);
    owner.lifetime.to(child, moveTo(10, record("tween")));
    owner.lifetime.tweenValues(valueTween(record("values")));
    advance(20);
    ASSERT_EQ(calls, (std::vector<std::string>{"repeating", "repeating"}));
    const int framesBefore = frames;

    owner.view->removeSelf();
    EXPECT_TRUE(owner.lifetime.ended());
    EXPECT_TRUE(owner.lifetime.empty());
    advance(1000);
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_EQ(frames, framesBefore);
    // These counts cover the whole Runtime and all transitions, so they show that the work was
    // really removed and not merely kept from calling back.
    EXPECT_EQ(Runtime::getInstance().timerCount(), 0u);
    EXPECT_EQ(transition::activeCount(), 0u);
    // An ended lifetime starts nothing more.
    EXPECT_EQ(owner.lifetime.performWithDelay(10, record("late")), 0u);
    EXPECT_EQ(owner.lifetime.tweenValues(valueTween(record("late"))), 0u);
    advance(200);
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(LifetimeTest, ADestroyedOwnersGuardedNetworkCompletionIsDropped) {
    auto transport = std::make_unique<platform::network::RecordedTransport>();
    // The network takes ownership of the transport below; this plain pointer stays usable only as
    // long as the network keeps it.
    auto* recorded = transport.get();
    auto& network = platform::network::Network::getInstance();
    network.setTransport(std::move(transport));
    std::vector<std::string> answers;
    auto send = [&](const Lifetime& lifetime) {
        platform::network::Request request;
        request.url = "http://127.0.0.1/ping";
        return network.request(request, lifetime.guard([&answers](const platform::network::Event& event) {
            answers.push_back(event.response);
        }));
    };

    auto staying = std::make_unique<Owner>();
    auto leaving = std::make_unique<Owner>();
    const auto kept = send(staying->lifetime);
    const auto dropped = send(leaving->lifetime);
    // The owner goes while its request is open. Both requests are answered afterwards, and the
    // guard alone decides which answer reaches the list.
    leaving.reset();
    recorded->answer(dropped, 200, "late");
    recorded->answer(kept, 200, "kept");
    EXPECT_EQ(answers, (std::vector<std::string>{"kept"}));
}

TEST_F(LifetimeTest, TimersCountTheirFiringsAndAreForgottenAfterTheLast) {
    Lifetime lifetime;
    const auto thrice = lifetime.performWithDelay(10, record("thrice"), 3);
    const auto cancelled = lifetime.performWithDelay(15, record("cancelled"));
    EXPECT_TRUE(lifetime.cancel(cancelled));
    EXPECT_FALSE(lifetime.cancel(cancelled));
    advance(20);
    // Due at 10, 20 and 30 ms: after 20 ms two firings are done and the id is still held; the
    // third, at 30, releases it.
    EXPECT_TRUE(lifetime.holds(thrice));
    advance(10);
    EXPECT_FALSE(lifetime.holds(thrice));
    EXPECT_TRUE(lifetime.empty());
    EXPECT_EQ(calls, (std::vector<std::string>{"thrice", "thrice", "thrice"}));
}

TEST_F(LifetimeTest, ATweenIsForgottenWhenItCompletesOrItsObjectGoes) {
    Lifetime lifetime;
    auto done = platform::display::newRect(nullptr, 0, 0, 1, 1);
    auto gone = platform::display::newRect(nullptr, 0, 0, 1, 1);
    const auto completing = lifetime.to(done, moveTo(10, record("done")));
    lifetime.to(gone, moveTo(10, record("gone")));
    EXPECT_EQ(lifetime.size(), 2u);
    // The rect goes before its 100 ms tween ends, so that tween leaves the lifetime without
    // calling onComplete.
    gone.reset();
    advance(200);
    EXPECT_FALSE(lifetime.holds(completing));
    EXPECT_TRUE(lifetime.empty());
    EXPECT_EQ(calls, (std::vector<std::string>{"done"}));
    EXPECT_DOUBLE_EQ(done->x, 10);
}

TEST_F(LifetimeTest, CancelAllDropsWhatIsHeldAndLeavesTheHandleUsable) {
    Lifetime lifetime;
    int unsubscribed = 0;
    lifetime.hold([&] { ++unsubscribed; });
    lifetime.performWithDelay(10, record("before"));
    auto stale = lifetime.guard(record("stale guard"));
    lifetime.cancelAll();
    EXPECT_EQ(unsubscribed, 1);
    lifetime.performWithDelay(10, record("after"));
    auto fresh = lifetime.guard(record("fresh guard"));
    // A guard belongs to the period in which it was made: cancelAll() kills this one for good,
    // even though the lifetime goes on. The fresh guard runs at once, ahead of the 10 ms timer,
    // which gives the order expected below.
    stale();
    fresh();
    advance(20);
    EXPECT_EQ(calls, (std::vector<std::string>{"fresh guard", "after"}));

    lifetime.end();
    fresh();
    lifetime.hold([&] { ++unsubscribed; });
    EXPECT_EQ(unsubscribed, 2) << "a subscription held after the end is undone at once";
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(LifetimeTest, ACallbackMayDestroyItsOwner) {
    auto owner = std::make_unique<Owner>();
    // The callback destroys the lifetime that holds its own timer and then still uses its
    // captures, so the running function must outlive that timer's removal. The second timer is due
    // at the same 10 ms and must be dropped although its time has come.
    owner->lifetime.performWithDelay(10, [&] {
        owner.reset();
        calls.push_back("destroyed");
    });
    owner->lifetime.performWithDelay(10, record("after the owner"));
    advance(20);
    EXPECT_EQ(calls, (std::vector<std::string>{"destroyed"}));
}

TEST_F(LifetimeTest, BindingToARemovedViewEndsAtOnce) {
    auto view = Group::create();
    // The removal is already over when bindTo() is called, so waiting for a later removal would
    // leave the lifetime open for good.
    view->removeSelf();
    Lifetime lifetime;
    lifetime.bindTo(*view);
    EXPECT_TRUE(lifetime.ended());
}

}  // namespace
