// The test command's phase times (scripts/lib/phases.sh): each phase is printed with its wall time
// and the processor time of what it ran, and a failing phase ends the run with its status.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "scripts/shell.h"

namespace {

using scripts_test::quoted;

// The summary line of the phase NAME: its wall and processor seconds, or -1 when it is missing.
struct PhaseLine {
    int wall = -1;
    int cpu = -1;
    std::string rest;
};

PhaseLine lineOf(const std::string& output, const std::string& name) {
    const std::regex line("  " + name + " +([0-9]+) s wall +([0-9]+) s CPU([^\n]*)");
    std::smatch match;
    if (!std::regex_search(output, match, line)) return {};
    return {std::stoi(match[1]), std::stoi(match[2]), match[3]};
}

std::string withPhases(const std::string& body) {
    return "source " + quoted(GAME_SOURCE_DIR "/scripts/lib/phases.sh") + " && trap print_phases EXIT && " + body;
}

// A child that runs until it has used 1.5 s of processor time, however busy the machine is.
const std::string busyChild = "python3 -c \"import time\nwhile time.process_time() < 1.5: pass\"";

TEST(PhaseTimesTest, APhaseCountsTheProcessorTimeOfWhatItRan) {
    const auto run = scripts_test::runBash(withPhases("phase idle true && phase busy " + busyChild));
    ASSERT_EQ(run.status, 0) << run.output;
    const PhaseLine idle = lineOf(run.output, "idle");
    const PhaseLine busy = lineOf(run.output, "busy");
    ASSERT_GE(idle.cpu, 0) << run.output;
    ASSERT_GE(busy.cpu, 0) << run.output;
    EXPECT_EQ(idle.cpu, 0) << run.output;
    EXPECT_GE(busy.cpu, 1) << run.output;
    EXPECT_LE(busy.cpu, 3) << run.output;
    EXPECT_GE(busy.wall, busy.cpu - 1) << run.output;
}

TEST(PhaseTimesTest, AFailingPhaseIsMarkedAndEndsTheRunWithItsStatus) {
    const auto run = scripts_test::runBash(withPhases("phase first true && phase broken bash -c \"exit 3\"; phase never true"));
    EXPECT_EQ(run.status, 3) << run.output;
    EXPECT_EQ(lineOf(run.output, "first").rest, "") << run.output;
    EXPECT_EQ(lineOf(run.output, "broken").rest, " (failed, exit 3)") << run.output;
    EXPECT_EQ(lineOf(run.output, "never").cpu, -1) << run.output;
}

}  // namespace
