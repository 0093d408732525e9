// The local backend's quests as the quest screen plays them: every group fits the four spawn
// places of the tap game, every quest has its enemies and rewards, and a quest the model lacks
// is refused.
#include <set>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "devbackend/campaign_quests.h"
#include "devbackend/metadata_model.h"
#include "devbackend/player_routes.h"

namespace {

using Json = nlohmann::json;

// Sets whose enemy list is empty are left out of the lookup, so a quest that names a missing set
// and one that names an empty set fail the same check. EXPECT lets the loop go on to report
// further bad quests; ASSERT stops where the next lines could not go on, as with a limit that is
// not a number.
TEST(CampaignQuestsTest, EveryQuestHasEnemiesRewardsAndGroupsOfAtMostFour) {
    const Json model = devbackend::metadataModel("127.0.0.1");
    std::set<std::string> enemySets;
    for (const Json& set : model.at("questEnemySets"))
        if (!set.at("enemies").empty()) enemySets.insert(set.at("id").get<std::string>());
    // Without a limit in the config this is null, so a wave that names none of its own fails the
    // is_number check below.
    const Json defaultLimit = model.at("questConfig").value("enemiesOnScreen", Json());
    const std::set<std::string> rewardTypes = {"Money", "Gems", "Card", "Cardpiece", "StaminaPotion", "ManaPotion"};
    ASSERT_FALSE(model.at("quests").empty());
    for (const Json& quest : model.at("quests")) {
        SCOPED_TRACE(quest.at("id").get<std::string>());
        EXPECT_TRUE(enemySets.contains(quest.at("enemySet").get<std::string>()));
        ASSERT_FALSE(quest.at("rewards").empty());
        // A reward without a type reads as an empty string, which is not in the set, so it fails
        // too.
        for (const Json& reward : quest.at("rewards")) EXPECT_TRUE(rewardTypes.contains(reward.value("type", "")));
        for (const Json& wave : quest.at("waves")) {
            const Json limit = wave.contains("enemiesOnScreen") ? wave.at("enemiesOnScreen") : defaultLimit;
            ASSERT_TRUE(limit.is_number());
            EXPECT_GE(limit.get<int>(), 1);
            EXPECT_LE(limit.get<int>(), 4);
        }
    }
}

TEST(CampaignQuestsTest, AQuestTheModelLacksIsRefused) {
    Json account = devbackend::newPlayer();
    // The click count is well formed, which leaves the quest name as what is wrong in both paths.
    for (const char* path : {"quest2/nowhere/click", "quest3/nowhere/getBoss"}) {
        const auto answer = devbackend::campaign::questCommand(path, {{"questdata", R"({"clicks":1})"}}, account);
        ASSERT_TRUE(answer) << path;
        EXPECT_EQ((*answer)[0].value("_type", ""), "error") << *answer;
    }
}

}  // namespace
