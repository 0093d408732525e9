/*
 * Keeps suite factories in one process-wide list; runAll() builds each suite in turn, runs its
 * tests and counts those that throw.
 */
#include "runner.h"

#include "qvlib/logging/debuglogger.h"

namespace selftest {

namespace {

// A function-local static, because SELFTEST_SUITE registers during static initialization, when a
// namespace-scope list in this file might not be constructed yet.
std::vector<std::pair<std::string, SuiteFactory>>& registry() {
    static std::vector<std::pair<std::string, SuiteFactory>> suites;
    return suites;
}

}  // namespace

qvlib::logging::UnitTestLogger& unitTestLogger() {
    static const auto sink = std::make_shared<qvlib::logging::UnitTestLogger>();
    return *sink;
}

void installLogSink() {
    auto& log = qvlib::logging::DebugLogger::getInstance();
    log.setDebugBuild(true);
    // The pointer shares an empty owner, so the logger never deletes the static sink.
    log.setLogger(std::shared_ptr<qvlib::logging::LogSink>(std::shared_ptr<void>(), &unitTestLogger()));
}

bool registerSuite(const std::string& name, SuiteFactory factory) {
    if (!name.starts_with("Test")) return false;
    registry().emplace_back(name, std::move(factory));
    return true;
}

int runAll(std::ostream& out) {
    int failures = 0;
    for (const auto& [name, factory] : registry()) {
        const auto suite = factory();
        for (const auto& [testName, test] : suite->tests()) {
            // Other names are skipped without a line of output or a count.
            if (!testName.starts_with("test")) continue;
            try {
                suite->setUp();
                test();
                out << name << "." << testName << " ... ok\n";
            } catch (const std::exception& error) {
                ++failures;
                out << name << "." << testName << " ... FAIL: " << error.what() << "\n";
            }
        }
    }
    return failures;
}

}  // namespace selftest
