// The quest map in a run of the real client, headless against the local backend: the map opens
// on the first quest with its tiles, button, marker and clouds; two scripted fingers pinch it
// just above the portal beyond the largest zoom, which holds at 1.5 with the point between the
// fingers kept under them; a tap on the portal then opens the event map.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "support/client_process.h"
#include "support/png.h"

namespace {

namespace fs = std::filesystem;

class QuestMapE2eTest : public support::ClientProcessTest {
protected:
    QuestMapE2eTest() : ClientProcessTest("quest_map_e2e_test") {}
};

TEST_F(QuestMapE2eTest, TheMapShowsZoomsWithinItsLimitAndAPortalOpensTheEventMap) {
    const fs::path script = dir / "pinch.jsonl";
    // The map opens centred on (160, 190), so map point (x, y) shows at (x, y + 50) and the
    // portal at (250, 350). The fingers spread about (250, 300), just above the portal, from 60 to
    // 180 apart (three times the zoom asked) and lift together; the portal then stands at
    // (250, 375) and its tap area a little below it.
    const fs::path before = dir / "map.png";
    const fs::path after = dir / "zoomed.png";
    std::ofstream(script) << support::waitForScreenStep("ui.screens.map2.map2_screen") << support::snapshotStep(1700, before)
                          << "{\"t\": 2000, \"kind\": \"touch\", \"phase\": \"began\", \"id\": 1, \"x\": 220, \"y\": 300}\n"
                             "{\"t\": 2020, \"kind\": \"touch\", \"phase\": \"began\", \"id\": 2, \"x\": 280, \"y\": 300}\n"
                             "{\"t\": 2060, \"kind\": \"drag\", \"id\": 1, \"x\": 190, \"y\": 300}\n"
                             "{\"t\": 2061, \"kind\": \"drag\", \"id\": 2, \"x\": 310, \"y\": 300}\n"
                             "{\"t\": 2100, \"kind\": \"drag\", \"id\": 1, \"x\": 160, \"y\": 300}\n"
                             "{\"t\": 2101, \"kind\": \"drag\", \"id\": 2, \"x\": 340, \"y\": 300}\n"
                             "{\"t\": 2300, \"kind\": \"touch\", \"phase\": \"ended\", \"id\": 1, \"x\": 160, \"y\": 300}\n"
                             "{\"t\": 2300, \"kind\": \"touch\", \"phase\": \"ended\", \"id\": 2, \"x\": 340, \"y\": 300}\n"
                          << support::snapshotStep(3000, after)
                          << "{\"t\": 3500, \"kind\": \"touch\", \"id\": 1, \"x\": 250, \"y\": 390}\n"
                          << support::quitStep(5500);
    // A player who has finished the tutorial, whose steps on the map would take the touches.
    backend.control("config", {{"newAccountState", {{"tutorialv3", nlohmann::json::array({"welcome", "firstQuest"})}}}});
    const auto run = runClient(support::quitAfterSafetyNet + " --open ui.screens.map2.map2_screen --input '" +
                               script.string() + "'");
    const std::string& output = run.output;
    ASSERT_EQ(run.exitCode, 0) << output;
    EXPECT_NE(output.find("quest map map1 shown with 5 quests"), std::string::npos) << output;
    // At 1.5 the map's corner lies at (-285, -315) from the window's centre: map point (250, 250)
    // stays at (250, 300), between the fingers.
    EXPECT_NE(output.find("quest map map1 left at -285 -315 zoom 1.5 with 1 quest buttons"), std::string::npos) << output;
    EXPECT_NE(output.find("quest map map2 shown with 5 quests"), std::string::npos) << output;
    EXPECT_EQ(output.find("[WARN] [QUEST_MAP]"), std::string::npos) << output;
    EXPECT_EQ(output.find("LAYOUT DATA missing"), std::string::npos) << output;
    // The home screen's and the map's music, ambience and effects all load.
    EXPECT_EQ(output.find("audio: sound"), std::string::npos) << output;

    const support::Picture first = support::readPng(before.string());
    const support::Picture second = support::readPng(after.string());
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    // Tiles, button, marker and clouds draw many colours over the map's window; the zoom changes
    // what it shows.
    std::set<std::uint32_t> colours;
    int changed = 0;
    for (int y = 60; y < 420; y += 4) {
        for (int x = 0; x < first.width(); x += 4) {
            colours.insert(first.pixel(x, y));
            changed += first.pixel(x, y) != second.pixel(x, y);
        }
    }
    EXPECT_GT(colours.size(), 8u);
    EXPECT_GT(changed, 500);
}

}  // namespace
