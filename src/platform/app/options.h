// The client's command-line options, kept where every layer can read them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform::app {

// A screen or overlay to open once the home screen shows (--open PATH[=JSON]).
struct OpenRequest {
    std::string path;
    nlohmann::json params;  // null when none were given
};

// A snapshot taken while the program runs (--snapshot-at MS:FILE).
struct TimedSnapshot {
    double atMs = 0;
    std::string file;
};

// A screen's size in design units.
struct ContentSize {
    double width = 0;
    double height = 0;
};

struct Options {
    bool headless = false;
    bool listScreens = false;        // print the registered screen paths instead of running
    std::string snapshotFile;        // empty: no snapshot
    std::vector<TimedSnapshot> timedSnapshots;
    std::optional<double> scale;     // pixels per design unit; none: 1 headless, 1.5 in a window
    std::optional<ContentSize> contentSize;  // what the headless screen shows; none: 320 x 480
    std::vector<OpenRequest> open;
    std::string inputScript;         // empty: no scripted input
    std::string frameTimesFile;      // empty: no frame meter (platform/app/frame_meter.h)
    std::optional<double> quitAfterMs;
    std::string serverUrl;           // empty: the built-in backend address
    std::string trackingServerUrl;   // empty: the built-in analytics service address
    std::string documentsDir;        // empty: the files layer's default (the user's data folder)
    std::string platformName = "Desktop";
    bool platformGiven = false;      // --platform was given
    std::string model = "Desktop";
    std::string locale;              // empty: the system default
    std::string windowTitle;         // the app's name, set by the program rather than an option

    static Options& getInstance();
    static void resetForTests();
};

struct ParseResult {
    Options options;
    std::optional<int> exitCode;  // set when the program must stop at once (help, bad option)
    std::string message;          // what to print then
};

std::string usage(const std::string& program);

// Parses the arguments (without the program name). A backend address must use https, or
// plain http for a loopback host (127.0.0.1, ::1, localhost).
ParseResult parseOptions(const std::vector<std::string>& args, const std::string& program = "kestrune");

// Stores the options, points the documents directory at --documents and hands the platform,
// model, locale and environment to the runtime's system queries. The desktop is the development
// simulator in a debug build; a release build is one only when --platform chose the platform.
void applyOptions(const Options& options, bool releaseBuild);
// The same for this build's kind.
void applyOptions(const Options& options);


}  // namespace platform::app
