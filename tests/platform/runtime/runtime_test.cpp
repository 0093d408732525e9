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
    rt().performWithDelay(30, [&] { fired.push_back("c@" + std::to_string(int(rt().getTimer()))); });
    rt().advance(29);
    EXPECT_EQ(fired, (std::vector<std::string>{"a@10"}));
    rt().advance(1);
    EXPECT_EQ(fired, (std::vector<std::string>{"a@10", "b@30", "c@30"}));
    EXPECT_EQ(rt().timerCount(), 0u);
}

TEST_F(RuntimeTest, RepeatCountsAndForever) {
    int three = 0, forever = 0;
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
    platform::runtime::TimerId other = 0;
    rt().performWithDelay(10, [&] {
        rt().cancel(other);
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
    EXPECT_EQ(first, 6);
    EXPECT_EQ(second, 0);
}

// Between frames the host runs the due timers and moves the clock, so a timer started next counts
// its delay from that moment rather than from the last frame.
TEST_F(RuntimeTest, TimersRunBetweenFramesAndTheClockMovesWithThem) {
    std::vector<double> fired;
    rt().performWithDelay(20, [&] { fired.push_back(rt().getTimer()); });
    rt().performWithDelay(5, [] {}, 0);
    rt().pause(rt().performWithDelay(1, [] {}));
    EXPECT_EQ(rt().nextTimerDue(), 5.0);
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
    rt().advance(2500);
    EXPECT_EQ(rt().wallClockSeconds(), 1002);
}

}  // namespace
