// The tap game screen in a run of the real client, headless against the local backend: taps
// through the input layer kill the first group of four, one each, and the next group comes in.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/client_process.h"
#include "support/png.h"

namespace {

namespace fs = std::filesystem;

class TapGameScreenTest : public support::ClientProcessTest {
protected:
    TapGameScreenTest() : ClientProcessTest("tapgame_screen_test") {}
};

std::size_t occurrences(const std::string& text, const std::string& part) {
    std::size_t found = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++found;
    return found;
}

TEST_F(TapGameScreenTest, TapsKillTheGroupOneByOneAndTheNextGroupComesIn) {
    const fs::path script = dir / "input.jsonl";
    std::ofstream input(script);
    // Four taps on the background, then one on the next group (two enemies, in 600 ms).
    const fs::path shot = dir / "kills.png";
    input << support::waitForScreenStep("ui.screens.dev.tapgame_screen") << support::snapshotStep(2060, shot);
    for (const int t : {2000, 2200, 2400, 2600, 3500}) {
        input << "{\"t\": " << t << ", \"kind\": \"touch\", \"phase\": \"began\", \"x\": 160, \"y\": 260}\n"
              << "{\"t\": " << t + 40 << ", \"kind\": \"touch\", \"phase\": \"ended\", \"x\": 160, \"y\": 260}\n";
    }
    input << support::quitStep(4000);
    input.close();
    const auto run = runClient(support::quitAfterSafetyNet + " --open ui.screens.dev.tapgame_screen --input '" +
                               script.string() + "'");
    const std::string& output = run.output;
    ASSERT_EQ(run.exitCode, 0) << output;
    EXPECT_NE(output.find("--open: ui.screens.dev.tapgame_screen"), std::string::npos) << output;
    EXPECT_EQ(occurrences(output, "questClick rating"), 5u) << output;
    EXPECT_EQ(output.find("ERROR"), std::string::npos) << output;
    EXPECT_FALSE(support::readPng(shot.string()).empty());
}

}  // namespace
