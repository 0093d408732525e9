/*
 * Checks the text the logger writes, by running small writes against a recorder and comparing what
 * comes out. Each LoggerTest case starts on a plain-text platform, gets loggers by aspect name and
 * changes levels, aspects or the runtime's clock before it writes again. Those settings are
 * process-wide, so the order of calls inside a test matters. The remaining cases cover colouring
 * rules, build defaults and the dump of nested values.
 */
#include "qvlib/logging/logger.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

#include "build_flags.h"
#include "platform/log.h"
#include "platform/runtime/runtime.h"
#include "support/fixture.h"
#include "support/log_recorder.h"

namespace {

using namespace qvlib::logging;
using platform::runtime::Runtime;

class LoggerTest : public support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Set after the base set-up; the colour test below switches to Desktop to get escape
        // codes.
        Runtime::getInstance().system().platformName = "Android";  // plain lines
    }
    // Runs the write while a recorder is alive and returns just the text of that write, so
    // consecutive captures in one test do not mix.
    template <typename F>
    std::string capture(F&& write) {
        support::LogRecorder recorder;
        write();
        return recorder.take();
    }
};

TEST_F(LoggerTest, LinesCarryLevelAndAspect) {
    Logger& game = getLogger("GAME");
    // The write is kept as a closure so that it runs inside capture, not while the table is built.
    struct Case { std::function<void()> write; std::string line; };
    const std::vector<Case> cases = {
        {[&] { game.info("Transition from", "A", "->", "B"); }, "[INFO] [GAME] Transition from A -> B\n"},
        {[&] { game.warn("x", 3, true); }, "[WARN] [GAME] x 3 true\n"},
        {[&] { game.error(1.5); }, "[ERROR] [GAME] 1.5\n"},
        {[&] { game.debug(Value()); }, "[DEBUG] [GAME] null\n"},
        {[&] { log().msg("m"); }, "[INFO] [UNKNOWN] m\n"},
        {[&] { log().err("e"); }, "[ERROR] [UNKNOWN] e\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(capture(c.write), c.line);
}

// A flood of one warning (a huge answer full of the same bad entry) is a few lines and a count;
// a long message is cut.
TEST_F(LoggerTest, AFloodOfOneWarningIsCountedAndLongLinesAreCut) {
    Logger& game = getLogger("GAME");
    const std::string logged = capture([&] {
        for (int i = 0; i < 100000; ++i) game.warn("not a card:", "x");
        game.warn("not a card:", "y");
    });
    std::string expected;
    // The first 20 lines are written in full and the other 99980 of the 100000 become one count
    // line, which comes before the next different warning.
    for (int i = 0; i < 20; ++i) expected += "[WARN] [GAME] not a card: x\n";
    expected += "[WARN] [GAME] not a card: x ... (99980 more of the same)\n[WARN] [GAME] not a card: y\n";
    EXPECT_EQ(logged, expected);

    Value huge = Value::array();
    for (int i = 0; i < 100000; ++i) huge.push_back(i);
    const std::string line = capture([&] { game.info("answer", huge, std::string(1000000, 'x')); });
    // Both the array and the million-character string are far over the limit, so the bound holds
    // only if the whole line is cut, not one argument.
    EXPECT_LT(line.size(), 1000u);
    EXPECT_NE(line.find("... (cut)"), std::string::npos);
}

// One kind of warning is one call site: its lines may name different entries, and two kinds may
// take turns; the flood is still a few lines and a count. A kind quiet for 10 s starts over.
TEST_F(LoggerTest, AFloodOfOneKindWhoseDetailsVaryIsCounted) {
    Logger& game = getLogger("GAME");
    const auto badEntry = [&](int i) { game.warn("not a card at", i); };
    const auto badName = [&](int i) { game.warn("unknown name", "n" + std::to_string(i)); };
    const std::string logged = capture([&] {
        for (int i = 0; i < 50000; ++i) {
            badEntry(i);
            badName(i);
        }
        game.info("done");
    });
    // 20 full lines for each of the two kinds, one count line for each, and the closing "done"
    // make 43.
    EXPECT_EQ(std::count(logged.begin(), logged.end(), '\n'), 20 + 20 + 2 + 1) << logged.substr(0, 2000);
    // The count line shows the last entry held back, 49999, and 50000 - 20 = 49980 lines were not
    // written.
    EXPECT_NE(logged.find("[WARN] [GAME] not a card at 49999 ... (49980 more of the same)\n"), std::string::npos);
    EXPECT_NE(logged.find("[WARN] [GAME] unknown name n49999 ... (49980 more of the same)\n"), std::string::npos);
    EXPECT_TRUE(logged.ends_with("[INFO] [GAME] done\n"));

    // The clock counts milliseconds. At 9 s the kind is still in its flood, so the line is held
    // back and counted. Another 10 s of quiet ends the flood: the one held line is reported first,
    // then the new line is written in full.
    Runtime::getInstance().advance(9000);
    EXPECT_EQ(capture([&] { badEntry(1); }), "");  // still the same flood
    Runtime::getInstance().advance(10000);
    EXPECT_EQ(capture([&] { badEntry(2); }),
              "[WARN] [GAME] not a card at 1 ... (1 more of the same)\n[WARN] [GAME] not a card at 2\n");
}

TEST_F(LoggerTest, LevelsFilterLines) {
    Logger& game = getLogger("GAME");
    auto all = [&] { game.debug("d"); game.info("i"); game.warn("w"); game.error("e"); };
    setLogLevelToInfo();
    EXPECT_EQ(capture(all), "[INFO] [GAME] i\n[WARN] [GAME] w\n[ERROR] [GAME] e\n");
    setLogLevelToError();
    EXPECT_EQ(capture(all), "[ERROR] [GAME] e\n");
    // This level silences errors too, which the error level still lets through.
    setLogLevelToNone();
    EXPECT_EQ(capture(all), "");
}

TEST_F(LoggerTest, EnableAspectTurnsTheOthersOff) {
    getLogger("GAME");
    // An empty list restricts nothing: GAME stays on.
    enableAspect({});
    EXPECT_TRUE(isAspectEnabled("GAME"));
    enableAspect({"SETS"});
    EXPECT_TRUE(isAspectEnabled("SETS"));
    EXPECT_FALSE(isAspectEnabled("GAME"));
    // The restriction also covers names that no logger has been asked for yet, not just the ones
    // known at the time of the call.
    EXPECT_FALSE(isAspectEnabled("FIRST_NAMED_LATER"));
    EXPECT_EQ(capture([] { getLogger("GAME").info("x"); getLogger("SETS").info("y"); }), "[INFO] [SETS] y\n");
}

TEST_F(LoggerTest, DisablingUnknownSilencesOnlyTheGlobalLog) {
    // UNKNOWN is the aspect of the global log, so it is switched off by that name like any other.
    disableAspect({"UNKNOWN"});
    EXPECT_EQ(capture([] { log().msg("a"); getLogger("HTTP").info("b"); }), "[INFO] [HTTP] b\n");
}

TEST_F(LoggerTest, SameLoggerForSameName) {
    // Addresses are compared: callers may keep the reference, and a second request must not make
    // another logger.
    EXPECT_EQ(&getLogger("GAME"), &getLogger("GAME"));
    EXPECT_EQ(&getLogger("UNKNOWN"), &log());
}

TEST_F(LoggerTest, SourceLocationsPerAspect) {
    // The line number is matched as digits, so edits to this file do not break the test.
    const std::regex located(R"(\[INFO\] \[SETS\] \[tests/qvlib/logging/logger_test\.cpp:\d+\] s\n)");
    enableAspectDebugging();
    EXPECT_TRUE(std::regex_match(capture([] { getLogger("SETS").info("s"); }), located));
    // With a list, locations are limited to the named aspects; the GAME line below goes back to
    // the plain form.
    enableAspectDebugging({"SETS"});
    EXPECT_TRUE(std::regex_match(capture([] { getLogger("SETS").info("s"); }), located));
    EXPECT_EQ(capture([] { getLogger("GAME").info("g"); }), "[INFO] [GAME] g\n");
}

TEST_F(LoggerTest, SimulatorLinesAreColouredOnATerminalOnly) {
    Runtime::getInstance().system().platformName = "Desktop";
    resetForTests();
    platform::setTerminalForTests(true);
    // 31 is red and 32 is green; the reset code comes before the newline, so the colour does not
    // run into the next line.
    EXPECT_EQ(capture([] { getLogger("GAME").error("e"); }), "\x1b[31m[ERROR] [GAME] e\x1b[0m\n");
    EXPECT_EQ(capture([] { getLogger("GAME").info("i"); }), "\x1b[32m[INFO] [GAME] i\x1b[0m\n");
    // No reset is needed here: the terminal state takes effect on the next line written.
    platform::setTerminalForTests(false);
    EXPECT_EQ(capture([] { getLogger("GAME").info("i"); }), "[INFO] [GAME] i\n");
}

TEST(LogColourTest, OnlyATerminalWithoutNoColorGetsColours) {
    struct Case {
        bool terminal;
        const char* noColor;
        bool coloured;
    };
    // An empty variable counts as unset, so colours stay on; without a terminal there are none
    // either way.
    const Case cases[] = {{true, nullptr, true}, {true, "", true}, {true, "1", false}, {false, nullptr, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(platform::colourAllowed(c.terminal, c.noColor), c.coloured)
            << c.terminal << " " << (c.noColor ? c.noColor : "(unset)");
    }
}

TEST_F(LoggerTest, BuildDefaults) {
    applyBuildDefaults();
    const std::string out = capture([] { log().msg("a"); getLogger("GAME").debug("d"); getLogger("GAME").info("i"); });
    // A release build drops the global log and debug lines; other builds keep all three.
    if (build_flags::release) EXPECT_EQ(out, "[INFO] [GAME] i\n");
    else EXPECT_EQ(out, "[INFO] [UNKNOWN] a\n[DEBUG] [GAME] d\n[INFO] [GAME] i\n");
}

TEST_F(LoggerTest, DumpOfContainers) {
    const Value record = {{"a", 1}, {"b", {{"c", "x"}}}};
    // Addresses differ from run to run, hence a pattern. Entries of a nested object are indented
    // by two spaces per level, and every entry ends with a comma and a space.
    const std::regex shape(
        "\\(object: 0x[0-9a-f]+\\) \\{\n\"a\"=1, \n\"b\"=\\(object: 0x[0-9a-f]+\\) \\{\n  \"c\"=x, \n  \\}, \n\\}");
    EXPECT_TRUE(std::regex_match(dump(record), shape)) << dump(record);
}

TEST_F(LoggerTest, DumpStopsAtDepthLimit) {
    Value nested = 0;
    for (int i = 0; i < 100; ++i) nested = Value::array({nested});
    const std::string text = dump(nested);
    // Each level adds two spaces, so 196 spaces are 98 levels down, inside the 99th of the 100
    // arrays. Its entry is the innermost array, which is replaced by the notice, so the 0 in it is
    // not printed.
    EXPECT_NE(text.find("\n" + std::string(196, ' ') + "\"0\"= (max depth reached)"), std::string::npos);
    EXPECT_EQ(text.find("=0"), std::string::npos);
}

}  // namespace
