// The real client as a child process: headless, in a folder of its own, and (for the fixture)
// against a local backend started for each test.
#pragma once

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <string>

#include "build_flags.h"
#include "support/local_backend.h"

namespace support {

// Input script lines that answer the development simulator's notes on tracking, shown at every
// start of a release build run with --platform Desktop: each note is waited for and its Ok tapped,
// as a player does. Other build kinds show none and get no lines.
inline std::string trackingNotesAnswered() {
    if (!build_flags::release) return "";
    const std::string note = "{\"kind\": \"waitFor\", \"widget\": \"alert_button_1\", \"timeout\": 90000}\n"
                             "{\"t\": 200, \"kind\": \"tap\", \"widget\": \"alert_button_1\"}\n";
    return note + note;
}

// Input script steps for the runs that photograph what they open: a wait for the screen (or a
// widget) with a budget that holds on a busy machine, after which later "t"s count from the
// moment it held; a photograph at `ms`; the end of the run at `ms`.
inline std::string waitForScreenStep(const std::string& path) {
    return "{\"kind\": \"waitFor\", \"screen\": \"" + path + "\", \"timeout\": 90000}\n";
}
inline std::string waitForWidgetStep(const std::string& id) {
    return "{\"kind\": \"waitFor\", \"widget\": \"" + id + "\", \"timeout\": 90000}\n";
}
inline std::string snapshotStep(int ms, const std::filesystem::path& file) {
    return "{\"t\": " + std::to_string(ms) + ", \"kind\": \"snapshot\", \"file\": \"" + file.string() + "\"}\n";
}
inline std::string quitStep(int ms) { return "{\"t\": " + std::to_string(ms) + ", \"kind\": \"quit\"}\n"; }
// The run's end for a script that quits itself: only a safety net for a run that lost its way.
inline const std::string quitAfterSafetyNet = "--quit-after 180000";

struct ClientRun {
    int exitCode = -1;   // -1 when the client did not end normally
    std::string output;  // its console output, both streams
};

// Runs `kestrune <arguments>` with the dummy video and audio drivers; the output goes through
// `outputFile`. A `prelude` of shell commands (such as limits: "ulimit -f 0") applies to the
// client alone: its output then goes through a pipe, so the limits do not reach the output file.
ClientRun runClientProcess(const std::string& arguments, const std::filesystem::path& outputFile,
                           const std::string& prelude = {});
// The same (without a prelude) until `done` holds (asked about every 50 ms with the output so far)
// or `budgetMs` of real time have passed; then the client is asked to end (SIGTERM, as when the
// player closes it; or `stopSignal`, SIGKILL for a client that dies) and the run is what it wrote.
ClientRun runClientProcessUntil(const std::string& arguments, const std::filesystem::path& outputFile,
                                const std::function<bool(const std::string& output)>& done, int budgetMs,
                                int stopSignal = SIGTERM);
// The same until the output holds `line`.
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
    // The same until the output holds `line`, or until `done` holds (see runClientProcessUntil).
    ClientRun runClientUntil(const std::string& options, const std::string& line, int budgetMs = 90000);
    ClientRun runClientUntil(const std::string& options, const std::function<bool(const std::string& output)>& done,
                             int budgetMs = 90000, int stopSignal = SIGTERM);

    std::filesystem::path dir;
    LocalBackend backend;

private:
    std::string clientArguments(const std::string& options) const;

    std::string name_;
};

}  // namespace support
