// The first region as a new player meets it: the starter deck against each of its bosses (a
// hundred boss decks drawn from seeds), the experience of its quests and fights and the features
// it opens at the levels their locked popups name, and the arena's opponents around a new player.
#include <algorithm>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "devbackend/campaign_quests.h"
#include "devbackend/card_routes.h"
#include "devbackend/command_support.h"
#include "devbackend/feature_unlocks.h"
#include "devbackend/levelup_routes.h"
#include "devbackend/player_routes.h"
#include "devbackend/pvp_routes.h"
#include "support/numbered.h"

namespace {

using Json = nlohmann::json;
using devbackend::member;

constexpr int fightsPerBoss = 100;

Json newAccount() {
    Json account = devbackend::newPlayer();
    devbackend::ensureStarterCollection(account);
    return account;
}

// Deck 1 as five slots: card ids, null where empty.
Json starterDeck(const Json& account) {
    Json slots = Json::array({nullptr, nullptr, nullptr, nullptr, nullptr});
    for (const auto& [slot, id] : account.at("decks")[0].at("cards").items()) slots[std::stoi(slot) - 1] = id;
    return slots;
}

const Json& quest(const std::string& id) { return *devbackend::findById(devbackend::model().at("quests"), id); }

long long enemiesOf(const std::string& id) {
    long long enemies = 0;
    for (const Json& wave : quest(id).at("waves")) enemies += wave.at("waveCount").get<long long>() * wave.at("enemiesPerWave").get<long long>();
    return enemies;
}

bool hasBoss(const std::string& id) { return !quest(id).value("boss", "").empty(); }

std::vector<std::string> firstRegionQuests() {
    std::vector<std::string> ids;
    for (const Json& entry : devbackend::model().at("questRegion2")[0].at("quests")) ids.push_back(entry.at("quest"));
    return ids;
}

Json command(const std::string& path, const Json& body, Json& account) {
    const auto answer = devbackend::campaign::questCommand(path, body, account);
    EXPECT_TRUE(answer) << path;
    EXPECT_NE(answer->at(0).value("_type", ""), "error") << path << ": " << *answer;
    return *answer;
}

// Every enemy of the quest's tap phase, one tap report each.
void tapThrough(const std::string& id, Json& account) {
    for (long long n = enemiesOf(id); n > 0; --n) command("quest2/" + id + "/click", {{"questdata", R"({"clicks":1})"}}, account);
}

// The boss fight with the account's deck 1; the answer's `bossresult`.
Json fightBoss(const std::string& id, Json& account) {
    command("quest3/" + id + "/getBoss", Json::object(), account);
    const Json body = {{"questdata", Json{{"playerdeck", starterDeck(account)}}.dump()}};
    return command("quest3/" + id + "/fight", body, account).at(0);
}

// The arena fight's body: deck 1's cards as `c1` to `c5`.
Json arenaBody(const Json& account) {
    Json body = Json::object();
    const Json deck = starterDeck(account);
    for (int slot = 1; slot <= 5; ++slot) body[support::numbered("c", slot)] = deck[slot - 1];
    return body;
}

// The level the locked popup of the feature names.
int popupLevel(const char* popup) {
    const std::string text = devbackend::model().at("lockedFeatureMessages").at(popup).at("text");
    std::smatch found;
    EXPECT_TRUE(std::regex_search(text, found, std::regex("level (\\d+)"))) << text;
    return found.empty() ? 0 : std::stoi(found[1]);
}

// The features that the level-up check announces now.
Json checkLevel(Json& account) {
    Json announced = Json::array();
    const auto answer = devbackend::levelupCommand("user/me/checklevelup/", Json::object(), account);
    for (const Json& m : answer.value_or(Json::array())) {
        if (m.value("_type", "") == "unlock_game_feature") announced = m.at("features");
    }
    return announced;
}

// The features whose locked popups name the level, sorted (the leagues' popup is "league").
std::vector<std::string> namedAt(int level) {
    std::vector<std::string> features;
    for (const auto& [popup, feature] : std::vector<std::pair<const char*, const char*>>{
             {"pvp", "pvp"}, {"league", "leagues"}, {"enhance", "enhance"}, {"evolve", "evolve"},
             {"cardslot4", "cardslot4"}, {"cardslot5", "cardslot5"}}) {
        if (popupLevel(popup) == level) features.push_back(feature);
    }
    std::sort(features.begin(), features.end());
    return features;
}

std::vector<std::string> sorted(const Json& list) {
    std::vector<std::string> texts = list.get<std::vector<std::string>>();
    std::sort(texts.begin(), texts.end());
    return texts;
}

bool opened(const Json& account, const char* feature) { return member(member(account, "unlockedFeatures"), feature) == true; }

// How many of the hundred boss decks drawn from the seeds 1 to 100 the account's deck 1 beats;
// `prepare` changes the new account first.
int winsAgainst(const std::string& boss, const std::function<void(Json&)>& prepare = nullptr) {
    int won = 0;
    for (unsigned seed = 1; seed <= fightsPerBoss; ++seed) {
        devbackend::seedRandom(seed);
        Json account = newAccount();
        if (prepare) prepare(account);
        account["quests"][boss] = {{"clicks", enemiesOf(boss)}, {"state", "boss"}};
        won += fightBoss(boss, account).at("fightResult") == 1;
    }
    return won;
}

// The starter deck beats the first region's first boss with every deck the boss may draw (the
// rule: all of the hundred); the later bosses of the region beat it now and then at least, and
// the card that the first boss gives makes the second one easier.
TEST(CampaignBalanceTest, TheStarterDeckBeatsTheFirstBossAlwaysAndTheLaterOnesNotAlways) {
    std::vector<std::string> bosses;
    for (const std::string& id : firstRegionQuests()) {
        if (hasBoss(id)) bosses.push_back(id);
    }
    ASSERT_GE(bosses.size(), 2u);
    std::vector<int> won;
    for (const std::string& boss : bosses) {
        won.push_back(winsAgainst(boss));
        RecordProperty(boss, won.back());
    }
    EXPECT_EQ(won[0], fightsPerBoss) << bosses[0];
    for (std::size_t b = 1; b < bosses.size(); ++b) EXPECT_LT(won[b], fightsPerBoss) << bosses[b];

    // The first boss's card, won once, in the first slot of deck 1.
    const int withReward = winsAgainst(bosses[1], [&bosses](Json& account) {
        account["quests"][bosses[0]] = {{"clicks", enemiesOf(bosses[0])}, {"state", "boss"}};
        const Json reward = fightBoss(bosses[0], account).at("reward");
        account["decks"][0]["cards"]["1"] = reward.at("cardid");
        account["quests"].erase(bosses[0]);
    });
    EXPECT_GT(withReward, won[1]) << bosses[1];
}

// A new player taps through the first quests and beats the first boss with the starter deck:
// the first quest brings the first level-up, the boss a new card and the arena's level, arena
// wins the levels of training, the fourth slot, the leagues and fusion; each feature opens exactly
// when its popup's level is reached, and the level-up check announces it once.
TEST(CampaignBalanceTest, ExperienceOpensEachFeatureAtTheLevelItsPopupNames) {
    devbackend::seedRandom(7);
    const int arenaLevel = popupLevel("pvp");
    const int leaguesLevel = popupLevel("league");
    EXPECT_EQ(arenaLevel, devbackend::arenaUnlock.level);
    EXPECT_EQ(leaguesLevel, devbackend::leaguesUnlock.level);
    ASSERT_LT(arenaLevel, leaguesLevel);
    Json account = newAccount();
    const auto quests = firstRegionQuests();

    tapThrough(quests[0], account);
    EXPECT_TRUE(checkLevel(account).empty());
    EXPECT_TRUE(namedAt(2).empty());
    EXPECT_EQ(account.at("level"), 2) << "the first quest brings the first level-up";
    EXPECT_EQ(account.at("quests").at(quests[0]).at("completedOnce"), true);

    ASSERT_TRUE(hasBoss(quests[1]));
    tapThrough(quests[1], account);
    const std::size_t cardsBefore = account.at("cards").size();
    const Json fight = fightBoss(quests[1], account);
    ASSERT_EQ(fight.at("fightResult"), 1);
    EXPECT_EQ(fight.at("reward").at("type"), "Card");
    ASSERT_EQ(account.at("cards").size(), cardsBefore + 1) << "the boss's card joins the collection";
    EXPECT_EQ(account.at("cards").back().at("id"), fight.at("reward").at("cardid"));
    EXPECT_EQ(account.at("cards").back().at("card_template_id"), fight.at("reward").at("card"));
    EXPECT_EQ(checkLevel(account), Json::array({"pvp"}));
    EXPECT_EQ(account.at("level"), arenaLevel);
    EXPECT_TRUE(checkLevel(account).empty()) << "announced once";

    // The same boss again pays a piece of a card.
    tapThrough(quests[1], account);
    const Json again = fightBoss(quests[1], account);
    ASSERT_EQ(again.at("fightResult"), 1);
    EXPECT_EQ(again.at("reward").at("type"), "Cardpiece");
    const std::string piece = again.at("reward").at("card");
    EXPECT_GE(account.at("cardPieces").at(piece), 1);

    // Arena wins, the mana refilled between them as time would; each level announces the
    // features its popups name.
    int fights = 0;
    int level = account.at("level").get<int>();
    while (account.at("level").get<int>() < leaguesLevel && fights < 100) {
        EXPECT_FALSE(opened(account, "leagues")) << "level " << account.at("level");
        account["mana"] = account.at("maxMana");
        const auto answer =
            devbackend::pvpCommand(std::string("pvp2/") + devbackend::pvp::weakId + "/fight", arenaBody(account), account);
        ASSERT_TRUE(answer && answer->at(0).value("_type", "") == "fightenemy") << *answer;
        ++fights;
        const int before = level;
        const Json announced = checkLevel(account);
        level = account.at("level").get<int>();
        for (int reached = before + 1; reached < level; ++reached) EXPECT_TRUE(namedAt(reached).empty()) << reached;
        if (level > before) {
            EXPECT_EQ(sorted(announced), namedAt(level)) << "level " << level;
        }
    }
    EXPECT_TRUE(opened(account, "leagues")) << "after " << fights << " arena fights";
    for (const char* feature : {"pvp", "enhance", "cardslot4", "evolve"}) EXPECT_TRUE(opened(account, feature)) << feature;
    EXPECT_EQ(popupLevel("enhance"), devbackend::trainingUnlock.level);
    EXPECT_EQ(popupLevel("evolve"), devbackend::fusionUnlock.level);
    EXPECT_EQ(popupLevel("cardslot4"), devbackend::fourthSlotUnlock.level);
    EXPECT_EQ(popupLevel("cardslot5"), devbackend::fifthSlotUnlock.level);
}

// A whole run of any quest costs no more stamina than a new player holds, so no quest that opens
// once stamina counts (after the stamina-free levels) ends in waiting halfway.
TEST(CampaignBalanceTest, EveryQuestsRunFitsInANewPlayersStamina) {
    const double held = devbackend::newPlayer().at("maxStamina").get<double>();
    for (const Json& entry : devbackend::model().at("quests")) {
        const std::string id = entry.at("id");
        EXPECT_LE(static_cast<double>(enemiesOf(id)) * entry.at("staminaCost").get<double>(), held) << id;
    }
}

// The arena lists an opponent that the starter deck beats and one that beats it.
TEST(CampaignBalanceTest, TheArenaHoldsOpponentsWeakerAndStrongerThanANewPlayer) {
    Json player = newAccount();
    const Json list = devbackend::enemiesAnswer(player, Json::array()).at(0).at("enemies");
    int won = 0, lost = 0;
    for (const Json& enemy : list) {
        Json account = newAccount();
        const auto answer = devbackend::pvpCommand("pvp2/" + enemy.at("id").get<std::string>() + "/fight", arenaBody(account), account);
        ASSERT_TRUE(answer);
        const int result = answer->at(0).at("fightresult").at("result");
        won += result == 1;
        lost += result == 2;
    }
    EXPECT_GE(won, 1) << list;
    EXPECT_GE(lost, 1) << list;
}

}  // namespace
