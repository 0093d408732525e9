// The rounding suite.
#include <string>

#include "compat.h"
#include "qvlib/logging/debuglogger.h"
#include "runner.h"

namespace selftest {

namespace {

class TestSimpleTest : public Suite {
public:
    TestSimpleTest() {
        addTest("test1", [] {
            // The ties tell this rounding apart: 1.5 gives 2 but -1.5 gives -1, so a half goes up,
            // whereas std::round would give -2.
            const std::pair<double, double> cases[] = {{1.2, 1}, {1.8, 2},  {1, 1},   {2, 2},  {1.5, 2},
                                                       {-1.2, -1}, {-1.8, -2}, {-1, -1}, {-2, -2}, {-1.5, -1}};
            for (const auto& [x, expected] : cases) {
                // Exact comparison works because a double holds these small whole numbers exactly.
                if (compat::round(x) != expected)
                    throw Failure("round(" + std::to_string(x) + ") gave " + std::to_string(compat::round(x)));
            }
        });
    }
    void setUp() override { qvlib::logging::DebugLogger::getInstance().msg({"mysetup"}); }
};

}  // namespace

SELFTEST_SUITE(TestSimpleTest);

}  // namespace selftest
