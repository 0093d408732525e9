// The effects screen in a run of the real client, headless against the local backend: every
// effect finds its pictures, and the effects move between two pictures taken 150 ms apart.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/client_process.h"
#include "support/png.h"

namespace {

namespace fs = std::filesystem;

class EffectsScreenTest : public support::ClientProcessTest {
protected:
    EffectsScreenTest() : ClientProcessTest("effects_screen_test") {}
};

TEST_F(EffectsScreenTest, EveryEffectFindsItsPicturesAndPlays) {
    const fs::path first = dir / "first.png";
    const fs::path second = dir / "second.png";
    const fs::path script = dir / "input.jsonl";
    // The two snapshots are 150 ms apart in one run, so whatever differs between them moved within
    // that time. The quit comes 150 ms after the second one.
    std::ofstream(script) << support::waitForScreenStep("ui.screens.dev.effects_screen") << support::snapshotStep(1500, first)
                          << support::snapshotStep(1650, second) << support::quitStep(1800);
    const auto run = runClient(support::quitAfterSafetyNet + " --open ui.screens.dev.effects_screen --input '" +
                               script.string() + "'");
    const std::string& output = run.output;
    ASSERT_EQ(run.exitCode, 0) << output;
    EXPECT_NE(output.find("--open: ui.screens.dev.effects_screen"), std::string::npos) << output;
    // Missing pictures are looked for through the log: one line with either tag, anywhere in the
    // run's output, fails the test.
    EXPECT_EQ(output.find("[EFFECTS]"), std::string::npos) << output;
    EXPECT_EQ(output.find("[MINIDECK]"), std::string::npos) << output;

    const support::Picture before = support::readPng(first.string());
    const support::Picture after = support::readPng(second.string());
    ASSERT_FALSE(before.empty());
    // The sizes must match before the loop, which reads the second picture at the first one's
    // coordinates.
    ASSERT_EQ(before.width(), after.width());
    ASSERT_EQ(before.height(), after.height());
    int changed = 0;
    for (int y = 0; y < before.height(); y += 4) {
        // Each comparison adds 0 or 1. One pixel in 16 is sampled, so passing takes at least 51
        // differing samples, which stand for about 816 pixels.
        for (int x = 0; x < before.width(); x += 4) changed += before.pixel(x, y) != after.pixel(x, y);
    }
    EXPECT_GT(changed, 50);
}

}  // namespace
