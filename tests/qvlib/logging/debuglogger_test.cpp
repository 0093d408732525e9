/*
 * Sends messages through the debug logger singleton and compares the lines that reach a recording
 * sink. The debug-build switch shapes the results: while it is on, errors and failed assertions
 * are logged and then raise; while it is off, plain messages, warnings and errors fall silent, but
 * failed assertions are still logged and can reach an error tracker. Further tests cover filtering
 * by level and aspect, and sinks added beside the first.
 */
#include <memory>
#include <string>
#include <vector>

#include "platform/files/files.h"
#include "platform/log.h"
#include "platform/runtime/runtime.h"
#include "qvlib/logging/debuglogger.h"
#include "qvlib/logging/sinks.h"
#include "support/fixture.h"

namespace {

using qvlib::logging::DebugLogger;
using qvlib::logging::LoggerError;
using qvlib::logging::TrackingErrorLogger;
using qvlib::logging::UnitTestLogger;

class DebugLoggerTest : public support::GameTest {
protected:
    void SetUp() override {
        support::GameTest::SetUp();
        logger().setDebugBuild(true);
        logger().setLogger(sink);
    }
    DebugLogger& logger() { return DebugLogger::getInstance(); }
    const std::vector<std::string>& lines() const { return sink->lines(); }

    std::shared_ptr<UnitTestLogger> sink = std::make_shared<UnitTestLogger>();
};

TEST_F(DebugLoggerTest, MsgJoinsPartsWithOneBlankInDebugBuildsOnly) {
    EXPECT_EQ(logger().msg({"text", 42, 2.5}), "text 42 2.5");
    logger().warn({"x"});
    EXPECT_EQ(lines(), (std::vector<std::string>{"text 42 2.5", "WARNING: x"}));
    logger().setDebugBuild(false);
    // Silence shows in the return value too: nullopt instead of the joined text.
    EXPECT_EQ(logger().msg({"quiet"}), std::nullopt);
    logger().warn({"quiet"});
    // In a release build err() neither logs nor raises.
    logger().err({"quiet"});
    EXPECT_EQ(lines().size(), 2u);
}

TEST_F(DebugLoggerTest, ErrAndFailedAssertionsRaiseInDebugBuilds) {
    EXPECT_THROW(logger().err({"broken"}), LoggerError);
    EXPECT_EQ(lines().back(), "ERROR: broken");
    try {
        logger().assertThat(false, {"no"});
        FAIL();
    } catch (const LoggerError& error) {
        // The exception carries no text; the message is found in the log alone.
        EXPECT_STREQ(error.what(), "");
    }
    EXPECT_EQ(lines().back(), "ASSERT FAILED: no");
    EXPECT_TRUE(logger().verify(true));
    EXPECT_THROW(logger().verify(false, {"bad"}), LoggerError);
    logger().setDebugBuild(false);
    EXPECT_TRUE(logger().verify(true));
    // Outside debug builds verify() simply hands the condition back, so callers can branch on it.
    EXPECT_FALSE(logger().verify(false));
    logger().assertThat(false);
}

TEST_F(DebugLoggerTest, ColoursMarkWarningsRedOnATerminalOnly) {
    logger().enableColors();
    platform::setTerminalForTests(false);
    // Enabling colours is not enough: off a terminal the warning stays a single line. On one, the
    // sink receives the colour code and the reset code as two further lines.
    logger().warn({"plain"});
    platform::setTerminalForTests(true);
    logger().warn({"w"});
    EXPECT_EQ(lines(), (std::vector<std::string>{"WARNING: plain", "WARNING: w", "\x1b[31m", "\x1b[0m"}));
}

// A line is printed when its aspect is enabled and the caller's level is at least the line's
// level: 3 against 3 passes, 2 against 3 does not. Without a caller level nothing is printed, even
// for a line of level 1.
struct LogmsgCase {
    std::optional<int> callerLevel;
    int lineLevel;
    bool enable;
    bool printed;
};

TEST_F(DebugLoggerTest, LogmsgFiltersByLevelAndAspect) {
    const auto network = logger().aspect("ASPECT_NETWORK");
    for (const auto& c : std::vector<LogmsgCase>{{3, 3, false, false},
                                                 {3, 3, true, true},
                                                 {2, 3, true, false},
                                                 {std::nullopt, 1, true, false},
                                                 {5, 1, true, true}}) {
        // The sink is shared by all cases, so it is emptied for the count to start at zero.
        sink->discard();
        if (c.enable) logger().enableLoggingForAspects({network});
        else logger().disableLoggingForAspects({network});
        logger().logmsg(c.callerLevel, network, c.lineLevel, {"hello"});
        ASSERT_EQ(lines().size(), c.printed ? 1u : 0u);
        if (c.printed) {
            EXPECT_NE(lines()[0].find("  ( ASPECT_NETWORK ):  hello"), std::string::npos);
        }
    }
}

TEST_F(DebugLoggerTest, LogmsgWithAListPrintsOnceNamingAllAspects) {
    const auto init = logger().aspect("ASPECT_INIT"), audio = logger().aspect("ASPECT_AUDIO");
    logger().enableLoggingForAspects({audio});
    // One enabled aspect in the list is enough, and the line names the whole list.
    logger().logmsg(3, std::vector{init, audio}, 1, {"both"});
    ASSERT_EQ(lines().size(), 1u);
    EXPECT_NE(lines()[0].find(" ( ASPECT_INIT ASPECT_AUDIO ): both"), std::string::npos);
}

TEST_F(DebugLoggerTest, AspectsArePowersOfTwoAndARepeatedNameTakesANewNumber) {
    EXPECT_EQ(logger().aspect("ASPECT_INIT"), 1u);
    EXPECT_EQ(logger().aspect("ASPECT_EVENTS"), 2u);
    const auto first = logger().addAspect("ASPECT_SETTINGS");
    // Each registration takes the next free bit, even for a known name, and a lookup then finds
    // the newer one. A number fetched earlier therefore no longer matches the name.
    const auto second = logger().addAspect("ASPECT_SETTINGS");
    EXPECT_NE(first, second);
    EXPECT_EQ(second, first * 2);
    EXPECT_EQ(logger().aspect("ASPECT_SETTINGS"), second);
    for (int i = 0; i < 40; ++i) logger().addAspect(std::to_string(i));
    // "39" is the fortieth name added, 39 doublings after "0", which puts "0" at bit 16 and the
    // second ASPECT_SETTINGS at bit 15. The 64-bit one is needed because shifting a plain int by
    // 55 is undefined.
    EXPECT_EQ(logger().aspect("39"), std::uint64_t{1} << 55);
}

TEST_F(DebugLoggerTest, ReleaseAssertionsReachTheErrorTrackerAtMostFiveTimesAWindow) {
    std::vector<Value> events;
    auto tracker = std::make_shared<TrackingErrorLogger>(
        [&](const std::string& name, const Value& params) { events.push_back({name, params}); });
    // In a debug build the first failed assertion would raise and end the loop below.
    logger().setDebugBuild(false);
    logger().enableErrorTracking(tracker);
    for (int i = 0; i < 6; ++i) logger().assertThat(false, {"failed", i});
    // The limit applies to the tracker alone: the sink receives all six lines, the tracker the
    // first five.
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[0], (Value{"error.critical", {{"message", "ERRORfailed 0"}}}));
    EXPECT_EQ(lines().size(), 6u);
    // Once the window has passed, the count starts afresh and the next failure is tracked as the
    // sixth event.
    platform::runtime::Runtime::getInstance().advance(TrackingErrorLogger::windowMs);
    logger().assertThat(false, {"again"});
    EXPECT_EQ(events.size(), 6u);
}

TEST_F(DebugLoggerTest, FunctionSinkReceivesEveryLine) {
    std::vector<std::string> seen;
    logger().addLogger(std::make_shared<qvlib::logging::FunctionLogger>([&](const std::string& line) {
        seen.push_back(line);
    }));
    logger().msg({"a"});
    EXPECT_EQ(seen, (std::vector<std::string>{"a"}));
    // addLogger() puts a sink beside the one already set, so the fixture's sink receives the same
    // line.
    EXPECT_EQ(lines(), seen);
}

}  // namespace

namespace {

TEST_F(DebugLoggerTest, FileSinkAppendsEveryLineToTheDocumentsFile) {
    logger().addLogger(std::make_shared<qvlib::logging::FileLogger>("debug.log"));
    logger().msg({"one"});
    logger().msg({"two", 2});
    // Each line is closed with a line break, and the second write keeps the first.
    EXPECT_EQ(platform::files::Files::getInstance().read(platform::files::BaseDir::documents, "debug.log"),
              "one\ntwo 2\n");
}

}  // namespace
