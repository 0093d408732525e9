// The main of a benchmark program that sets our code beside a bare baseline: it runs the
// benchmarks, then prints each pair's ratio (the faster repetition of each, measured in the same
// run, since the machines are noisy) beside its goal.
#pragma once

#include <string>
#include <vector>

namespace bench {

// Which time a ratio compares: the wall clock where waiting belongs to the cost (the network, the
// disk), the processor time where the work is all computation (it leaves out the time other
// processes of a busy machine take).
enum class Clock { real, cpu };

struct RatioGoal {
    std::string label;     // what the ratio compares
    std::string measured;  // the benchmark of our code, by its full name ("answerDispatch")
    std::string baseline;  // the bare benchmark it is compared with
    double goal;           // the ratio it should stay below
    Clock clock = Clock::real;
};

// Runs the benchmarks of the program and prints the ratios, then destroys the singletons in their
// order, so the program ends cleanly; the exit code is 1 when a goal is missed or its benchmarks
// did not run, so that scripts/bench can fail on it.
int runWithRatios(int argc, char** argv, const std::vector<RatioGoal>& goals);

// A line of the summary: "  <label>: <value>  (<note>)", printed after the benchmarks' table.
void printFigure(const std::string& label, const std::string& value, const std::string& note);

}  // namespace bench
