// The local backend's player level-up: the check from the account's XP, the distribution bounded
// by the points the account holds, and the rewards it pays once.
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "devbackend/levelup_routes.h"
#include "devbackend/player_routes.h"

namespace {

using Json = nlohmann::json;

// A new player whose XP reaches level 3 (levels 2 and 3 each bring 3 points).
Json levelThree() {
    // Only the XP is set here. The level and its attribute points are left for the level-up check
    // to derive, so tests that spend points call check() first.
    Json account = devbackend::newPlayer();
    account["xp"] = 120;
    return account;
}

// The answer's message of the type (a level may also announce the features it opens).
Json messageOfType(const Json& answer, const char* type) {
    // Returns the first message whose type matches. A miss records a non-fatal failure, so the
    // test runs on with the empty object and its later expectations fail as well.
    for (const Json& m : answer) {
        if (m.value("_type", "") == type) return m;
    }
    ADD_FAILURE() << "no " << type << " in " << answer;
    return Json::object();
}

// The account goes in by reference because the check writes to it: the points of newly reached
// levels are booked there.
Json check(Json& account) {
    return messageOfType(*devbackend::levelupCommand("user/me/checklevelup/", Json::object(), account),
                         "check_levelup");
}

Json spend(Json& account, const Json& body) { return *devbackend::levelupCommand("user/me/levelup2/", body, account); }

TEST(LevelupRoutesTest, TheCheckFollowsTheXpAndListsTheUnpaidLevelsRewards) {
    Json account = levelThree();
    const Json answer = check(account);
    EXPECT_EQ(answer["levelup"], true);
    EXPECT_EQ(answer["level"], 3);
    // The two levels gained bring 2 * 3 = 6 points, booked on the account by the check itself and
    // not by the later distribution.
    EXPECT_EQ(account["attributePoints"], 6);
    // JSON arrays compare in order, so the rewards have to come level by level, those of level 2
    // before those of level 3.
    Json expected = devbackend::levelRewards(2);
    for (const Json& reward : devbackend::levelRewards(3)) expected.push_back(reward);
    EXPECT_EQ(answer["reward"], expected);
    EXPECT_EQ(check(account)["level"], 3) << "asking again adds no points";
    EXPECT_EQ(account["attributePoints"], 6);

    Json fresh = devbackend::newPlayer();
    EXPECT_EQ(check(fresh)["levelup"], false);
    EXPECT_TRUE(check(fresh)["reward"].empty());
}

// Each body breaks one rule against the 6 points held. 4 + 3 = 7 is one too many, while 7 - 1 = 6
// fits the total and so fails only on its sign. The fraction is well within the total, the missing
// attribute is not read as 0, and the text "6" is not converted to a number.
TEST(LevelupRoutesTest, ADistributionBeyondTheAccountsPointsIsRefusedAndChangesNothing) {
    struct Case {
        const char* name;
        Json body;
    };
    const Case cases[] = {
        {"one point too many", {{"mana", 4}, {"stamina", 3}, {"hp", 0}}},
        {"a negative amount", {{"mana", 7}, {"stamina", -1}, {"hp", 0}}},
        {"a fraction", {{"mana", 0.5}, {"stamina", 0}, {"hp", 0}}},
        {"a missing attribute", {{"mana", 1}, {"stamina", 1}}},
        {"text", {{"mana", "6"}, {"stamina", 0}, {"hp", 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Json account = levelThree();
        // The check has to run before the copy is taken. It books the 6 points, so the refusal
        // comes from the body and not from an account without points, and the comparison below
        // sees only what the distribution did.
        check(account);
        const Json before = account;
        const Json answer = messageOfType(spend(account, c.body), "error");
        EXPECT_EQ(answer["errorcode"], 5);
        EXPECT_EQ(account, before);
    }
}

TEST(LevelupRoutesTest, ADistributionRaisesTheAttributesAndPaysTheRewardsOnce) {
    Json account = levelThree();
    check(account);
    // 2 + 3 + 1 = 6 uses up the points exactly, which is why 0 remain.
    const Json answer = messageOfType(spend(account, {{"mana", 2}, {"stamina", 3}, {"hp", 1}}), "levelup");
    EXPECT_EQ(account["attributePoints"], 0);
    EXPECT_EQ(account["maxMana"], 12);
    EXPECT_EQ(account["maxStamina"], devbackend::newPlayer()["maxStamina"].get<int>() + 3);
    EXPECT_EQ(account["hp"], 55);
    EXPECT_EQ(account["coins"], 500 + 200 + 300);
    EXPECT_EQ(account["inventory"]["mana_potion"]["count"], 2);
    const Json& rewards = answer["reward"];
    // This has to be an ASSERT, since the next line reads index 1 of the list.
    ASSERT_EQ(rewards.size(), 4u) << rewards;
    const Json& card = rewards[1];
    ASSERT_EQ(card["type"], "Card");
    bool owned = false;
    // Both the id and the template have to match on the same held card, so a card of the right
    // template under another id does not count.
    for (const Json& held : account["cards"]) owned |= held["id"] == card["cardid"] && held["card_template_id"] == card["card"];
    EXPECT_TRUE(owned) << "the card reward is in the collection under the id the answer names";

    EXPECT_EQ(check(account)["levelup"], false);
    // With 0 points left, a distribution of zeros is still accepted and answered as a level-up.
    // Its reward list is empty and the coins stay at 1000.
    EXPECT_TRUE(messageOfType(spend(account, {{"mana", 0}, {"stamina", 0}, {"hp", 0}}), "levelup")["reward"].empty())
        << "paid rewards are not paid again";
    EXPECT_EQ(account["coins"], 1000);
}

}  // namespace
