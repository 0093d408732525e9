/*
 * Tests the quest manager's index of quests and regions and the status records it keeps for them.
 * The model supplies the definitions, while status messages say what the player has done. Both
 * arrive through the fixture, and the quest functions then combine them. A status object is a
 * handle on a shared record, so changes made through it are seen by the manager and by other
 * handles of the same quest.
 */
#include <gtest/gtest.h>

#include "game/quest_fixture.h"
#include "game/regionhelper.h"
#include "game/usermanager.h"

namespace quest_tests {
namespace {

using game::QuestManager;

// Unknown ids and regions give null instead of failing. The click count comes from the waves, 2 *
// 5 = 10, and a region call without a name uses "map1". The image list starts with the background,
// followed by the enemies.
TEST_F(QuestTest, IndexesQuestsAndRegionsOfTheModel) {
    EXPECT_EQ(quests().getQuestDefinition("q1")->at("cid"), "Quest 1-1");
    EXPECT_EQ(quests().getQuestDefinition("nope"), nullptr);
    EXPECT_EQ(quests().getQuestHelper("nope"), nullptr);
    EXPECT_EQ(quests().getMaxClicksForQuest("q1"), 10);
    EXPECT_EQ(quests().getRegionData()->at("id"), "r1");
    EXPECT_EQ(quests().getRegionData("map9"), nullptr);
    EXPECT_EQ(quests().getQuestIdByCid("Quest 1-2"), "q2");
    EXPECT_EQ(quests().getImageListForQuest("q1"), (std::vector<std::string>{"bg1.png", "goblin.png", "troll.png"}));
}

TEST_F(QuestTest, StatusMessageMergesInPlaceAndDropsMissingQuests) {
    listen(quests(), {"questStatusUpdated"});
    // Both handles are taken before the message, to show what happens to objects that callers
    // already hold.
    game::QuestStatus q1 = quests().getQuestStatus("q1");
    game::QuestStatus q2 = quests().getQuestStatus("q2");
    q1.addReward({{"type", "Gems"}, {"amount", 5}});
    q1.incClicks(3);

    receiveStatus({{"quests", {{"q1", {{"clicks", 7}, {"overallRewards", {{"Money.100", 4}}}}}}},
                   {"banners", {{{"text", "first"}}, {{"text", "second"}}}}});

    EXPECT_EQ(heardCount("questStatusUpdated"), 1u);
    // The existing status object sees the merge: clicks overwritten, nested counts merged, the
    // current run's counts dropped.
    EXPECT_EQ(q1.getProgress(), 7);
    EXPECT_EQ(q1.getOverallRewardCount({{"type", "Gems"}, {"amount", 5}}), 1);
    EXPECT_EQ(q1.getOverallRewardCount({{"type", "Money"}, {"amount", 100}}), 4);
    EXPECT_EQ(q1.getCurrentRewardCounts(), Value::object());
    EXPECT_EQ(quests().getBanner(), (Value{{"text", "first"}}));
    // q2 was left out: the old object keeps its record, a new one starts empty.
    q2.incClicks(1);
    EXPECT_EQ(q2.getProgress(), 1);
    EXPECT_EQ(quests().getQuestStatus("q2").getProgress(), 0);

    // An empty banner list clears the banner; the old one is not kept.
    receiveStatus({{"quests", Value::object()}, {"banners", Value::array()}});
    EXPECT_TRUE(quests().getBanner().is_null());
}

// A quest opens once the one before it in the region is completed, and the first is open from the
// start. The last active quest is the furthest one playable, so it moves from q1 to q3 when q1 and
// q2 are done.
TEST_F(QuestTest, PlayabilityFollowsTheRegionOrder) {
    EXPECT_TRUE(quests().isQuestPlayable("q1", std::nullopt));
    EXPECT_FALSE(quests().isQuestPlayable("q2", std::nullopt));
    EXPECT_EQ(quests().getLastActiveQuest(std::nullopt), "q1");

    receiveStatus({{"quests", {{"q1", {{"completedOnce", true}}}, {"q2", {{"completedOnce", true}}}}}});
    EXPECT_TRUE(quests().isQuestPlayable("q2", std::nullopt));
    EXPECT_TRUE(quests().isQuestPlayable("q3", "map1"));
    // A quest outside the region follows the region's last quest.
    EXPECT_FALSE(quests().isQuestPlayable("elsewhere", "map1"));
    EXPECT_EQ(quests().getLastActiveQuest("map1"), "q3");
    EXPECT_EQ(quests().getCompletedQuestsCid(), (std::vector<std::string>{"Quest 1-1", "Quest 1-2"}));
    EXPECT_FALSE(quests().isQuestPlayable("q1", "map9"));
    EXPECT_FALSE(quests().getLastActiveQuest("map9").has_value());

    // The earlier quests are repeated because a status message drops the records it leaves out.
    // With all of them completed there is no further quest, so the answer stays at the last one.
    receiveStatus({{"quests", {{"q1", {{"completedOnce", true}}}, {"q2", {{"completedOnce", true}}},
                               {"q3", {{"completedOnce", true}}}}}});
    EXPECT_EQ(quests().getLastActiveQuest("map1"), "q3");
}

TEST_F(QuestTest, NextQuestOfTheRegion) {
    EXPECT_EQ(game::regionhelper::getNextQuest("q1"), "q2");
    EXPECT_FALSE(game::regionhelper::getNextQuest("q3").has_value());
    EXPECT_FALSE(game::regionhelper::getNextQuest("nope").has_value());
}

// A quest counts as completed through either flag: q2 has completed, q3 has completedOnce.
// Together with the won fight of q1 that makes 3.
TEST_F(QuestTest, WonBossFightRecountsCompletedQuests) {
    receiveStatus({{"quests", {{"q2", {{"completed", true}}}, {"q3", {{"completedOnce", true}}}}}});
    // The value 2 does not mark the fight as lost; only the explicit call below does.
    quests().setLastBossFight("q1", 2);
    EXPECT_FALSE(quests().getQuestStatus("q1").wasLastBossFightLost());
    quests().getQuestStatus("q1").markBossFight(false);
    EXPECT_EQ(quests().getLostLastBossFightQuestsCid(), (std::vector<std::string>{"Quest 1-1"}));

    // The win is recorded first, so that q1 is already completed when the total is taken.
    quests().getQuestStatus("q1").markBossFight(true);
    quests().setLastBossFight("q1", 1);
    EXPECT_EQ(game::UserManager::getInstance().getCompletedQuests(), 3);
}

// q1 needs 10 clicks and has a boss, so the tenth click only changes the state to "boss" and the
// run ends with the won fight. The win clears the progress and the counts of the run but keeps the
// overall counts. q2 has no boss, so its fourth click completes it and sets the progress back to 0
// at once.
TEST_F(QuestTest, ClicksTurnABossQuestToBossAndCompleteOthers) {
    game::QuestStatus boss = quests().getQuestStatus("q1");
    boss.addReward({{"type", "Money"}, {"amount", 100}});
    boss.incClicks(9);
    EXPECT_EQ(boss.getState(), "click");
    boss.incClicks(1);
    EXPECT_EQ(boss.getState(), "boss");
    boss.markBossFight(true);
    EXPECT_EQ(boss.getProgress(), 0);
    EXPECT_TRUE(boss.isCompleted());
    EXPECT_EQ(boss.getCurrentRewardCounts(), Value::object());
    EXPECT_EQ(boss.getOverallRewardCount({{"type", "Money"}, {"amount", 100}}), 1);

    game::QuestStatus plain = quests().getQuestStatus("q2");
    plain.incClicks(4);
    EXPECT_EQ(plain.getState(), "click");
    EXPECT_EQ(plain.getProgress(), 0);
    EXPECT_TRUE(plain.isCompleted());
}

// Loading adds to the index instead of rebuilding it, so a definition can still be looked up after
// a later model has dropped the quest.
TEST_F(QuestTest, ANewModelKeepsQuestsItNoLongerHas) {
    Value model = questModel();
    model["version"] = 2;
    model["quests"] = Value::array({{{"id", "q9"}, {"cid", "Quest 9"}}});
    loadModel(model);
    EXPECT_NE(quests().getQuestDefinition("q9"), nullptr);
    EXPECT_NE(quests().getQuestDefinition("q1"), nullptr);
}

}  // namespace
}  // namespace quest_tests
