// The arena's fight path in a run of the real client, headless against the local backend: from
// the landing screen's first opponent through the preparation and "Attack!" to the fight, whose
// playback the back key skips, the result, and back to the landing screen. The backend applies
// the fight's mana, experience and count.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/client_process.h"
#include "support/png.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

class PvpFightE2eTest : public support::ClientProcessTest {
protected:
    PvpFightE2eTest() : ClientProcessTest("pvp_fight_e2e_test") {}

    static std::string tap(int t, int x, int y) {
        return "{\"t\": " + std::to_string(t) + ", \"kind\": \"touch\", \"x\": " + std::to_string(x) +
               ", \"y\": " + std::to_string(y) + "}\n";
    }
    static std::string back(int t) { return "{\"t\": " + std::to_string(t) + ", \"kind\": \"key\", \"key\": \"back\"}\n"; }
};

TEST_F(PvpFightE2eTest, LandingPreparationFightResultAndBack) {
    // A player who has chosen a name gets no rename offer over the list.
    backend.control("config", {{"newAccountFields", {{"renameable", false}}}});
    const fs::path script = dir / "input.jsonl";
    // The first of three opponents stands at the top of the list, its attack button at
    // (299, 167); "Attack!" at (160, 210). The back key
    // skips the playback, and once the result's entries run it leaves like "Proceed" (the back
    // key is heard on Android).
    const fs::path snapshot = dir / "prepare.png";
    std::ofstream(script) << support::waitForScreenStep("ui.screens.pvplanding.pvplanding_screen") << tap(3000, 299, 167)
                          << support::snapshotStep(4100, snapshot) << tap(4500, 160, 210) << back(7000) << back(15000)
                          << support::quitStep(18500);
    const auto run = runClient("--platform Android " + support::quitAfterSafetyNet +
                               " --open ui.screens.pvplanding.pvplanding_screen --input '" +
                               script.string() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.output;

    const Json state = backend.control("state");
    const Json& account = state["accounts"].begin().value();
    Json fights = Json::array();
    int enemyLists = 0;
    for (const Json& command : state["received"]) {
        const std::string path = command["path"];
        if (path.rfind("pvp2/", 0) == 0) fights.push_back(command);
        enemyLists += path == "pvp/enemies/";
    }
    ASSERT_EQ(fights.size(), 1u) << state["received"].dump();
    EXPECT_EQ(fights[0]["path"], "pvp2/arena_rookie/fight");
    EXPECT_EQ(account["pvp"]["matchesWon"], 1) << account.dump();
    // The fight takes mana; a level its experience reaches fills it again.
    if (account["level"].get<int>() > 1) {
        EXPECT_EQ(account["mana"], account["maxMana"]);
    } else {
        EXPECT_LT(account["mana"].get<double>(), 10);
    }
    EXPECT_GT(account["xp"].get<double>(), 0);
    EXPECT_EQ(enemyLists, 2) << "the landing screen came back and asked again: " << state["received"].dump();
    bool tracked = false;
    for (const Json& command : state["received"]) tracked |= command["path"] == "user/me/trackevent/pvp_fight";
    EXPECT_TRUE(tracked);

    const support::Picture picture = support::readPng(snapshot.string());
    ASSERT_FALSE(picture.empty());
    // The rookie's single card stands mirrored in the opponent row's last slot, its picture at the
    // slot's middle; its first slot is empty like the middle ones (the painted slots vary by a
    // few steps of colour from place to place).
    const auto near = [](std::uint32_t a, std::uint32_t b) {
        for (int shift : {0, 8, 16})
            if (std::abs(int(a >> shift & 0xff) - int(b >> shift & 0xff)) > 12) return false;
        return true;
    };
    const std::uint32_t emptySlot = picture.pixel(150, 133);
    EXPECT_TRUE(near(picture.pixel(40, 133), emptySlot)) << std::hex << picture.pixel(40, 133) << " " << emptySlot;
    EXPECT_FALSE(near(picture.pixel(265, 133), emptySlot)) << std::hex << picture.pixel(265, 133);
}

}  // namespace
