// The self-test program: runs the rounding suite, the priority-queue script and both fight
// simulator suites outside the engine, without a window or the network. It prints each test, the
// number of failed tests, and ends with status 0 when every test passed and 1 otherwise.
//
//   selftest [--cases FILE]    FILE replaces the shared fight case list (cases/cases.json)
#include <iostream>
#include <string>

#include "fightcases.h"
#include "runner.h"

int main(int argc, char** argv) {
    selftest::installLogSink();
    selftest::fightcases::Files files{SELFTEST_DATA_DIR, ""};
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--cases" && i + 1 < argc) {
            files.cases = argv[++i];
        } else {
            std::cerr << "selftest: unknown argument " << arg << "\n";
            return 1;
        }
    }
    try {
        selftest::fightcases::registerSuites(files);
    } catch (const std::exception& error) {
        std::cerr << "selftest: " << error.what() << "\n";
        return 1;
    }
    const int failures = selftest::runAll(std::cout);
    std::cout << failures << " failed\n";
    return failures == 0 ? 0 : 1;
}
