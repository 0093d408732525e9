// The quest screen in a run of the real client, headless against the local backend: a quest
// without a boss, opened by module path with its id, is played by taps through the input layer
// from the first kill to the victory and the quest map; the backend counts every kill and
// completes the quest.
#include <cstdlib>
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

class QuestScreenE2eTest : public support::ClientProcessTest {
protected:
    QuestScreenE2eTest() : ClientProcessTest("quest_screen_e2e_test") {}
};

TEST_F(QuestScreenE2eTest, AQuestWithoutABossIsPlayedFromTheFirstTapToTheMap) {
    // "q1_1": 13 enemies in groups of 4, 4, 3 and 2, three wave ends that may draw a reward.
    // A tap anywhere on the background kills the nearest enemy; taps during a reveal cut it short
    // or close a new card's viewer.
    const fs::path script = dir / "input.jsonl";
    const fs::path shot = dir / "quest.png";
    std::ofstream input(script);
    input << support::waitForScreenStep("ui.screens.quest.quest_screen") << support::snapshotStep(1700, shot);
    for (int t = 2000; t < 28500; t += 300) {
        input << "{\"t\": " << t << ", \"kind\": \"touch\", \"phase\": \"began\", \"x\": 160, \"y\": 300}\n"
              << "{\"t\": " << t + 40 << ", \"kind\": \"touch\", \"phase\": \"ended\", \"x\": 160, \"y\": 300}\n";
    }
    input << support::quitStep(32500);
    input.close();
    const auto run = runClient(support::quitAfterSafetyNet +
                               " --open 'ui.screens.quest.quest_screen={\"id\":\"q1_1\"}' --input '" +
                               script.string() + "'");
    const std::string& output = run.output;
    ASSERT_EQ(run.exitCode, 0) << output;
    EXPECT_NE(output.find("--open: ui.screens.quest.quest_screen"), std::string::npos) << output;
    EXPECT_NE(output.find("won without a boss"), std::string::npos) << output;
    EXPECT_EQ(output.find("[ERROR] [QUESTS]"), std::string::npos) << output;

    const Json state = backend.control("state");
    ASSERT_EQ(state["accounts"].size(), 1u) << state.dump();
    int clicks = 0;
    for (const Json& command : state["received"]) clicks += command["path"] == "quest2/q1_1/click";
    EXPECT_EQ(clicks, 13) << state["received"].dump();
    const Json& account = state["accounts"].begin().value();
    EXPECT_EQ(account["quests"]["q1_1"].value("completedOnce", false), true) << account["quests"].dump();
    EXPECT_FALSE(support::readPng(shot.string()).empty());
}

// The backend's pictures (its placeholder squares, one tint per picture) are downloaded into the
// documents folder; the quest shows them from there, never a placeholder named after the address.
TEST_F(QuestScreenE2eTest, TheFetchedRemotePicturesOfTheQuestShow) {
    const fs::path shot = dir / "quest.png";
    const fs::path script = dir / "input.jsonl";
    std::ofstream(script) << support::waitForScreenStep("ui.screens.quest.quest_screen") << support::snapshotStep(2500, shot)
                          << support::quitStep(2600);
    const auto run = runClient(support::quitAfterSafetyNet +
                               " --open 'ui.screens.quest.quest_screen={\"id\":\"q1_1\"}' --input '" +
                               script.string() + "'");
    const std::string& output = run.output;
    ASSERT_EQ(run.exitCode, 0) << output;
    EXPECT_EQ(output.find("image remoteAsset://"), std::string::npos) << output;

    const auto downloaded = [this](const std::string& file) {
        return support::readPng((dir / "documents" / file).string());
    };
    const auto near = [](std::uint32_t a, std::uint32_t b, int tolerance) {
        for (int shift : {0, 8, 16}) {
            if (std::abs(int((a >> shift) & 0xff) - int((b >> shift) & 0xff)) > tolerance) return false;
        }
        return true;
    };
    const support::Picture picture = support::readPng(shot.string());
    ASSERT_FALSE(picture.empty());
    // The background is stretched over the screen: the field between the stripe and the mini
    // deck, away from the enemies, follows the downloaded picture point by point.
    const support::Picture background = downloaded("quest_1@1.png");
    ASSERT_FALSE(background.empty());
    int matching = 0, probes = 0;
    for (int y = 100; y <= 220; y += 30) {
        for (int x = 20; x <= 300; x += 70, ++probes) {
            const std::uint32_t expected = background.pixel(x * background.width() / 320, y * background.height() / 480);
            matching += near(picture.pixel(x, y), expected, 16);
        }
    }
    EXPECT_GE(matching, probes * 3 / 4) << matching << " of " << probes;
    // The enemies show in their own colours, which the background lacks.
    const support::Picture enemyPicture = downloaded("enemy_1_1@1.png");
    ASSERT_FALSE(enemyPicture.empty());
    const std::uint32_t enemy = enemyPicture.pixel(enemyPicture.width() / 2, enemyPicture.height() / 2);
    int enemyPixels = 0;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 320; ++x) enemyPixels += near(picture.pixel(x, y), enemy, 10);
    EXPECT_GT(enemyPixels, 10);
}

TEST_F(QuestScreenE2eTest, AQuestTheModelLacksLeadsBackToTheMap) {
    const auto run = runClientUntil(support::quitAfterSafetyNet +
                                        " --open 'ui.screens.quest.quest_screen={\"id\":\"nowhere\"}'",
                                    "no known quest");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("no known quest"), std::string::npos) << run.output;
}

}  // namespace
