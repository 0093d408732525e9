// The developer boss quest screen in a run of the real client, headless against the local
// backend: the boss's entrance ends on the Attack button, a tap on it sends the fight with the
// player's deck, and the backend's verdict leads to the result screen (a victory, with the
// experience credited) or back to the map (without it).
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/client_process.h"
#include "support/png.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

class BossQuestScreenE2eTest : public support::ClientProcessTest {
protected:
    BossQuestScreenE2eTest() : ClientProcessTest("bossquest_screen_e2e_test") {}

    static std::string tap(int t, int x, int y) {
        return "{\"t\": " + std::to_string(t) + ", \"kind\": \"touch\", \"phase\": \"began\", \"x\": " + std::to_string(x) +
               ", \"y\": " + std::to_string(y) + "}\n{\"t\": " + std::to_string(t + 50) +
               ", \"kind\": \"touch\", \"phase\": \"ended\", \"x\": " + std::to_string(x) + ", \"y\": " + std::to_string(y) + "}\n";
    }
};

TEST_F(BossQuestScreenE2eTest, AttackPlaysTheBackendsVerdictAndLeadsOnByTheResult) {
    const fs::path script = dir / "input.jsonl";
    const fs::path snapshot = dir / "entrance.png";
    // The entrance is photographed once it has played, then the Attack button (in the gap between
    // the decks) is tapped and the verdict played.
    std::ofstream(script) << support::waitForScreenStep("ui.screens.dev.bossquest_screen")
                          << support::snapshotStep(6500, snapshot) << tap(7500, 160, 240) << support::quitStep(34500);
    const auto run = runClient(support::quitAfterSafetyNet + " --open ui.screens.dev.bossquest_screen --input '" +
                               script.string() + "'");
    const std::string& output = run.output;
    ASSERT_EQ(run.exitCode, 0) << output;

    // The entrance: the cards of both decks and the Attack button between them stand apart from
    // the background beside the button.
    const support::Picture picture = support::readPng(snapshot.string());
    ASSERT_FALSE(picture.empty());
    const std::uint32_t gap = picture.pixel(40, 215);
    for (const auto& [x, y] : {std::pair{160, 140}, {160, 340}, {160, 240}}) EXPECT_NE(picture.pixel(x, y), gap) << x << "," << y;

    const Json state = backend.control("state");
    Json fight;
    bool tracked = false;
    for (const Json& command : state["received"]) {
        const std::string path = command["path"];
        if (path.find("/fight") != std::string::npos && path.find("quest3/") != std::string::npos) fight = command;
        tracked = tracked || path.find("trackevent/pve_fight") != std::string::npos;
    }
    ASSERT_TRUE(fight.is_object()) << output;
    const Json questdata = Json::parse(fight["params"]["questdata"].get<std::string>());
    // Keyed by slot number; the empty slots are left out.
    EXPECT_TRUE(questdata["playerdeck"].is_object()) << questdata.dump();
    EXPECT_TRUE(questdata["playerdeck"]["1"].is_string() || questdata["playerdeck"]["1"].is_number());
    EXPECT_TRUE(tracked) << output;

    const auto ended = output.find("ended with result 1");
    if (ended != std::string::npos) {
        EXPECT_NE(output.find("-> ui.screens.bosscardresult.bosscardresult_screen", ended), std::string::npos) << output;
    } else {
        EXPECT_NE(output.find("-> ui.screens.map2.map2_screen"), std::string::npos) << output;
    }
}

}  // namespace
