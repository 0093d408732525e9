/*
 * Checks how durations are split into units, shortened to text and shown as a countdown to a
 * timestamp.
 */
#include <optional>
#include <string>

#include "platform/runtime/runtime.h"
#include "support/fixture.h"
#include "util/time.h"

namespace {

using util::time::Split;

class TimeTest : public support::GameTest {
protected:
    double now() const { return static_cast<double>(platform::runtime::Runtime::getInstance().wallClockSeconds()); }
};

TEST_F(TimeTest, SplitTimeLeavesUnitsAbsentThatAreNotReached) {
    struct Case {
        double duration;
        double seconds;
        std::optional<double> minutes, hours, days;
    };
    // A unit appears once the duration reaches it, and the smaller ones are then present even at
    // zero: 86400 gives one day with 0 hours, 0 minutes and 0 seconds, while 60 has no hours. A
    // negative duration stays whole in the seconds.
    const Case cases[] = {
        {30, 30, {}, {}, {}},          {59, 59, {}, {}, {}},          {60, 0, 1, {}, {}},
        {90, 30, 1, {}, {}},           {86400, 0, 0, 0, 1},           {90000, 0, 0, 1, 1},
        {-5, -5, {}, {}, {}},
    };
    for (const auto& c : cases) {
        const Split split = util::time::splitTime(c.duration);
        EXPECT_EQ(split.seconds, c.seconds) << c.duration;
        EXPECT_EQ(split.minutes, c.minutes) << c.duration;
        EXPECT_EQ(split.hours, c.hours) << c.duration;
        EXPECT_EQ(split.days, c.days) << c.duration;
    }
}

TEST_F(TimeTest, DurationTextShowsAtMostTwoUnits) {
    // The two largest units remain and the rest is cut off, so 3725 s loses its 5 seconds.
    EXPECT_EQ(util::time::time2string(3600 + 120 + 5), "1h2m");
    EXPECT_EQ(util::time::time2string(90), "1m30s");
    EXPECT_EQ(util::time::time2string(86400 + 7200 + 60), "1d2h");
    EXPECT_EQ(util::time::time2string(0), "");
}

TEST_F(TimeTest, CountdownTextRunsToTheTimestamp) {
    int finished = 0;
    const auto onFinished = [&finished] { ++finished; };
    EXPECT_EQ(util::time::getTimeText(now() + 65, onFinished), "0:01:05");
    // The days form a fourth field in front, and the hours then take two digits.
    EXPECT_EQ(util::time::getTimeText(now() + 86400 + 3600 + 61, onFinished), "1:01:01:01");
    EXPECT_EQ(util::time::getTimeText(now() + 23 * 3600 + 59 * 60 + 59, onFinished), "23:59:59");
    // The timestamp itself still belongs to the countdown; one second past it the text is
    // FINISHED.
    EXPECT_EQ(util::time::getTimeText(now(), onFinished), "0:00:00");
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(util::time::getTimeText(now() - 1, onFinished), "FINISHED");
    EXPECT_EQ(util::time::getTimeText(now() - 1, onFinished), "FINISHED");
    // The callback runs on each call after the end, not once per countdown, so a caller that polls
    // must expect repeats.
    EXPECT_EQ(finished, 2);
}

}  // namespace
