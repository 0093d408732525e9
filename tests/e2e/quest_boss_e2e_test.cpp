// A quest with a boss in a run of the real client, headless against the local backend: opened
// on the quest screen by module path with its id, it is played by taps through the input layer
// through the kills, the boss's entrance and Attack to the fight's playback and its verdict, which
// leads through the result screen and Continue (a victory) or straight back to the quest map.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/client_process.h"
#include "support/png.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

class QuestBossE2eTest : public support::ClientProcessTest {
protected:
    QuestBossE2eTest() : ClientProcessTest("quest_boss_e2e_test") {}

    static void tap(std::ofstream& input, int t, int x, int y) {
        for (const auto& [at, phase] : {std::pair{t, "began"}, {t + 40, "ended"}}) {
            input << "{\"t\": " << at << ", \"kind\": \"touch\", \"phase\": \"" << phase << "\", \"x\": " << x
                  << ", \"y\": " << y << "}\n";
        }
    }
    // Once the quest screen is shown, taps on the background every 300 ms from 2 s on: each kills
    // the nearest enemy, cuts a reveal short or closes a new card's viewer.
    static void tapTheQuest(std::ofstream& input, int until) {
        input << support::waitForScreenStep("ui.screens.quest.quest_screen");
        for (int t = 2000; t < until; t += 300) tap(input, t, 160, 300);
    }
    std::string open(const std::string& questId) const {
        return "--open 'ui.screens.quest.quest_screen={\"id\":\"" + questId + "\"}'";
    }
};

TEST_F(QuestBossE2eTest, ABossQuestIsPlayedThroughTheFightAndItsVerdictBackToTheMap) {
    // A player already at level 3, whom the experience of these quests and the boss brings no
    // level-up that would cover the quest with its overlay.
    backend.control("config", {{"newAccountFields", {{"level", 3}}}});
    // The boss quest "q1_2" opens once "q1_1" is completed: the first run plays that one.
    const fs::path first = dir / "first.jsonl";
    {
        std::ofstream input(first);
        tapTheQuest(input, 28500);
        input << support::quitStep(32500);
    }
    const auto unlock = runClient(support::quitAfterSafetyNet + " " + open("q1_1") + " --input '" +
                                  first.string() + "'");
    ASSERT_EQ(unlock.exitCode, 0) << unlock.output;
    ASSERT_NE(unlock.output.find("won without a boss"), std::string::npos) << unlock.output;

    // "q1_2": 15 enemies, then the entrance, ready by 34.5 s after the screen shows. Attack stands
    // at 160, 240; the playback runs its course and its verdict's banner stands at 56 s; a won
    // fight's card is shown whole until a tap on it, then Continue of the result screen stands at
    // the bottom's centre.
    const fs::path script = dir / "boss.jsonl";
    const fs::path tapGame = dir / "tapgame.png", entrance = dir / "entrance.png", verdict = dir / "verdict.png";
    {
        std::ofstream input(script);
        tapTheQuest(input, 31500);
        input << support::snapshotStep(6500, tapGame) << support::snapshotStep(35000, entrance)
              << support::snapshotStep(56000, verdict);
        for (const int t : {35500, 36500}) tap(input, t, 160, 240);
        for (int t = 60500; t < 68500; t += 2000) tap(input, t, 160, 200);
        for (int t = 68500; t < 86500; t += 2000) tap(input, t, 160, 470);
        input << support::quitStep(89500);
    }
    const auto run = runClient("--platform Android " + support::quitAfterSafetyNet + " " + open("q1_2") + " --input '" +
                               script.string() + "'");
    const std::string& output = run.output;
    ASSERT_EQ(run.exitCode, 0) << output;
    EXPECT_NE(output.find("--open: ui.screens.quest.quest_screen"), std::string::npos) << output;
    EXPECT_EQ(output.find("[ERROR] [QUESTS]"), std::string::npos) << output;
    EXPECT_EQ(output.find("[ERROR] [BOSSQUEST]"), std::string::npos) << output;

    const Json state = backend.control("state");
    int clicks = 0;
    bool bossAsked = false, tracked = false;
    Json fight;
    for (const Json& command : state["received"]) {
        const std::string path = command["path"];
        clicks += path == "quest2/q1_2/click";
        bossAsked = bossAsked || path == "quest3/q1_2/getBoss";
        if (path == "quest3/q1_2/fight") fight = command;
        tracked = tracked || (fight.is_object() && path.find("trackevent/pve_fight") != std::string::npos);
    }
    EXPECT_EQ(clicks, 15) << state["received"].dump();
    EXPECT_TRUE(bossAsked);
    ASSERT_TRUE(fight.is_object()) << output;
    const Json questdata = Json::parse(fight["params"]["questdata"].get<std::string>());
    // Keyed by slot number, empty slots left out.
    for (const char* deck : {"bossdeck", "playerdeck"}) {
        ASSERT_TRUE(questdata[deck].is_object() && !questdata[deck].empty()) << questdata.dump();
        for (const auto& [slot, card] : questdata[deck].items()) EXPECT_TRUE(slot >= "1" && slot <= "5") << questdata.dump();
    }
    EXPECT_TRUE(tracked) << "no pve_fight after the fight";

    const std::string verdictLine = "Boss fight of quest \"q1_2\" ended with result ";
    const auto ended = output.find(verdictLine);
    ASSERT_NE(ended, std::string::npos) << output;
    const Json& account = state["accounts"].begin().value();
    const bool won = output.compare(ended + verdictLine.size(), 1, "1") == 0;
    if (won) {
        const auto shown = output.find("-> ui.screens.bosscardresult.bosscardresult_screen", ended);
        ASSERT_NE(shown, std::string::npos) << output;
        // The screen board's own line of the result screen's removal is the global log's, which a
        // release build keeps silent: the map shown after the result tells that Continue left it.
        EXPECT_NE(output.find("quest map map1 shown", shown), std::string::npos) << "Continue did not leave the result screen";
        EXPECT_EQ(account["quests"]["q1_2"].value("completedOnce", false), true) << account["quests"].dump();
    } else {
        EXPECT_NE(output.find("-> ui.screens.map2.map2_screen", ended), std::string::npos) << output;
        EXPECT_NE(account["quests"]["q1_2"].value("completedOnce", false), true) << account["quests"].dump();
    }
    EXPECT_NE(output.find("quest map map1 shown", ended), std::string::npos) << "the run does not end on the map";
    for (const fs::path& shot : {tapGame, entrance, verdict}) EXPECT_FALSE(support::readPng(shot.string()).empty()) << shot;
}

}  // namespace
