/*
 * Checks how command line arguments become options, which server addresses are accepted, and how
 * the headless host runs with given options. The option tests pass argument lists to parseOptions,
 * which answers with options or with an exit code and a message; applyOptions then carries
 * accepted options into the shared runtime and Options objects. The host tests fill in Options
 * themselves, call open() before run(), and judge the run by its return value, its log and the
 * files it leaves. Timers and listeners are added between open() and run(), so that they fall
 * within the run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/app/host.h"
#include "platform/app/options.h"
#include "platform/display/stage.h"
#include "platform/network/address_policy.h"
#include "platform/runtime/runtime.h"
#include "qvlib/utils/util.h"
#include "support/fixture.h"
#include "support/png.h"
#include "support/log_recorder.h"

namespace {

using namespace platform::app;

// Two empty fixtures over the same set-up, so the parser tests and the host tests can be selected
// and reported as separate suites.
class OptionsTest : public support::GameTest {};
class HostTest : public support::GameTest {};

TEST_F(OptionsTest, ReadsEveryOption) {
    const auto result = parseOptions({"--headless", "--snapshot", "out.png", "--quit-after", "500", "--server",
                                      "https://backend.example.net/api/", "--documents", "/tmp/docs", "--platform",
                                      "Android", "--model", "Nexus", "--locale", "de_DE"});
    // exitCode is optional: unset means the program goes on, while a set value, even 0, means it
    // stops.
    ASSERT_FALSE(result.exitCode);
    const Options& o = result.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.snapshotFile, "out.png");
    EXPECT_EQ(o.quitAfterMs, 500);
    EXPECT_EQ(o.serverUrl, "https://backend.example.net/api/");
    EXPECT_EQ(o.documentsDir, "/tmp/docs");

    // Parsing returns a plain value; the runtime's system data and the shared Options are read
    // after this step, which fills them.
    applyOptions(o);
    const auto& system = platform::runtime::Runtime::getInstance().system();
    EXPECT_EQ(system.platformName, "Android");
    EXPECT_EQ(system.model, "Nexus");
    EXPECT_EQ(system.locale, "de_DE");
    // The language is the part of the locale before the separator, so "de_DE" gives "de".
    EXPECT_EQ(system.language, "de");
    EXPECT_EQ(Options::getInstance().snapshotFile, "out.png");
}

TEST_F(OptionsTest, DefaultsToTheDevelopmentSimulator) {
    // No arguments at all is a valid command line.
    const auto result = parseOptions({});
    ASSERT_FALSE(result.exitCode);
    EXPECT_EQ(result.options.platformName, "Desktop");
    EXPECT_FALSE(result.options.headless);
    EXPECT_TRUE(result.options.documentsDir.empty());
}

TEST_F(OptionsTest, AReleaseBuildIsTheSimulatorOnlyWhenThePlatformOptionAsksForIt) {
    struct Case {
        bool release;
        std::vector<std::string> args;
        bool simulator;
    };
    // In a release build an empty list and an explicit "Desktop" give different answers although
    // the parsed platform name is "Desktop" in both. The options therefore have to carry whether
    // the platform was asked for, not just its name.
    const Case cases[] = {
        {false, {}, true},
        {false, {"--platform", "Win"}, true},
        {false, {"--platform", "Android"}, false},
        {true, {}, false},
        {true, {"--platform", "Desktop"}, true},
        {true, {"--platform", "Android"}, false},
    };
    for (const auto& c : cases) {
        // The platform is stored in the shared runtime, so each case starts from a fresh one and
        // can't pass on what the case before it applied.
        platform::runtime::Runtime::resetForTests();
        const auto result = parseOptions(c.args);
        ASSERT_FALSE(result.exitCode);
        applyOptions(result.options, c.release);
        EXPECT_EQ(qvlib::utils::Util::isSimulator(), c.simulator)
            << (c.release ? "release" : "debug") << " " << testing::PrintToString(c.args);
    }
}

TEST_F(OptionsTest, ServerMustBeHttpsOrLoopbackHttp) {
    struct Case {
        const char* url;
        bool accepted;
    };
    const Case cases[] = {
        {"https://backend.example.net/", true},   {"HTTPS://backend.example.net", true},
        {"http://127.0.0.1:8080/", true},         {"http://127.1.2.3/", true},
        {"http://localhost/api/", true},          {"http://[::1]:9000/", true},
        {"HTTP://LOCALHOST:80", true},            {"http://backend.example.net/", false},
        {"http://localhost.example.net/", false}, {"http://127.0.0.1.example.net/", false},
        {"http://127.evil.example/", false},      {"http://127.0.0.1@example.net/", false},
        {"http://user@127.0.0.1/", false},        {"ftp://127.0.0.1/", false},
        {"https://", false},                      {"https://a b/", false},
        {"backend.example.net", false},           {"", false},
        // User information hides the host from a reader that stops at the first ":" or "]".
        {"http://127.0.0.1:1@example.net/", false}, {"http://[::1]@example.net/", false},
        {"HTTP://LOCALHOST:1@example.net/", false}, {"https://user:pw@backend.example.net/", false},
        {"https://@backend.example.net/", false},   {"http://localhost:1@127.0.0.1/", false},
        // The host is what libcurl connects to.
        {"http://127.0.0.1#@example.net/", true},   {"http://127.0.0.1?@example.net/", true},
        {"http://[0:0:0:0:0:0:0:1]/", true},         {"http://0.0.0.0/", false},
        {"http://[::ffff:127.0.0.1]/", false},       {"http://127.0.0.300/", false},
        {"http://localhost./", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::network::isSecureOrLoopbackUrl(c.url), c.accepted) << c.url;
        // The empty address is tried on the address check alone, not as an option value.
        if (!*c.url) continue;
        const auto result = parseOptions({"--server", c.url});
        // An unset exit code counts as 0 here, so one comparison serves accepted and refused
        // addresses.
        EXPECT_EQ(result.exitCode.value_or(0), c.accepted ? 0 : 2) << c.url;
    }
}

// Options past what the program can hold stop it with a message that says what fits, before
// anything is built from them.
TEST_F(OptionsTest, OversizedOptionsAreRefusedWithWhatFits) {
    const std::string localeRule = "--locale needs a locale id such as en_US or de-DE";
    struct Case {
        std::vector<std::string> args;
        std::string message;  // empty: accepted
    };
    // The screen is the content size times the scale, with a limit per side and one for the area.
    // 2048x2048 at 2 gives 4096 x 4096 = 16777216 pixels, which just fits; one more content row
    // gives 4096 x 4098 = 16785408, which doesn't. 4096x1 at 4.5 has a small area but a side of
    // 18432, and its height of 4.5 is reported as 5. In the text cases, 0xff can't occur in UTF-8,
    // 0xc3 lacks its second byte, and ed a0 80 would encode a surrogate.
    const Case cases[] = {
        {{"--locale", std::string(26250, 'a')}, localeRule},
        {{"--locale", "en_" + std::string(26250, 'U')}, localeRule},
        {{"--locale", "en_US.UTF-8"}, localeRule},
        {{"--locale", "e"}, localeRule},
        {{"--locale", "en__US"}, localeRule},
        {{"--locale", "en_US_"}, localeRule},
        {{"--locale", "en_US_POSIX_x_y"}, localeRule},
        {{"--locale", "en_abcdefghi"}, localeRule},
        {{"--locale", "en_US"}, ""},
        {{"--locale", "zh-Hant-TW"}, ""},
        {{"--locale", "es_419"}, ""},
        {{"--model", "Pixel \xff"}, "--model needs UTF-8 text"},
        {{"--platform", "And\xc3roid"}, "--platform needs UTF-8 text"},
        {{"--model", "\xed\xa0\x80"}, "--model needs UTF-8 text"},
        {{"--model", "Gerät \xe2\x84\xa2"}, ""},
        {{"--headless", "--scale", "8", "--content-size", "4096x4096"},
         "--content-size 4096x4096 at --scale 8 makes a screen of 32768x32768 pixels; at most 16384 pixels a side "
         "and 16777216 pixels in all fit"},
        {{"--headless", "--scale", "2", "--content-size", "2048x2049"}, "makes a screen of 4096x4098 pixels"},
        {{"--headless", "--scale", "4.5", "--content-size", "4096x1"}, "makes a screen of 18432x5 pixels"},
        {{"--headless", "--content-size", "4096x4096"}, ""},
        {{"--headless", "--scale", "2", "--content-size", "2048x2048"}, ""},
        {{"--scale", "8"}, ""},
        // Without --headless the window keeps its own size.
        {{"--scale", "8", "--content-size", "4096x4096"}, ""},
    };
    for (const Case& c : cases) {
        const auto result = parseOptions(c.args);
        // Some arguments are over 26000 characters long, so failure output shows the first 80.
        const std::string shown = testing::PrintToString(c.args).substr(0, 80);
        if (c.message.empty()) {
            EXPECT_FALSE(result.exitCode) << shown << ": " << result.message;
            continue;
        }
        EXPECT_EQ(result.exitCode, 2) << shown;
        // A search rather than a comparison, because a case may give just a part of the message.
        EXPECT_NE(result.message.find(c.message), std::string::npos) << shown << ": " << result.message;
    }
}

TEST_F(OptionsTest, ReadsTheHarnessOptions) {
    // The value of --open is split at its first "=", so the "=" inside the JSON text "a=b" stays
    // in the parameters. Repeated options add entries instead of replacing the earlier one.
    const auto result = parseOptions({"--open", "ui.screens.dev.tap_screen", "--open",
                                      "ui.screens.overlays.levelup={\"level\":3,\"text\":\"a=b\"}", "--input",
                                      "taps.jsonl", "--snapshot-at", "1500:first.png", "--snapshot-at",
                                      "300:C:/shots/second.png", "--scale", "1.5", "--content-size", "320x568",
                                      "--frame-times", "frames.txt"});
    ASSERT_FALSE(result.exitCode) << result.message;
    const Options& o = result.options;
    ASSERT_EQ(o.open.size(), 2u);
    EXPECT_EQ(o.open[0].path, "ui.screens.dev.tap_screen");
    // Without an "=" the parameters are null, not an empty object.
    EXPECT_TRUE(o.open[0].params.is_null());
    EXPECT_EQ(o.open[1].path, "ui.screens.overlays.levelup");
    EXPECT_EQ(o.open[1].params, (nlohmann::json{{"level", 3}, {"text", "a=b"}}));
    EXPECT_EQ(o.inputScript, "taps.jsonl");
    EXPECT_EQ(o.frameTimesFile, "frames.txt");
    ASSERT_EQ(o.timedSnapshots.size(), 2u);
    // Timed snapshots stay in the order given, not in time order: 1500 comes before 300.
    EXPECT_EQ(o.timedSnapshots[0].atMs, 1500);
    EXPECT_EQ(o.timedSnapshots[0].file, "first.png");
    EXPECT_EQ(o.timedSnapshots[1].file, "C:/shots/second.png");  // split at the first colon
    EXPECT_EQ(o.scale, 1.5);
    ASSERT_TRUE(o.contentSize);
    EXPECT_EQ(o.contentSize->width, 320);
    EXPECT_EQ(o.contentSize->height, 568);
}

TEST_F(OptionsTest, BadArgumentsStopWithExitCodeTwoAndHelpWithZero) {
    // Covers missing values, text where a number is due, incomplete numbers such as "1.", broken
    // JSON and values out of range. Scale 8 is accepted in the test of oversized options, so 9
    // lies just beyond the limit.
    const std::vector<std::vector<std::string>> bad = {
        {"--unknown"}, {"--snapshot"}, {"--quit-after", "soon"}, {"--quit-after", "-5"}, {"--locale", ""},
        {"--open", "=1"}, {"--open", "ui.screens.dev.tap_screen={broken"}, {"--snapshot-at", "1500"},
        {"--snapshot-at", "soon:a.png"}, {"--snapshot-at", "100:"}, {"--scale", "0"}, {"--scale", "9"},
        {"--scale", "-1"}, {"--scale", "1."}, {"--input"}, {"--frame-times"}, {"--content-size", "320"},
        {"--content-size", "0x480"}, {"--content-size", "320x5000"}, {"--content-size", "320x-1"}};
    for (const auto& args : bad) {
        const auto result = parseOptions(args);
        EXPECT_EQ(result.exitCode, 2) << args[0];
        // A refusal carries the usage text along with its reason.
        EXPECT_NE(result.message.find("Usage"), std::string::npos);
    }
    const auto help = parseOptions({"--help"});
    // Help also stops the program, but as a success, so its exit code is set to 0 rather than left
    // unset.
    EXPECT_EQ(help.exitCode, 0);
    for (const char* option :
         {"--quit-after", "--open", "--input", "--snapshot-at", "--scale", "--content-size", "--frame-times"}) {
        EXPECT_NE(help.message.find(option), std::string::npos) << option;
    }
}

TEST_F(HostTest, HeadlessScaleSizesTheSnapshots) {
    // The process id in the name keeps test processes that run at the same time from writing to
    // one file.
    const auto file = std::filesystem::temp_directory_path() / ("host_scale_" + std::to_string(::getpid()) + ".png");
    platform::app::Options options;
    options.headless = true;
    // The run may end at once; the final snapshot must be written all the same.
    options.quitAfterMs = 0;
    options.scale = 2;
    options.snapshotFile = file.string();
    platform::app::Host host(options);
    ASSERT_TRUE(host.open());
    EXPECT_EQ(host.run(), 0);
    const support::Picture picture = support::readPng(file.string());
    std::filesystem::remove(file);
    // 320 x 480 content units at scale 2 make 640 x 960 pixels.
    EXPECT_EQ(picture.width(), 640);
    EXPECT_EQ(picture.height(), 960);
}

TEST_F(HostTest, HeadlessContentSizeShowsMoreThanTheDesignSurface) {
    const auto file = std::filesystem::temp_directory_path() / ("host_size_" + std::to_string(::getpid()) + ".png");
    platform::app::Options options;
    options.headless = true;
    options.quitAfterMs = 0;
    options.scale = 2;
    options.contentSize = platform::app::ContentSize{320, 568};
    options.snapshotFile = file.string();
    platform::app::Host host(options);
    ASSERT_TRUE(host.open());
    // The content is 568 high, 88 more than the design height of 480. Half of that lies above the
    // design surface, so the screen starts at -44.
    EXPECT_DOUBLE_EQ(platform::display::Stage::getInstance().screenOriginY(), -44);
    EXPECT_EQ(host.run(), 0);
    const support::Picture picture = support::readPng(file.string());
    std::filesystem::remove(file);
    EXPECT_EQ(picture.width(), 640);
    // 568 content units at scale 2 are 1136 pixels.
    EXPECT_EQ(picture.height(), 1136);
}

TEST_F(HostTest, ATimedSnapshotWhoseTimeNeverCameFailsTheRun) {
    platform::app::Options options;
    options.headless = true;
    options.quitAfterMs = 0;
    // The snapshot is due after a minute, while the run ends at 0 ms, so its time can't come.
    options.timedSnapshots = {{60000, "never.png"}};
    platform::app::Host host(options);
    ASSERT_TRUE(host.open());
    // Capturing starts after open(), so the text checked below was written by run().
    testing::internal::CaptureStderr();
    EXPECT_EQ(host.run(), 1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("the run ended before the snapshot never.png"),
              std::string::npos);
}

TEST_F(HostTest, AnErrorEscapingACallbackIsReportedAndTheLoopGoesOn) {
    platform::app::Options options;
    options.headless = true;
    options.quitAfterMs = 300;
    platform::app::Host host(options);
    ASSERT_TRUE(host.open());
    auto& runtime = platform::runtime::Runtime::getInstance();
    std::vector<platform::runtime::UnhandledError> heard;
    runtime.addUnhandledErrorListener([&](const platform::runtime::UnhandledError& error) { heard.push_back(error); });
    // The error is thrown at 10 ms and the second timer is due at 100 ms, both before the run ends
    // at 300 ms. The second timer can fire only if the loop survives the first.
    runtime.performWithDelay(10, [] { throw std::out_of_range("no such card"); });
    bool later = false;
    runtime.performWithDelay(100, [&] { later = true; });

    // The recorder has to exist before run(), since the error is logged while the loop is running.
    support::LogRecorder recorder;
    EXPECT_EQ(host.run(), 0);
    const std::string log = recorder.take();
    // The error must reach the listener once, with its type name and text as separate fields, and
    // also appear in the log; the run still returns 0.
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].name, "std::out_of_range");
    EXPECT_EQ(heard[0].message, "no such card");
    EXPECT_NE(log.find("unhandled error std::out_of_range: no such card"), std::string::npos) << log;
    EXPECT_TRUE(later);
}

// The frame meter: a line a frame, in time order (two frames may start in the same instant), naming
// the script line due next, with the processor time of the frame whose timer costs 30 ms; a file
// that cannot be written stops the open.
TEST_F(HostTest, TheFrameMeterWritesEachFramesProcessorTimeAndScriptLine) {
    const auto dir = std::filesystem::temp_directory_path() / ("host_meter_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "script.jsonl") << "# one key press\n{\"t\": 200, \"kind\": \"key\", \"key\": \"a\"}\n";
    platform::app::Options options;
    options.headless = true;
    options.quitAfterMs = 400;
    options.inputScript = (dir / "script.jsonl").string();
    options.frameTimesFile = (dir / "frames.txt").string();
    {
        // The host lives in a block of its own, so it is destroyed before its frame times are
        // read.
        platform::app::Host host(options);
        ASSERT_TRUE(host.open());
        platform::runtime::Runtime::getInstance().performWithDelay(100, [] {
            using platform::app::FrameMeter;
            // Burns processor time instead of sleeping: the meter reports the thread's processor
            // time, and a sleeping thread uses next to none.
            for (const double end = FrameMeter::threadCpuMs() + 30; FrameMeter::threadCpuMs() < end;) {
            }
        });
        EXPECT_EQ(host.run(), 0);
    }
    std::ifstream frames(dir / "frames.txt");
    double start = 0, cpu = 0, longest = 0, lastStart = -1;
    std::size_t line = 0, resident = 0, count = 0;
    std::set<std::size_t> lines;
    // A line holds the frame's start, its processor time, the script line due next and the
    // resident memory. Reading stops at the end of the file or at the first value that isn't a
    // number.
    while (frames >> start >> cpu >> line >> resident) {
        EXPECT_GE(start, lastStart);
        EXPECT_GT(resident, 0u);
        lastStart = start;
        longest = std::max(longest, cpu);
        lines.insert(line);
        ++count;
    }
    // Without this check a nearly empty file would give the loop's own checks little to look at.
    EXPECT_GT(count, 2u);
    EXPECT_GE(longest, 30);
    EXPECT_EQ(lines, (std::set<std::size_t>{0, 2}));

    // The folders above this file don't exist, so it can't be created and open() has to fail
    // before any frame is run.
    options.frameTimesFile = (dir / "no" / "such" / "folder").string();
    platform::app::Host refused(options);
    support::LogRecorder recorder;
    EXPECT_FALSE(refused.open());
    EXPECT_NE(recorder.take().find("the frame times cannot be written"), std::string::npos);
    std::filesystem::remove_all(dir);
}

}  // namespace
