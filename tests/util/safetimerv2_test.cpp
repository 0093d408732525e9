/*
 * Checks that an owner of timers can stop all it has started, by cancelAll or by being destroyed,
 * without touching those of another owner. The first tests run on the real runtime and move its
 * clock; they also pin down when an id stops being known. The later ones put a strict mock in
 * place of the platform's timers, to see which handles are cancelled and to fire a callback after
 * its cancellation.
 */
#include <gmock/gmock.h>

#include "platform/runtime/runtime.h"
#include "support/fixture.h"
#include "util/safetimerv2.h"

namespace {

using platform::runtime::Runtime;

using SafeTimerTest = support::GameTest;

TEST_F(SafeTimerTest, CancelAllStopsEveryTimerOfTheOwnerOnly) {
    util::SafeTimerV2 mine, other;
    int mineFired = 0, otherFired = 0;
    mine.performWithDelay(100, [&] { ++mineFired; });
    // The last argument is the number of firings, and 0 repeats until cancelled.
    mine.performWithDelay(200, [&] { ++mineFired; }, 0);
    other.performWithDelay(100, [&] { ++otherFired; });
    mine.cancelAll();
    Runtime::getInstance().advance(1000);
    EXPECT_EQ(mineFired, 0);
    EXPECT_EQ(otherFired, 1);
    // The owner stays usable after cancelAll; a new timer fires as usual.
    mine.performWithDelay(10, [&] { ++mineFired; });
    Runtime::getInstance().advance(10);
    EXPECT_EQ(mineFired, 1);
}

TEST_F(SafeTimerTest, IdIsForgottenJustBeforeTheLastFiring) {
    util::SafeTimerV2 timers;
    std::vector<bool> knownAtCall;
    util::Id id = 0;
    // The callback reads the id by reference. It first runs inside advance, when the assignment is
    // done.
    id = timers.performWithDelay(10, [&] { knownAtCall.push_back(timers.isKnown(id)); }, 3);
    EXPECT_EQ(id, 0u);  // the first id of a process is 0
    Runtime::getInstance().advance(30);
    // The firings come at 10, 20 and 30 ms. The id is dropped before the third callback runs, so a
    // callback can tell from isKnown whether it is the last.
    EXPECT_EQ(knownAtCall, (std::vector<bool>{true, true, false}));
}

TEST_F(SafeTimerTest, ForeverTimerStaysKnownUntilCancelled) {
    util::SafeTimerV2 timers;
    int fired = 0;
    const auto id = timers.performWithDelay(10, [&] { ++fired; }, 0);
    Runtime::getInstance().advance(100);
    EXPECT_TRUE(timers.isKnown(id));
    timers.cancel(id);
    // cancel stops the firing but leaves the id known; cancelAll is what drops it.
    EXPECT_TRUE(timers.isKnown(id));
    Runtime::getInstance().advance(100);
    // Ten firings from the first 100 ms and none from the second.
    EXPECT_EQ(fired, 10);
    timers.cancelAll();
    EXPECT_FALSE(timers.isKnown(id));
}

TEST_F(SafeTimerTest, CancelAllInsideTheLastFiringLeavesNothingBehind) {
    util::SafeTimerV2 timers;
    int fired = 0, later = 0;
    timers.performWithDelay(10, [&] {
        ++fired;
        // The timer ends the others from inside its own last firing, when its own id is already
        // gone. The one due at 20 ms must not run.
        timers.cancelAll();
    });
    timers.performWithDelay(20, [&] { ++later; });
    Runtime::getInstance().advance(50);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(later, 0);
    EXPECT_EQ(timers.size(), 0u);
}

TEST_F(SafeTimerTest, RepeatingTimerThatCancelsAllStopsItself) {
    util::SafeTimerV2 timers;
    int fired = 0;
    timers.performWithDelay(10, [&] {
        // Cancelled at 20 ms from within its own callback, the endless timer must not be started
        // again when the callback returns.
        if (++fired == 2) timers.cancelAll();
    }, 0);
    Runtime::getInstance().advance(100);
    EXPECT_EQ(fired, 2);
}

TEST_F(SafeTimerTest, DestroyedOwnerIsNeverCalledBack) {
    int fired = 0;
    {
        util::SafeTimerV2 timers;
        timers.performWithDelay(10, [&] { ++fired; });
        // An empty function is accepted, and this timer too must be gone when the owner is.
        timers.performWithDelay(10, nullptr, 2);
    }
    Runtime::getInstance().advance(100);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(Runtime::getInstance().timerCount(), 0u);
}

// "Tests of #safeTimer": the platform's timers replaced by a mock facility before each example.
class MockTimerFacility : public util::TimerFacility {
public:
    MOCK_METHOD(Handle, performWithDelay, (double delayMs, std::function<void()> fn, int iterations), (override));
    MOCK_METHOD(void, cancel, (Handle handle), (override));
};

class SafeTimerFacilityTest : public support::GameTest {
protected:
    ::testing::StrictMock<MockTimerFacility> facility;
    // Declared after the facility, so it is destroyed before it. The owner works through the
    // facility and may still need to cancel there in its destructor. As the mock is strict, a call
    // without an expectation fails the test.
    util::SafeTimerV2 timers{facility};
};

TEST_F(SafeTimerFacilityTest, CancelAllCancelsEveryStartedTimerThroughTheFacility) {
    ::testing::Sequence starts;
    for (util::TimerFacility::Handle handle = 1; handle <= 5; ++handle)
        EXPECT_CALL(facility, performWithDelay(100, ::testing::_, 1)).InSequence(starts).WillOnce(::testing::Return(handle));
    for (int i = 0; i < 5; ++i) timers.performWithDelay(100, [] {});
    for (util::TimerFacility::Handle handle = 1; handle <= 5; ++handle) EXPECT_CALL(facility, cancel(handle));
    timers.cancelAll();
    EXPECT_EQ(timers.size(), 0u);
}

TEST_F(SafeTimerFacilityTest, CancelOfAnIdReachesTheFacilityWithItsHandle) {
    std::vector<util::Id> ids;
    for (util::TimerFacility::Handle handle = 11; handle <= 15; ++handle) {
        // Set right before the call that uses it up. gmock tries the newest expectation first, so
        // five standing at once without a sequence would send the second call to one already
        // spent.
        EXPECT_CALL(facility, performWithDelay(100, ::testing::_, 1)).WillOnce(::testing::Return(handle));
        ids.push_back(timers.performWithDelay(100, [] {}));
    }
    for (util::TimerFacility::Handle handle = 11; handle <= 15; ++handle) EXPECT_CALL(facility, cancel(handle));
    for (const auto id : ids) timers.cancel(id);
    ::testing::Mock::VerifyAndClearExpectations(&facility);
    EXPECT_CALL(facility, cancel(::testing::_)).Times(5);  // the ids stay known until cancelAll
    timers.cancelAll();
}

TEST_F(SafeTimerFacilityTest, AFiringThatComesAfterCancelAllCallsNothing) {
    std::function<void()> fire;
    EXPECT_CALL(facility, performWithDelay(10, ::testing::_, 1)).WillOnce([&](double, std::function<void()> fn, int) {
        // Keeps the function the owner gave to the facility, so the test can fire it by hand.
        fire = std::move(fn);
        return util::TimerFacility::Handle{7};
    });
    int fired = 0;
    timers.performWithDelay(10, [&] { ++fired; });
    EXPECT_CALL(facility, cancel(7));
    timers.cancelAll();
    fire();  // a facility that fires late anyway
    // The owner passes the facility a function that checks for the cancellation before it reaches
    // the caller's.
    EXPECT_EQ(fired, 0);
}

}  // namespace
