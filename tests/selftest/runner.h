// The self-test program's own runner: suites register themselves by a macro; a suite is a class
// whose name begins with "Test", its tests are named members that begin with "test", and `setUp`
// runs before each of them. A test fails when it throws; the message is reported with the name.
#pragma once

#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "qvlib/logging/sinks.h"

namespace selftest {

// The in-memory sink that collects every log line while the tests run; the runner makes it the
// debug logger's only sink.
qvlib::logging::UnitTestLogger& unitTestLogger();
// Switches the debug logger on and makes the in-memory sink its only sink.
void installLogSink();

// What a failing test throws.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Suite {
public:
    virtual ~Suite() = default;
    virtual void setUp() {}

    const std::vector<std::pair<std::string, std::function<void()>>>& tests() const { return tests_; }

protected:
    void addTest(std::string name, std::function<void()> test) { tests_.emplace_back(std::move(name), std::move(test)); }

private:
    std::vector<std::pair<std::string, std::function<void()>>> tests_;
};

using SuiteFactory = std::function<std::unique_ptr<Suite>()>;

// Registers a suite by name; names that do not begin with "Test" are refused (false).
bool registerSuite(const std::string& name, SuiteFactory factory);

// Runs every registered suite in the order of registration, printing each test's name and the
// message of each failure; returns the number of failed tests.
int runAll(std::ostream& out);

}  // namespace selftest

#define SELFTEST_SUITE(Type)                                                               \
    [[maybe_unused]] static const bool Type##_registered =                                 \
        ::selftest::registerSuite(#Type, [] { return std::unique_ptr<::selftest::Suite>(new Type()); })
