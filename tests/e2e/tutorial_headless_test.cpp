// The real client, headless, against the local backend: a new account plays the intro fight and
// then sees the tutorial's welcome frame at the bottom of the quest map.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/client_process.h"
#include "support/png.h"

namespace {

namespace fs = std::filesystem;

class TutorialHeadlessTest : public support::ClientProcessTest {
protected:
    TutorialHeadlessTest() : ClientProcessTest("tutorial_headless_test") {}
};

TEST_F(TutorialHeadlessTest, ANewAccountSeesTheIntroFightAndThenTheWelcome) {
    const fs::path fight = dir / "intro.png";
    const fs::path welcome = dir / "welcome.png";
    // Mid-way through the intro fight, and once the map has shown the welcome frame.
    const fs::path script = dir / "input.jsonl";
    std::ofstream(script) << support::waitForScreenStep("ui.screens.intro.intro_screen") << support::snapshotStep(6000, fight)
                          << support::waitForScreenStep("ui.screens.map2.map2_screen") << support::snapshotStep(5000, welcome)
                          << support::quitStep(5100);
    const auto run = runClient(support::quitAfterSafetyNet + " --input '" + script.string() + "'");
    const std::string& output = run.output;
    ASSERT_EQ(run.exitCode, 0) << output;
    const auto introEnded = output.find("intro: done, opening ui.screens.map2.map2_screen");
    const auto welcomed = output.find("tutorial step started: welcome");
    ASSERT_NE(introEnded, std::string::npos) << output;
    ASSERT_NE(welcomed, std::string::npos) << output;
    EXPECT_LT(introEnded, welcomed);

    // Mid-fight both rows of cards stand on the screen, the boss's above the middle, the player's
    // below it.
    const support::Picture during = support::readPng(fight.string());
    ASSERT_FALSE(during.empty());
    const std::uint32_t between = during.pixel(8, 240);
    const auto drawnIn = [&](int from, int to) {
        for (int y = from; y < to; ++y)
            if (during.pixel(30, y) != between) return true;
        return false;
    };
    EXPECT_TRUE(drawnIn(80, 200));
    EXPECT_TRUE(drawnIn(280, 400));

    // The mentor stands on the welcome frame's left; the frame stands clear of the menu bar.
    const support::Picture after = support::readPng(welcome.string());
    ASSERT_FALSE(after.empty());
    const std::uint32_t mentor = after.pixel(45, 340);
    const int red = static_cast<int>(mentor >> 16 & 0xff), blue = static_cast<int>(mentor & 0xff);
    EXPECT_GT(blue, red + 40) << std::hex << mentor;
}

}  // namespace
