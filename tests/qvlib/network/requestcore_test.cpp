/*
 * Checks how delayed steps are run, cancelled and timed. A core gets its step function at
 * construction, scheduleStep() sets off one delayed run of it, and stepWaitMs() sums up the time
 * during which at least one step was waiting. The tests move the virtual clock and count the runs.
 */
#include "qvlib/network/requestcore.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "platform/runtime/runtime.h"
#include "support/fixture.h"

namespace {

using platform::runtime::Runtime;
using qvlib::network::RequestCore;

class RequestCoreTest : public support::GameTest {};

TEST_F(RequestCoreTest, StepsThatWaitAtOnceCountOnceInTheTimeWaited) {
    // Each step is scheduled at a virtual time with a delay; the time waited is the length of
    // the union of the steps' waits.
    struct Case {
        const char* name;
        // The order matters because the loop below moves the clock forward to each time; an
        // earlier time after a later one would ask for a negative advance.
        std::vector<std::pair<double, double>> steps;  // (scheduled at ms, delay ms), in time order
        double waitedMs;
    };
    const Case cases[] = {
        {"none", {}, 0},
        {"one step", {{0, 20}}, 20},
        {"steps queued together", {{0, 20}, {0, 20}, {0, 20}}, 20},
        {"a step scheduled while another waits", {{0, 20}, {10, 20}}, 30},
        {"steps one after the other", {{0, 20}, {20, 20}}, 40},
        {"steps with a pause between", {{0, 20}, {100, 20}}, 40},
        {"a short step inside a long one", {{0, 500}, {100, 20}}, 500},
        {"a step without a delay", {{0, 0}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int stepsRun = 0;
        // Each case has its own core, so the time waited starts from zero again.
        RequestCore core([&] { ++stepsRun; });
        // The clock keeps running from case to case, so the times in the table are taken relative
        // to this start. For steps at 0 and 10 with 20 ms each, the waits 0 to 20 and 10 to 30
        // join into 30 ms, not 40.
        const double start = Runtime::getInstance().getTimer();
        for (const auto& [at, delay] : c.steps) {
            Runtime::getInstance().advance(start + at - Runtime::getInstance().getTimer());
            core.scheduleStep(delay);
        }
        // Long enough for the longest wait in the table, 500 ms, to end.
        Runtime::getInstance().advance(1000);
        EXPECT_EQ(stepsRun, static_cast<int>(c.steps.size()));
        EXPECT_DOUBLE_EQ(core.stepWaitMs(), c.waitedMs);
    }
}

TEST_F(RequestCoreTest, AStepCancelledOrOutlivedByItsCoreNeverRuns) {
    const struct {
        const char* name;
        bool cancelStep;
        bool destroyCore;
    } cases[] = {
        {"the step cancelled", true, false},
        {"the core gone", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int stepsRun = 0;
        auto core = std::make_unique<RequestCore>([&] { ++stepsRun; });
        const auto step = core->scheduleStep(20);
        core->scheduleStep(40);
        if (c.cancelStep) core->cancelStep(step);
        if (c.destroyCore) core.reset();
        Runtime::getInstance().advance(1000);
        // Cancelling the 20 ms step leaves the 40 ms one to run; destroying the core stops both.
        EXPECT_EQ(stepsRun, c.destroyCore ? 0 : 1);
        // No timer may be left behind either, since it could later call into a core that is gone.
        EXPECT_EQ(Runtime::getInstance().timerCount(), 0u);
    }
}

}  // namespace
