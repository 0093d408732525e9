// The particles screen in a run of the real client, headless against the local backend: the
// fountain runs, and two scripted fingers pinch the parallax panel to one and a half times its
// size, which the panel's log line and the pictures before and after show.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/client_process.h"
#include "support/png.h"

namespace {

namespace fs = std::filesystem;

class ParticlesScreenTest : public support::ClientProcessTest {
protected:
    // The window scale the client runs at: a design point is scale × scale pixels.
    static constexpr int scale = 2;

    ParticlesScreenTest() : ClientProcessTest("particles_screen_test") {}

    static std::uint32_t at(const support::Picture& picture, int x, int y) {
        return picture.pixel(x * scale, y * scale) & 0xffffff;
    }
};

TEST_F(ParticlesScreenTest, TheFountainRunsAndTwoFingersPinchTheParallaxPanel) {
    const fs::path script = dir / "pinch.jsonl";
    // Fingers 120 apart about the design centre's row, then finger 2 moves out to 180 apart.
    const fs::path before = dir / "before.png";
    const fs::path after = dir / "after.png";
    std::ofstream(script) << support::waitForScreenStep("ui.screens.dev.particles_screen")
                          << support::snapshotStep(1500, before)
                          << "{\"t\": 2000, \"kind\": \"touch\", \"phase\": \"began\", \"id\": 1, \"x\": 100, \"y\": 330}\n"
                             "{\"t\": 2020, \"kind\": \"touch\", \"phase\": \"began\", \"id\": 2, \"x\": 220, \"y\": 330}\n"
                             "{\"t\": 2060, \"kind\": \"drag\", \"id\": 2, \"x\": 250, \"y\": 330}\n"
                             "{\"t\": 2100, \"kind\": \"drag\", \"id\": 2, \"x\": 280, \"y\": 330}\n"
                             "{\"t\": 2140, \"kind\": \"touch\", \"phase\": \"ended\", \"id\": 2, \"x\": 280, \"y\": 330}\n"
                             "{\"t\": 2160, \"kind\": \"touch\", \"phase\": \"ended\", \"id\": 1, \"x\": 100, \"y\": 330}\n"
                          << support::snapshotStep(3000, after) << support::quitStep(3100);
    const auto run = runClient("--scale " + std::to_string(scale) + " " + support::quitAfterSafetyNet +
                               " --open ui.screens.dev.particles_screen --input '" +
                               script.string() + "'");
    const std::string& output = run.output;
    ASSERT_EQ(run.exitCode, 0) << output;
    EXPECT_NE(output.find("--open: ui.screens.dev.particles_screen"), std::string::npos) << output;
    EXPECT_EQ(output.find("particles: "), std::string::npos) << "no fault of the emitter file";
    EXPECT_NE(output.find("particles screen: panel scale 1.5"), std::string::npos) << output;

    const support::Picture first = support::readPng(before.string());
    const support::Picture second = support::readPng(after.string());
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    // Particles in the air above the fountain's spring at (160, 200): not the panel's background.
    const std::uint32_t background = at(first, 20, 100);
    int sparks = 0;
    for (int y = 100; y <= 200; y += 2) {
        for (int x = 120; x <= 200; x += 2) sparks += at(first, x, y) != background;
    }
    EXPECT_GT(sparks, 20) << std::hex << background;
    // The near block (120 x 70, orange) grew by 1.5 on each axis: about 2.25 times its area.
    const std::uint32_t nearBlock = at(first, 160, 340);
    const auto area = [&](const support::Picture& picture) {
        int count = 0;
        for (int y = 0; y < 480; y += 4) {
            for (int x = 0; x < 320; x += 4) count += at(picture, x, y) == nearBlock;
        }
        return count;
    };
    EXPECT_GT(area(first), 400);  // 30 x 17 samples, less what the particles cover
    EXPECT_GT(area(second), area(first) * 1.4);  // the particles cover some of it
    EXPECT_LT(area(second), area(first) * 2.6);
}

}  // namespace
