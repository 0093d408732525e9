// The checks' reports: each failing check writes "assert:" with its label and then its report
// line; a check that holds writes nothing.
#include <functional>
#include <string>
#include <vector>

#include "assert.h"
#include "qvlib/logging/logger.h"
#include "runner.h"

namespace selftest {

namespace {

using namespace checks;

// Runs each check against a table of the exact log lines it should write.
class TestAssert : public Suite {
public:
    TestAssert() {
        addTest("testReports", [] {
            const auto record = std::make_shared<const Value>(Value{{"a", 1}});
            // Same contents in a separate object, so eq() must report it even though both dumps
            // read alike.
            const auto sameContents = std::make_shared<const Value>(Value{{"a", 1}});
            struct Case {
                const char* what;
                std::function<void()> check;
                std::vector<std::string> lines;
            };
            // An empty list means that the check holds. The eqf pair lies on either side of the
            // tolerance: 1.00000001 is off by 1e-08 and holds, while 1.000001 is off by 1e-06 and
            // is reported. The leading blanks in "  false expected" are the separators after two
            // empty parts, and fail() writes nothing but those two blanks.
            const Case cases[] = {
                {"eq holds", [] { eq(1, 1, "l"); }, {}},
                {"eq of texts", [] { eq("a", "b", "l"); }, {"assert:l", "a == b"}},
                {"eq of a number and a text", [] { eq(1, "1"); }, {"assert:", "1 == 1"}},
                {"eq of one record", [record] { eq(record, record); }, {}},
                {"eq of equal records", [record, sameContents] { eq(record, sameContents, "r"); },
                 {"assert:r", qvlib::logging::dump(*record) + " == " + qvlib::logging::dump(*sameContents)}},
                {"eqf within", [] { eqf(1, 1.00000001, "f"); }, {}},
                {"eqf beyond", [] { eqf(1, 1.000001, "f"); }, {"assert:f", "1 == 1.000001"}},
                {"neq", [] { neq(true, true, "n"); }, {"assert:n", "true != true"}},
                {"isNull of a value", [] { isNull("x", "z"); }, {"assert:z", "null == x"}},
                {"isNull of nothing", [] { isNull(nullptr, "z"); }, {}},
                {"notNull of nothing", [] { notNull(nullptr, "n"); }, {"assert:n", "null != null"}},
                {"isFalse of nothing", [] { isFalse(nullptr); }, {}},
                {"isFalse of true", [] { isFalse(true, "b"); }, {"assert:b", "  false expected"}},
                {"isTrue of nothing", [] { isTrue(nullptr, "b"); }, {"assert:b", "  true expected"}},
                {"isTrue of zero", [] { isTrue(0); }, {}},
                {"fail", [] { fail("x"); }, {"assert:x", "  "}},
            };
            for (const Case& c : cases) {
                // Without this the lines of earlier cases would be compared too.
                unitTestLogger().discard();
                c.check();
                // Compares the whole list, so an extra line, a missing one or a changed order
                // fails as well.
                if (unitTestLogger().lines() != c.lines) {
                    std::string got;
                    // The brackets make line borders and blanks visible: the report line of fail()
                    // appears as "[  ]".
                    for (const auto& line : unitTestLogger().lines()) got += "[" + line + "]";
                    throw Failure(std::string(c.what) + ": wrote " + got);
                }
            }
        });
    }
};

}  // namespace

// The class name doubles as the suite name and must begin with "Test", or registerSuite() refuses
// it.
SELFTEST_SUITE(TestAssert);

}  // namespace selftest
