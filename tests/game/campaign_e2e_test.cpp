// Quests, boosters, card sets, promotions and the social lists against the local backend over
// loopback, on the virtual clock: the backend decides every outcome from its game-data model.
#include <map>
#include <string>

#include "game/backend_e2e_fixture.h"
#include "game/boostermanager2.h"
#include "game/facebookmanager.h"
#include "game/promotionmanager.h"
#include "game/questmanager.h"
#include "game/setsmanager.h"
#include "qvlib/eventlistener.h"
#include "server/lifecycle_probe.h"
#include "server/server.h"

namespace {

using support::pumpUntil;

class CampaignE2eTest : public player_tests::BackendE2eTest {
protected:
    void TearDown() override {
        // No command was refused: a refusal is an error answer, which ends the synchronisation.
        EXPECT_EQ(server_tests::currentState(), "UPDATE_USER");
        BackendE2eTest::TearDown();
    }

    nlohmann::json account() { return backend_.control("state")["accounts"][*client().getUserId()]; }

    // Counts the events of a dispatcher from now on.
    void count(qvlib::EventDispatcher& source, const std::string& event) {
        listener_.setHandler(event + "Handler", [this, event](qvlib::EventDispatcher&, const Value& data) {
            ++events_[event];
            last_[event] = data;
        });
        listener_.subscribeTo(source, event);
    }
    // Waits for the quest status; every command sent before it has been answered by then.
    void syncQuestStatus() {
        const int before = events_["questStatusUpdated"];
        client().requestQuestStatus();
        ASSERT_TRUE(pumpUntil([&] { return events_["questStatusUpdated"] > before; }));
    }

    qvlib::EventListener listener_;
    std::map<std::string, int> events_;
    std::map<std::string, Value> last_;
};

TEST_F(CampaignE2eTest, EveryCampaignPartOfTheSynchronisationIsAnswered) {
    count(game::QuestManager::getInstance(), "questStatusUpdated");
    count(game::BoosterManager2::getInstance(), "boosters3Received");
    count(game::PromotionManager::getInstance(), "promotionsUpdated");
    count(game::FacebookManager::getInstance(), "facebookPopupsReceived");
    count(game::SetsManager::getInstance(), "setsReceived");
    count(client(), "achievementsUnlocked");

    client().requestQuestStatus();
    client().requestBoosters3();
    client().requestPromotions();
    client().requestAchievements();
    client().requestSets();
    game::FacebookManager::getInstance().sendFacebookAccessToken();
    ASSERT_TRUE(pumpUntil([this] { return events_.size() == 6; }));

    const Value& offers = game::BoosterManager2::getInstance().getBoosters();
    ASSERT_EQ(offers.size(), 3u);
    EXPECT_TRUE(game::BoosterManager2::getInstance().hasTokens());  // a new player's first token
    EXPECT_TRUE(offers[0]["boosterTimeout"].is_number());
    // The friends' offer waits for the player's first completed quest.
    EXPECT_TRUE(game::FacebookManager::getInstance().getFriendPopups().empty());
    const Value& sets = game::SetsManager::getInstance().getSets();
    ASSERT_FALSE(sets.empty());
    EXPECT_TRUE(sets[0]["cards"].at(0)["unlocked"].is_boolean());
}

TEST_F(CampaignE2eTest, TapReportsPayTheQuestsOwnAmounts) {
    count(game::QuestManager::getInstance(), "questStatusUpdated");
    const nlohmann::json before = account();
    // Quest q1_1: waves of 4, 4 and 5 enemies, 2 xp per enemy, 10 to 20 coins a tap, no stamina
    // cost below level 4, a Money reward of 50 coins. The client claims far more than that.
    const Value money = {{"type", "Money"}, {"amount", 9999}, {"baseAmount", 50}};
    client().sendQuestClick("q1_1", 2, 0, 500, 100000, money);  // no wave ends: the reward is ignored
    client().sendQuestClick("q1_1", 2, 0, 500, 100000, money);  // the first wave ends at 4
    syncQuestStatus();

    const nlohmann::json after = account();
    EXPECT_EQ(after["xp"], before["xp"].get<int>() + 4 * 2);
    EXPECT_EQ(after["coins"], before["coins"].get<int>() + 4 * 20 + 50);
    EXPECT_EQ(after["stamina"], before["stamina"]);
    EXPECT_EQ(after["quests"]["q1_1"]["currentRewards"]["Money.50"], 1);
    auto status = game::QuestManager::getInstance().getQuestStatus("q1_1");
    EXPECT_EQ(status.getProgress(), 4);
    EXPECT_EQ(status.getCurrentRewardCount(money), 1);

    // A tap beyond the end counts only the enemies left, and ends the run of a quest without boss.
    client().sendQuestClick("q1_1", 50, 0, 0, 10, Value());
    syncQuestStatus();
    EXPECT_EQ(account()["xp"], after["xp"].get<int>() + 9 * 2);
    EXPECT_EQ(status.getProgress(), 0);
    EXPECT_TRUE(status.isCompleted());
    EXPECT_EQ(account()["questsCompleted"], 1);
}

TEST_F(CampaignE2eTest, TheBossFightIsDecidedByTheBackend) {
    count(game::QuestManager::getInstance(), "questStatusUpdated");
    count(client(), "bossDeckReceived");
    count(client(), "bossResultReceived");
    client().requestUserCards();
    client().sendQuestClick("q1_1", 13, 0, 0, 20, Value());  // unlocks q1_2
    client().sendQuestClick("q1_2", 15, 0, 0, 20, Value());  // reaches its boss
    syncQuestStatus();
    EXPECT_EQ(game::QuestManager::getInstance().getQuestStatus("q1_2").getProgress(), 15);
    EXPECT_EQ(account()["quests"]["q1_2"]["state"], "boss");

    client().requestBossDeck("q1_2");
    ASSERT_TRUE(pumpUntil([this] { return events_["bossDeckReceived"] == 1; }));
    EXPECT_EQ(last_["bossDeckReceived"]["deck"].size(), 5u);
    Value deck = Value::array();
    const nlohmann::json cards = account()["cards"];
    for (const auto& card : cards) {
        if (deck.size() < 5) deck.push_back(card["id"]);
    }
    // The client's claimed result and boss deck do not count.
    client().sendQuestFight("q1_2", Value::array(), deck, 1);
    ASSERT_TRUE(pumpUntil([this] { return events_["bossResultReceived"] == 1; }));
    syncQuestStatus();

    const int result = last_["bossResultReceived"]["fightResult"].get<int>();
    const nlohmann::json status = account()["quests"]["q1_2"];
    EXPECT_EQ(status["clicks"], 0);
    EXPECT_EQ(status["completedOnce"], result == 1);
    EXPECT_EQ(status["lostLastBossFight"], result != 1);
    EXPECT_EQ(account()["questsCompleted"], result == 1 ? 2 : 1);
}

TEST_F(CampaignE2eTest, ACompleteSetPaysItsRewardOnce) {
    auto& sets = game::SetsManager::getInstance();
    sets.handleRewardsAutomatically(false);
    count(sets, "setsReceived");
    count(sets, "cardSetRewardReceied");
    client().requestSets();
    ASSERT_TRUE(pumpUntil([this] { return events_["setsReceived"] == 1; }));
    // The starter collection completes the recruits of the Elfen.
    const long long gems = account()["gems"];
    sets.getRewardForSetId("recruits_Elfen");
    sets.getRewardForSetId("recruits_Elfen");
    ASSERT_TRUE(pumpUntil([this] { return events_["cardSetRewardReceied"] == 2; }));

    EXPECT_EQ(account()["gems"], gems + 10);
    EXPECT_TRUE(last_.count("cardSetRewardReceied"));
    for (const auto& set : sets.getSets()) {
        if (set["id"] == "recruits_Elfen") {
            EXPECT_EQ(set["reward"]["taken"], true);
        }
    }
}

TEST_F(CampaignE2eTest, ABoosterDrawPaidWithATokenGrantsTheDrawnCard) {
    auto& boosters = game::BoosterManager2::getInstance();
    count(boosters, "boosters3Received");
    count(boosters, "booster3DrawCardReceived");
    boosters.requestBoosters();
    ASSERT_TRUE(pumpUntil([this] { return events_["boosters3Received"] == 1; }));
    const nlohmann::json before = account();
    boosters.openBooster("booster1");
    boosters.drawBoosterCard("booster1", {{"position", 2}, {"paymentType", "token"}, {"paymentAmount", 0}});
    ASSERT_TRUE(pumpUntil([this] { return events_["booster3DrawCardReceived"] == 1; }));

    const Value offer = boosters.getBoosterFromId("booster1");
    EXPECT_EQ(offer["token"]["amount"], 0);
    EXPECT_EQ(offer["openCards"].at(0)["position"], 2);
    const nlohmann::json after = account();
    EXPECT_EQ(after["gems"], before["gems"]);
    EXPECT_EQ(after["cards"].back()["id"], last_["booster3DrawCardReceived"]["card"]["id"]);
}

}  // namespace
