// The player level-up in a run of the real client, headless against the local backend: an account
// whose experience has reached a new level gets the level-up overlay over the home screen, the
// player puts a point on Health and proceeds, the rest is spent for the player, and the backend
// applies the points and pays the level's rewards.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/client_process.h"
#include "support/png.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

class LevelupE2eTest : public support::ClientProcessTest {
protected:
    LevelupE2eTest() : ClientProcessTest("levelup_e2e_test") {}

    static std::string tap(int t, int x, int y) {
        const std::string at = ", \"x\": " + std::to_string(x) + ", \"y\": " + std::to_string(y) + "}\n";
        return "{\"t\": " + std::to_string(t) + ", \"kind\": \"touch\", \"phase\": \"began\"" + at + "{\"t\": " +
               std::to_string(t + 50) + ", \"kind\": \"touch\", \"phase\": \"ended\"" + at;
    }
};

TEST_F(LevelupE2eTest, PointsSpentOnThePanelReachTheBackendWhichPaysTheRewards) {
    // Level 2 paid, the experience of level 3 reached: 3 points held, 3 more with level 3.
    backend.control("config", {{"newAccountState", {{"wasIntroShown", true}}},
                               {"newAccountFields", {{"xp", 120}, {"level", 2}, {"levelRewardedTo", 2}, {"attributePoints", 3}}}});
    const fs::path input = dir / "input.jsonl";
    const fs::path panel = dir / "levelup_panel.png";
    // Once the panel has settled, health's plus, then "Proceed"; the run lasts until the backend
    // has had time to answer.
    std::ofstream(input) << support::waitForScreenStep("ui.screens.overlays.levelup") << support::snapshotStep(1500, panel)
                         << tap(2000, 280, 230) << tap(2600, 160, 390) << support::quitStep(7000);
    const auto run = runClient(support::quitAfterSafetyNet + " --input '" + input.string() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.output;

    const json state = backend.control("state");
    json spent;
    int checks = 0;
    for (const auto& command : state["received"]) {
        const std::string path = command.value("path", "");
        checks += path == "user/me/checklevelup/";
        if (path == "user/me/levelup2/") spent = command["params"];
    }
    EXPECT_GE(checks, 1) << state["received"].dump();
    ASSERT_TRUE(spent.is_object()) << state["received"].dump();
    EXPECT_EQ(spent.value("mana", 0) + spent.value("stamina", 0) + spent.value("hp", 0), 6) << spent.dump();
    EXPECT_GE(spent.value("hp", 0), 1) << spent.dump();
    const json& account = state["accounts"].begin().value();
    EXPECT_EQ(account["attributePoints"], 0) << account.dump();
    EXPECT_EQ(account["level"], 3);
    EXPECT_EQ(account["levelRewardedTo"], 3);
    EXPECT_EQ(account["coins"], 500 + 300) << "level 3 pays 300 coins";
    EXPECT_EQ(account["inventory"]["mana_potion"]["count"], 2) << "and a mana potion";

    const support::Picture picture = support::readPng(panel.string());
    ASSERT_FALSE(picture.empty());
}

}  // namespace
