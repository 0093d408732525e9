// The tap game screen in a run of the real client, headless against the local backend: taps
// through the input layer kill the groups of four and two, one each, and the next group comes in.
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

// Taps the first live enemy until the group after it comes in. A group takes no taps until its
// last enemy has faded in, however long a busy machine takes for that; those taps count for
// nothing, so each group takes exactly one tap an enemy.
std::string tapUntilGroupOf(int size) {
    return "{\"kind\": \"waitFor\", \"log\": \"tap game: a group of " + std::to_string(size) +
           " comes in\", \"tapping\": \"click_enemy_1\", \"every\": 300, \"timeout\": 90000}\n";
}

TEST_F(TapGameScreenTest, TapsKillTheGroupOneByOneAndTheNextGroupComesIn) {
    const fs::path script = dir / "input.jsonl";
    std::ofstream input(script);
    // The group of four, then the group of two, down; the group of one comes in.
    const fs::path shot = dir / "kills.png";
    input << support::waitForScreenStep("ui.screens.dev.tapgame_screen") << tapUntilGroupOf(2)
          << support::snapshotStep(60, shot) << tapUntilGroupOf(1) << support::quitStep(100);
    input.close();
    const auto run = runClient(support::quitAfterSafetyNet + " --open ui.screens.dev.tapgame_screen --input '" +
                               script.string() + "'");
    const std::string& output = run.output;
    ASSERT_EQ(run.exitCode, 0) << output;
    EXPECT_NE(output.find("--open: ui.screens.dev.tapgame_screen"), std::string::npos) << output;
    EXPECT_EQ(occurrences(output, "questClick rating"), 6u) << output;
    EXPECT_EQ(output.find("ERROR"), std::string::npos) << output;
    EXPECT_FALSE(support::readPng(shot.string()).empty());
}

}  // namespace
