// The real client as a child process: headless, in a folder of its own, and (for the fixture)
// against a local backend started for each test.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/local_backend.h"

namespace support {

// Input script lines for a release build run with --platform Desktop, the development
// simulator: its notes on tracking, shown at every start, answered with Enter as a player does
// (the presses find no alert in other builds, and no key reaches a text field before a script
// types).
inline constexpr const char* trackingNotesAnswered =
    "{\"t\": 3000, \"kind\": \"key\", \"key\": \"enter\"}\n{\"t\": 3500, \"kind\": \"key\", \"key\": \"enter\"}\n"
    "{\"t\": 4500, \"kind\": \"key\", \"key\": \"enter\"}\n{\"t\": 5500, \"kind\": \"key\", \"key\": \"enter\"}\n";

struct ClientRun {
    int exitCode = -1;   // -1 when the client did not end normally
    std::string output;  // its console output, both streams
};

// Runs `kestrune <arguments>` with the dummy video and audio drivers; the output goes through
// `outputFile`. A `prelude` of shell commands (such as limits: "ulimit -f 0") applies to the
// client alone: its output then goes through a pipe, so the limits do not reach the output file.
ClientRun runClientProcess(const std::string& arguments, const std::filesystem::path& outputFile,
                           const std::string& prelude = {});
// The same (without a prelude) until the output holds `line` or `budgetMs` of real time have
// passed; then the client is asked to end (SIGTERM, as when the player closes it) and the run is
// what it wrote.
ClientRun runClientProcessUntil(const std::string& arguments, const std::filesystem::path& outputFile,
                                const std::string& line, int budgetMs);

class ClientProcessTest : public ::testing::Test {
protected:
    // `name` tells the test's folder apart from other suites running at once.
    explicit ClientProcessTest(std::string name) : name_(std::move(name)) {}
    void SetUp() override;
    void TearDown() override;

    // Runs the client headless on the test's documents folder against the backend, with
    // `options` after those.
    ClientRun runClient(const std::string& options, const std::string& prelude = {});
    // The same until the output holds `line` (see runClientProcessUntil).
    ClientRun runClientUntil(const std::string& options, const std::string& line, int budgetMs = 90000);

    std::filesystem::path dir;
    LocalBackend backend;

private:
    std::string clientArguments(const std::string& options) const;

    std::string name_;
};

}  // namespace support
