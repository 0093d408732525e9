// The league in runs of the real client, headless against the local backend: the menu bar's
// league button opens the standings, a fight against the one fightable player goes through the
// preparation and the result back to the standings; then, once the backend has ended the
// league, the next visit brings the rewards overlay, the rewards already applied at the backend.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/client_process.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

class LeagueE2eTest : public support::ClientProcessTest {
protected:
    LeagueE2eTest() : ClientProcessTest("league_e2e_test") {}

    fs::path script(const std::string& name, const std::string& lines) {
        const fs::path path = dir / name;
        std::ofstream(path) << lines;
        return path;
    }
    int received(const std::string& path) {
        int count = 0;
        const Json state = backend.control("state");
        for (const Json& command : state["received"]) count += command["path"] == path;
        return count;
    }
    double coins() {
        const Json state = backend.control("state");
        return state["accounts"].begin().value()["coins"].get<double>();
    }
};

TEST_F(LeagueE2eTest, TheStandingsAFightAndBackThenTheRewardsOfItsEnd) {
    // A player past the intro and the tutorial's first steps, so that the home screen comes up
    // and no tutorial frame holds the touches.
    backend.control("config", {{"newAccountFields", {{"level", 5}}},
                               {"newAccountState",
                                {{"wasIntroShown", true}, {"tutorialv3", Json::array({"welcome", "firstQuest"})}}}});
    // From the home screen the menu bar's league button. The rival's fight button stands at
    // (287, 165) once the own row is centred; "Attack!" at (160, 210). The back key skips the
    // playback and then leaves the result like "Proceed".
    const fs::path fight = script("fight.jsonl",
                                  "{\"kind\": \"waitFor\", \"screen\": \"ui.screens.landingpage.landingpage_screen\", \"timeout\": 60000}\n"
                                  "{\"t\": 1500, \"kind\": \"tap\", \"widget\": \"menubar_tournament\"}\n"
                                  "{\"kind\": \"waitFor\", \"screen\": \"ui.screens.league.league_screen\", \"timeout\": 30000}\n"
                                  "{\"t\": 2500, \"kind\": \"touch\", \"x\": 287, \"y\": 165}\n"
                                  "{\"kind\": \"waitFor\", \"screen\": \"ui.screens.pvpprepare.pvpprepare_screen\"}\n"
                                  "{\"t\": 1500, \"kind\": \"touch\", \"x\": 160, \"y\": 210}\n"
                                  "{\"kind\": \"waitFor\", \"screen\": \"ui.screens.pvpfight.pvpfight_screen\"}\n"
                                  "{\"t\": 2500, \"kind\": \"key\", \"key\": \"back\"}\n"
                                  "{\"kind\": \"waitFor\", \"screen\": \"ui.screens.pvpcardresult.pvpcardresult_screen\", \"timeout\": 20000}\n"
                                  "{\"t\": 8000, \"kind\": \"key\", \"key\": \"back\"}\n"
                                  "{\"kind\": \"waitFor\", \"screen\": \"ui.screens.league.league_screen\", \"timeout\": 20000}\n"
                                  "{\"t\": 1000, \"kind\": \"quit\"}\n");
    const auto first = runClient("--platform Android " + support::quitAfterSafetyNet + " --input '" + fight.string() + "'");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_EQ(received("league/rival/fight"), 1);
    EXPECT_GE(received("league"), 2) << "the standings asked again after the fight";

    const double before = coins();
    backend.control("endleague");
    EXPECT_EQ(coins(), before + 500) << "the backend applies the rewards itself";
    const fs::path rewards = script("rewards.jsonl",
                                    "{\"kind\": \"waitFor\", \"screen\": \"ui.screens.overlays.league_rewards\", \"timeout\": 30000}\n"
                                    "{\"t\": 1000, \"kind\": \"quit\"}\n");
    const auto second = runClient("--platform Android --quit-after 60000 --open ui.screens.league.league_screen --input '" +
                                  rewards.string() + "'");
    ASSERT_EQ(second.exitCode, 0) << second.output;
}

}  // namespace
