// The developer fight screen in a run of the real client, headless against the local backend:
// mid-way through the intro fight both rows of cards and both health bars are drawn.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/client_process.h"
#include "support/png.h"

namespace {

namespace fs = std::filesystem;

class FightScreenE2eTest : public support::ClientProcessTest {
protected:
    FightScreenE2eTest() : ClientProcessTest("fight_screen_e2e_test") {}
};

TEST_F(FightScreenE2eTest, TheIntroFightShowsBothRowsAndHealthBars) {
    const fs::path snapshot = dir / "fight.png";
    const fs::path script = dir / "input.jsonl";
    std::ofstream(script) << support::waitForScreenStep("ui.screens.dev.fight_screen") << support::snapshotStep(1000, snapshot)
                          << support::quitStep(1100);
    const auto run = runClient(support::quitAfterSafetyNet + " --open ui.screens.dev.fight_screen --input '" +
                               script.string() + "'");
    const std::string& output = run.output;
    ASSERT_EQ(run.exitCode, 0) << output;
    EXPECT_NE(output.find("fight screen: intro"), std::string::npos) << output;
    EXPECT_EQ(output.find("Intro fight script missing"), std::string::npos) << output;

    const support::Picture picture = support::readPng(snapshot.string());
    ASSERT_FALSE(picture.empty());
    // Left of the rows, between them, lies the bare background.
    const std::uint32_t background = picture.pixel(8, 240);
    // The outer cards of both rows (the intro's decks fill both ends) and both health bars.
    for (const auto& [x, y] : {std::pair{30, 152}, {290, 152}, {30, 328}, {290, 328}, {160, 100}, {160, 380}})
        EXPECT_NE(picture.pixel(x, y), background) << x << "," << y;
}

}  // namespace
