/*
 * Runs the registered benchmarks through a reporter that prints the usual table and keeps the
 * lowest seconds per iteration, by clock and benchmark function. The goals are then looked up in
 * those times, and each quotient is printed and judged. An empty goal list makes it a plain
 * benchmark run that returns 0 once the arguments are accepted.
 */
#include "common/ratios.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "platform/singleton.h"

namespace bench {

namespace {

// The console table, plus the fastest real time per iteration of each benchmark.
class RecordingReporter : public benchmark::ConsoleReporter {
public:
    // A reporter handed to the library ignores --benchmark_color, so the table is coloured only
    // on a terminal, and never when NO_COLOR is set.
    RecordingReporter() : ConsoleReporter(colourWanted() ? OO_ColorTabular : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // Aggregate rows such as the mean are no measurements of their own, failed runs have
            // no usable time, and zero iterations would divide by zero.
            if (run.run_type != Run::RT_Iteration || run.error_occurred || run.iterations == 0) continue;
            const double iterations = static_cast<double>(run.iterations);
            // The function name leaves out arguments, so runs of one benchmark with 1000 and 10000
            // share an entry and the lower time stays.
            keepFastest(fastest[Clock::real], run.run_name.function_name, run.real_accumulated_time / iterations);
            keepFastest(fastest[Clock::cpu], run.run_name.function_name, run.cpu_accumulated_time / iterations);
        }
    }

    // Seconds per iteration of the fastest repetition, by clock and benchmark.
    std::map<Clock, std::map<std::string, double>> fastest;

private:
    static bool colourWanted() { return isatty(STDOUT_FILENO) && std::getenv("NO_COLOR") == nullptr; }

    static void keepFastest(std::map<std::string, double>& times, const std::string& name, double seconds) {
        const auto found = times.find(name);
        // The search comes before operator[], which would insert a 0 that no later time could
        // undercut.
        times[name] = found == times.end() ? seconds : std::min(found->second, seconds);
    }
};

// The format must take exactly one double; text beyond 63 characters is cut off.
std::string formatted(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

}  // namespace

void printFigure(const std::string& label, const std::string& value, const std::string& note) {
    std::printf("  %-44s %12s   (%s)\n", label.c_str(), value.c_str(), note.c_str());
}

int runWithRatios(int argc, char** argv, const std::vector<RatioGoal>& goals) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::printf("\n");
    bool allMet = true;
    for (const RatioGoal& goal : goals) {
        const auto& times = reporter.fastest[goal.clock];
        const auto measured = times.find(goal.measured);
        const auto baseline = times.find(goal.baseline);
        // A filter that leaves out either benchmark leads here too, so such a run exits with 1.
        if (measured == times.end() || baseline == times.end() || baseline->second <= 0) {
            printFigure(goal.label, "not run", "goal at most " + formatted("%.1fx", goal.goal) + ": MISSED");
            allMet = false;
            continue;
        }
        const double ratio = measured->second / baseline->second;
        // The unrounded ratio is compared, and equality passes: with a goal of 1.5, 3 ms against 2
        // ms is met, while 1.504 prints as 1.50x and is missed.
        allMet = allMet && ratio <= goal.goal;
        printFigure(goal.label + (goal.clock == Clock::cpu ? " (CPU)" : ""), formatted("%.2fx", ratio),
                    "goal at most " + formatted("%.1fx", goal.goal) + (ratio <= goal.goal ? ": met" : ": MISSED"));
    }
    std::fflush(stdout);
    platform::destroySingletons();
    return allMet ? 0 : 1;
}

}  // namespace bench
