/*
 * Pins down when the Runtime fires timers and frame listeners, first on a virtual clock and then
 * on a fake wall clock. With advance() the clock steps through each due time, so a callback reads
 * the moment it was due. With pump() and runDueTimers() the tests pass an absolute time, and
 * callbacks can make the wall clock run ahead to imitate slow work.
 */
#include <string>
#include <vector>

#include "platform/runtime/runtime.h"
#include "support/fixture.h"

using platform::runtime::Runtime;

namespace {

class RuntimeTest : public support::GameTest {
protected:
    Runtime& rt() { return Runtime::getInstance(); }
};

TEST_F(RuntimeTest, TimersFireAtTheirTimeInOrder) {
    std::vector<std::string> fired;
    rt().performWithDelay(30, [&] { fired.push_back("b@" + std::to_string(int(rt().getTimer()))); });
    rt().performWithDelay(10, [&] { fired.push_back("a@" + std::to_string(int(rt().getTimer()))); });
    // Due at the same 30 ms as "b" but made later, so it fires second: equal times keep the order
    // of making.
    rt().performWithDelay(30, [&] { fired.push_back("c@" + std::to_string(int(rt().getTimer()))); });
    rt().advance(29);
    EXPECT_EQ(fired, (std::vector<std::string>{"a@10"}));
    rt().advance(1);
    EXPECT_EQ(fired, (std::vector<std::string>{"a@10", "b@30", "c@30"}));
    EXPECT_EQ(rt().timerCount(), 0u);
}

TEST_F(RuntimeTest, RepeatCountsAndForever) {
    int three = 0, forever = 0;
    // Three firings, at 100, 200 and 300 ms, use this timer up; the one with count 0 fires 1000 /
    // 100 = 10 times and stops only when cancelled.
    rt().performWithDelay(100, [&] { ++three; }, 3);
    const auto id = rt().performWithDelay(100, [&] { ++forever; }, 0);
    rt().advance(1000);
    EXPECT_EQ(three, 3);
    EXPECT_EQ(forever, 10);
    EXPECT_TRUE(rt().cancel(id));
    rt().advance(1000);
    EXPECT_EQ(forever, 10);
    EXPECT_FALSE(rt().cancel(id));
}

TEST_F(RuntimeTest, PauseKeepsTheRemainingTime) {
    int fired = 0;
    const auto id = rt().performWithDelay(100, [&] { ++fired; });
    // Uses up 40 of the 100 ms. The 500 ms spent paused do not count, so the timer needs 59 + 1
    // more after it resumes.
    rt().advance(40);
    EXPECT_TRUE(rt().pause(id));
    EXPECT_FALSE(rt().pause(id));
    rt().advance(500);
    EXPECT_EQ(fired, 0);
    EXPECT_TRUE(rt().resume(id));
    rt().advance(59);
    EXPECT_EQ(fired, 0);
    rt().advance(1);
    EXPECT_EQ(fired, 1);
}

TEST_F(RuntimeTest, TimerMayCancelAnotherAndScheduleFromItsCallback) {
    int second = 0, nested = 0;
    // Declared ahead of the first callback, which captures it by reference and reads the id
    // assigned further down.
    platform::runtime::TimerId other = 0;
    rt().performWithDelay(10, [&] {
        rt().cancel(other);
        // Made at 10 ms and due at 15, so it still fires within the same advance(20).
        rt().performWithDelay(5, [&] { ++nested; });
    });
    other = rt().performWithDelay(10, [&] { ++second; });
    rt().advance(20);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(nested, 1);
}

TEST_F(RuntimeTest, FramesRunSixtyTimesASecondBetweenTimers) {
    std::vector<double> frameTimes;
    rt().addFrameListener([&] { frameTimes.push_back(rt().getTimer()); });
    rt().advance(1000);
    ASSERT_EQ(frameTimes.size(), 60u);
    EXPECT_NEAR(frameTimes.front(), 1000.0 / 60.0, 1e-9);
    EXPECT_EQ(rt().frameCount(), 60u);
}

TEST_F(RuntimeTest, FrameListenerRemovedDuringDispatchIsNotCalledAgain) {
    int first = 0, second = 0;
    platform::ListenerId secondId = 0;
    rt().addFrameListener([&] {
        ++first;
        rt().removeFrameListener(secondId);
    });
    secondId = rt().addFrameListener([&] { ++second; });
    rt().advance(100);
    // Frames fall every 16.67 ms, the sixth at 100. The second listener is removed during the
    // first frame before its turn, so it is never called.
    EXPECT_EQ(first, 6);
    EXPECT_EQ(second, 0);
}

// Between frames the host runs the due timers and moves the clock, so a timer started next counts
// its delay from that moment rather than from the last frame.
TEST_F(RuntimeTest, TimersRunBetweenFramesAndTheClockMovesWithThem) {
    std::vector<double> fired;
    rt().performWithDelay(20, [&] { fired.push_back(rt().getTimer()); });
    rt().performWithDelay(5, [] {}, 0);
    // Due earliest of all, at 1 ms, but paused, so nextTimerDue() must pass over it and answer 5.
    rt().pause(rt().performWithDelay(1, [] {}));
    EXPECT_EQ(rt().nextTimerDue(), 5.0);
    // The repeating timer fires at 5 and 10 and is next due at 15. The clock ends at the 12 asked
    // for, not at the last firing, so the timer made next is due at 12 + 20 = 32.
    rt().runDueTimers(12);
    EXPECT_EQ(rt().getTimer(), 12.0);
    EXPECT_EQ(rt().nextTimerDue(), 15.0);
    EXPECT_EQ(rt().frameCount(), 0u);
    rt().performWithDelay(20, [&] { fired.push_back(rt().getTimer()); });
    rt().runDueTimers(31.5);
    EXPECT_EQ(fired, (std::vector<double>{20.0}));
    rt().runDueTimers(32);
    EXPECT_EQ(fired, (std::vector<double>{20.0, 32.0}));
    rt().runDueTimers(10);  // the clock never goes back
    EXPECT_EQ(rt().getTimer(), 32.0);
}

TEST_F(RuntimeTest, WallClockMovesWithTheVirtualClock) {
    rt().setVirtualWallClock(1000);
    // 1000 s plus 2.5 s is 1002.5, reported as whole seconds.
    rt().advance(2500);
    EXPECT_EQ(rt().wallClockSeconds(), 1002);
}

}  // namespace

// The real clock, read from a fake wall clock that the callbacks move as they work.
class WallClockRuntimeTest : public support::GameTest {
protected:
    void SetUp() override {
        support::GameTest::SetUp();
        // The clock function reads `wall_` anew at each call, so a change made inside a callback
        // is seen at once.
        Runtime::resetForTestsOnWallClock([this] { return wall_; });
    }
    Runtime& rt() { return Runtime::getInstance(); }
    void pumpAt(double ms) {
        // Set before pumping, so that the wall clock and the time handed to pump() agree when the
        // pass begins.
        wall_ = ms;
        rt().pump(ms);
    }
    double wall_ = 0;
};

TEST_F(WallClockRuntimeTest, RepeatingTimerSlowerThanItsDelayFiresOncePerPump) {
    std::vector<double> firedAt;
    rt().performWithDelay(5, [&] { firedAt.push_back(wall_); wall_ += 25; }, 0);
    pumpAt(100);  // 95 ms behind: a catch-up would fire it nineteen times here
    EXPECT_EQ(firedAt, (std::vector<double>{100}));
    // The next delay counts from the wall clock after the slow callback began (125 + 5).
    pumpAt(129);
    EXPECT_EQ(firedAt.size(), 1u);
    pumpAt(130);
    EXPECT_EQ(firedAt, (std::vector<double>{100, 130}));
}

TEST_F(WallClockRuntimeTest, TimersMadeInACallbackCountFromTheWallClock) {
    std::vector<std::string> fired;
    rt().performWithDelay(10, [&] {
        // Moves the wall clock from 50 to 80, so the timers made next are due at 85 and 80. The
        // one with no delay is due already, yet it waits for the next pass.
        wall_ += 30;
        rt().performWithDelay(5, [&] { fired.push_back("later"); });
        rt().performWithDelay(0, [&] { fired.push_back("next pass"); });
        fired.push_back("slow");
    });
    pumpAt(50);
    EXPECT_EQ(fired, (std::vector<std::string>{"slow"}));
    rt().runDueTimers(80);
    EXPECT_EQ(fired, (std::vector<std::string>{"slow", "next pass"}));
    rt().runDueTimers(85);
    EXPECT_EQ(fired, (std::vector<std::string>{"slow", "next pass", "later"}));
}

TEST_F(WallClockRuntimeTest, RepeatingTimerOnTimeKeepsItsCadence) {
    std::vector<double> firedAt;
    rt().performWithDelay(100, [&] { firedAt.push_back(rt().getTimer()); wall_ += 3; }, 0);
    // The pumps at 205 and 410 come late, but the timer reads its due times, 200 and 400. The next
    // delay counts from there: counted from 205 it would be due at 305 and the pump at 300 would
    // miss it.
    for (double ms : {100.0, 205.0, 300.0, 410.0}) pumpAt(ms);
    EXPECT_EQ(firedAt, (std::vector<double>{100, 200, 300, 400}));
}
