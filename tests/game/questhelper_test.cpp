/*
 * Tests the quest helper, which turns a quest definition and its running status into enemy groups,
 * rewards, costs and cards. Helpers are built with a scripted source of random numbers, so
 * weighted draws have fixed results. A helper is cheap and short-lived, but the status behind it
 * belongs to the quest id and outlives it within a test. Tests that need other quest data change
 * the fixture's model and load it before they create the helper.
 */
#include <gtest/gtest.h>

#include <deque>

#include "game/quest_fixture.h"
#include "game/cardmanager.h"
#include "game/usermanager.h"

namespace quest_tests {
namespace {

using game::QuestHelper;

class QuestHelperTest : public QuestTest {
protected:
    // A helper whose random numbers come from `numbers`, in turn.
    std::unique_ptr<QuestHelper> helper(const std::string& id, std::deque<double> numbers = {}) {
        // The queue belongs to the fixture, not to the helper. A second call replaces the numbers
        // for helpers made earlier too, and a helper must not outlive the fixture its callback
        // points to.
        randoms_ = std::move(numbers);
        return std::make_unique<QuestHelper>(quests().getQuestDefinition(id), [this] {
            // With the queue used up the number is 0, which falls in the first share of a weighted
            // list, so tests only script the draws they care about.
            const double next = randoms_.empty() ? 0 : randoms_.front();
            if (!randoms_.empty()) randoms_.pop_front();
            return next;
        });
    }
    void setLevel(int level) { receive({{{"_type", "user"}, {"id", "42"}, {"level", level}}}); }

    std::deque<double> randoms_;
};

// Each wave is cut on its own, so a group never spans two waves. For q1, 5 enemies with at most 3
// on screen give 3 + 2, twice: ends at 3, 5, 8 and 10, with a wave ending at 5 and 10.
TEST_F(QuestHelperTest, WavesSplitIntoGroupsUnderTheScreenLimit) {
    // The groups as the kills walk through them: each group's end and whether it ends a wave.
    const auto groupsOf = [](const QuestHelper& quest) {
        std::vector<std::pair<double, bool>> groups;
        // Feeding each group's end back in as the number defeated moves to the next group. The
        // walk stops when all enemies are defeated and no group is returned.
        for (double defeated = 0;;) {
            const auto group = quest.getGroupAt(defeated);
            if (!group) break;
            groups.emplace_back(group->end, group->endOfWave);
            defeated = group->end;
        }
        return groups;
    };
    const auto quest = helper("q1");
    EXPECT_EQ(groupsOf(*quest), (std::vector<std::pair<double, bool>>{{3, false}, {5, true}, {8, false}, {10, true}}));
    // A count in the middle of a group finds the group it lies in: 6 defeated is within 5 to 8.
    EXPECT_EQ(quest->getGroupAt(6)->end, 8);
    EXPECT_EQ(quest->getMaxEnemiesOnScreen(), 3);
    // A wave limit of 0 means no limit, not the model's default of 4.
    EXPECT_EQ(groupsOf(*helper("q2")), (std::vector<std::pair<double, bool>>{{4, true}}));
    EXPECT_TRUE(groupsOf(*helper("q3")).empty());
    EXPECT_TRUE(helper("q3")->getNextEnemies().empty());
    EXPECT_FALSE(helper("q3")->isRewardAvailable(1));
}

// Progress plus taps must land exactly on the end of a wave, here 5 or 10. From 3, two taps give 5
// and a reward, while from 9, two taps give 11 and none. The end of a group inside a wave, such as
// 3, does not count.
TEST_F(QuestHelperTest, RewardIsAvailableExactlyWhenATapEndsAWaveRepetition) {
    struct Case {
        double progress;
        double count;
        bool available;
    };
    for (const Case& c : {Case{0, 3, false}, Case{0, 5, true}, Case{3, 2, true}, Case{3, 1, false},
                          Case{5, 5, true}, Case{8, 2, true}, Case{6, 4, true}, Case{9, 2, false}}) {
        auto quest = helper("q1");
        // The status of q1 is shared by all helpers of this loop. Marking the boss fight as lost
        // sets the progress back to 0, otherwise the clicks of the cases would add up.
        quest->getStatus().markBossFight(false);
        quest->getStatus().incClicks(c.progress);
        EXPECT_EQ(quest->isRewardAvailable(c.count), c.available) << c.progress << "+" << c.count;
    }
    auto quest = helper("q1");
    quest->getStatus().markBossFight(false);
    quest->getStatus().incClicks(3);
    // The quest ends at 10 clicks: 3 + 2 only finishes the first wave, 3 + 7 finishes the last.
    EXPECT_FALSE(quest->isClickQuestEnd(2));
    EXPECT_TRUE(quest->isClickQuestEnd(7));
}

// The weights 3 and 1 give running shares of 3/4 and 4/4. A number equal to a share still belongs
// to it, so 0.75 draws the goblin and 0.76 the troll.
TEST_F(QuestHelperTest, NextEnemiesFillTheCurrentGroupByWeight) {
    // Shares: goblin 0.75, troll 1.
    auto quest = helper("q1", {0.75, 0.76, 0.0});
    EXPECT_EQ(quest->getNextEnemies(), (std::vector<std::string>{"goblin.png", "troll.png", "goblin.png"}));
    quest->getStatus().incClicks(4);
    // With 4 defeated the current group ends at 5, so a single enemy is left to fill it.
    EXPECT_EQ(quest->getNextEnemies().size(), 1u);
    // The boss waits; the next run would start with the first group again.
    quest->getStatus().incClicks(6);
    EXPECT_EQ(quest->getStatus().getState(), "boss");
    EXPECT_EQ(quest->getNextEnemies().size(), 3u);
    EXPECT_EQ(quest->resolveEnemySound("troll.png"), "roar");
    EXPECT_FALSE(quest->resolveEnemySound("dragon.png").has_value());
}

// The model's levelBeforeStamina of 2 is the last free level, so the quest's cost of 2 first
// applies at level 3. The helper and the manager must give the same answer.
TEST_F(QuestHelperTest, StaminaCostsStartAboveTheFreeLevel) {
    for (const auto& [level, cost] : std::vector<std::pair<int, double>>{{1, 0}, {2, 0}, {3, 2}}) {
        setLevel(level);
        EXPECT_EQ(helper("q1")->getStaminaCosts(), cost) << "level " << level;
        EXPECT_EQ(quests().getStaminaCosts("q1"), cost) << "level " << level;
    }
}

TEST_F(QuestHelperTest, CoinsOfATap) {
    struct Case {
        double rating;
        double modifier;
        double coins;
    };
    // money {min 10, max 21}
    for (const Case& c : {Case{0, 1, 10}, Case{0.5, 1, 16}, Case{1, 1, 21}, Case{0.5, 1.5, 24}, Case{0, 1.25, 13}}) {
        EXPECT_EQ(helper("q1")->getCoinsFromTapRating(c.rating, c.modifier), c.coins) << c.rating << " x" << c.modifier;
    }
    // A modifier left out counts as 1.
    EXPECT_EQ(helper("q1")->getCoinsFromTapRating(1), 21);
}

TEST_F(QuestHelperTest, ClickReportCountsTheRewardAndSendsTheTap) {
    auto quest = helper("q1");
    const Value reward = {{"type", "Money"}, {"amount", 150}, {"baseAmount", 100}};
    // The arguments are clicks, stamina, xp, coins and the drawn reward, in the order in which the
    // report below lists them.
    const server::Sequence sequence = quest->sendClickToServer(5, 0, 25, 16, reward);
    EXPECT_TRUE(sequence.has_value());
    // The command is newer than the last sync, so a status from that sync cannot contain this tap
    // yet.
    EXPECT_EQ(backend().wasBeforeLastSync(sequence), false);
    EXPECT_EQ(quest->getProgress(), 5);
    // Counted under the base amount of 100 and not the raised 150, so a gold promotion does not
    // open a second count for the same reward.
    EXPECT_EQ(quest->getStatus().getCurrentRewardCounts(), (Value{{"Money.100", 1}}));

    const auto commands = sent();
    ASSERT_FALSE(commands.empty());
    EXPECT_EQ(commands.back().path, "quest2/q1/click");
    // The body carries the quest data as a string of JSON, hence the second parse.
    const Value data = Value::parse(commands.back().body["questdata"].get<std::string>());
    EXPECT_EQ(data, (Value{{"clicks", 5}, {"stamina", 0}, {"xp", 25}, {"clickmoney", 16}, {"reward", reward}}));
    // The comparison above treats 5 and 5.0 as equal, so the integer type has to be checked
    // separately.
    for (const char* count : {"clicks", "stamina", "xp", "clickmoney"}) EXPECT_TRUE(data[count].is_number_integer()) << count;
}

// q2 has a single wave of 4 and no boss, so these taps finish the run on the spot. Progress
// returns to 0 while the completed mark stays, and the first group of 4 is offered again.
TEST_F(QuestHelperTest, ANewVisitAfterACompletedRunStartsAfresh) {
    auto quest = helper("q2");
    quest->sendClickToServer(4, 0, 0, 0, Value());
    EXPECT_EQ(quest->getProgress(), 0);
    EXPECT_TRUE(quest->getStatus().isCompleted());
    EXPECT_EQ(quest->getNextEnemies().size(), 4u);
}

// The result has a place for each of the five slots, filled or not. Slot 2 is missing from the
// deck and slot 3 has an empty list; both give null. In slot 1 the equal weights make shares of
// 0.5 and 1, so 0.9 draws "b".
TEST_F(QuestHelperTest, BossCardsDrawOnePerSlot) {
    Value model = questModel();
    model["version"] = 2;
    model["quests"][0]["deck"] = {{"card1", {{{"card_template_id", "a"}, {"chance", 1}}, {{"card_template_id", "b"}, {"chance", 1}}}},
                                  {"card3", Value::array()}};
    loadModel(model);
    const auto cards = helper("q1", {0.9})->getBossCards();
    ASSERT_EQ(cards.size(), 5u);
    EXPECT_EQ(cards[0]["card_template_id"], "b");
    EXPECT_TRUE(cards[1].is_null());
    EXPECT_TRUE(cards[2].is_null());
    // The quest has no long name or outro text: the name falls back to the id, the text to an
    // empty string.
    EXPECT_EQ(helper("q1")->getLongName(), "q1");
    EXPECT_EQ(helper("q1")->getOutroText(true), "");
}

TEST_F(QuestHelperTest, AnAbsentOrZeroLimitMeansNoLimitWithinTheFourSpawnPlaces) {
    struct Case {
        Value ownLimit, defaultLimit;
        std::vector<double> groupEnds;
    };
    // One wave of 6 enemies.
    const Case cases[] = {
        {0, 2, {4, 6}},            // 0: no limit, not the default
        {Value(), 2, {2, 4, 6}},   // absent: the default
        {Value(), 0, {4, 6}},      // a default of 0: no limit
        {Value(), Value(), {4, 6}},
        {3, Value(), {3, 6}},
        {9, 2, {4, 6}},            // at most four at once
    };
    // Counted up per case, so each changed model is loaded under a version of its own.
    int version = 2;
    for (const Case& c : cases) {
        Value model = questModel();
        model["version"] = version++;
        Value wave = {{"waveCount", 1}, {"enemiesPerWave", 6}};
        // Leaving the key out is not the same as writing 0: only a missing key lets the default
        // through.
        if (!c.ownLimit.is_null()) wave["enemiesOnScreen"] = c.ownLimit;
        model["quests"][1]["waves"] = Value::array({wave});
        if (c.defaultLimit.is_null()) model.erase("questConfig");
        else model["questConfig"] = {{"enemiesOnScreen", c.defaultLimit}};
        loadModel(model);
        std::vector<double> ends;
        const auto quest = helper("q2");
        for (auto group = quest->getGroupAt(0); group; group = quest->getGroupAt(group->end)) ends.push_back(group->end);
        EXPECT_EQ(ends, c.groupEnds) << c.ownLimit << " / " << c.defaultLimit;
    }
}

// Adds the card manager, a card template and a quest q4 with six kinds of reward, so that rewards
// can be turned into cards. The hooks are installed before the model with the template is loaded,
// the same order as for the quest manager in the base fixture.
class RewardCardTest : public QuestHelperTest {
protected:
    void SetUp() override {
        QuestHelperTest::SetUp();
        game::CardManager::installHooks();
        Value model = questModel();
        model["version"] = 2;
        model["card_templates"] = {{{"id", "orc"}, {"image", "cards/orc.png"}}};
        model["quests"].push_back(
            {{"id", "q4"},
             {"cid", "Quest 1-4"},
             {"rewards",
              {{{"type", "Card"}, {"card", "orc"}}, {{"type", "Money"}, {"amount", 100}}, {{"type", "Gems"}, {"amount", 2}},
               {{"type", "ManaPotion"}, {"amount", 1}}, {{"type", "StaminaPotion"}, {"amount", 1}},
               {{"type", "Cardpiece"}, {"card", "orc"}}}}});
        loadModel(model);
    }
    static game::CardManager& cards() { return game::CardManager::getInstance(); }
    static constexpr const char* pictures = "assets/gfx/hud/rewardcards/";
};

// Cards follow the order of the rewards. A real card takes its picture from the template, the
// other kinds from a fixed file per type, whatever the amount.
TEST_F(RewardCardTest, TheQuestListsOneCardPerShownReward) {
    const auto shown = helper("q4")->getRewardCards();
    ASSERT_EQ(shown.size(), 5u);  // a card piece shows none
    EXPECT_EQ((*shown[0])["card_template_id"], "orc");
    EXPECT_EQ((*shown[0])["image"], "cards/orc.png");
    const char* images[] = {"card_money01.png", "card_gem01.png", "card_potionblue01.png", "card_potionred01.png"};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ((*shown[i + 1])["image"], std::string(pictures) + images[i]);
        EXPECT_EQ((*shown[i + 1])["isRewardCard"], true);
    }
    // Listing possible rewards is only a preview and must not put anything into the player's
    // collection.
    EXPECT_EQ(cards().getAllUserCardsCount(), 0u);
}

// Coins, gems and potions become display cards marked isNoCard and take no place in the pool,
// which is why the count at the end is 1. The function may write to the reward passed in, so each
// reward here is a variable.
TEST_F(RewardCardTest, ADrawnCardJoinsTheCollectionUntilThePoolIsFull) {
    const auto quest = helper("q4");
    const std::pair<const char*, const char*> kinds[] = {
        {"Money", "isCoins"}, {"Gems", "isGems"}, {"ManaPotion", "isManaPotion"}, {"StaminaPotion", "isStaminaPotion"}};
    for (const auto& [type, mark] : kinds) {
        Value reward = {{"type", type}, {"amount", 150}};
        const auto card = quest->createRewardCard(reward);
        ASSERT_TRUE(card) << type;
        EXPECT_EQ((*card)[mark], true) << type;
        EXPECT_EQ((*card)["amount"], 150) << type;
        EXPECT_EQ((*card)["isNoCard"], true) << type;
    }

    receive({{{"_type", "user"}, {"id", "42"}, {"cardpoolSize", 1}}});
    // The cardid becomes the key under which the new card is found in the collection.
    Value drawn = {{"type", "Card"}, {"card", "orc"}, {"amount", 1}, {"cardid", "c-77"}};
    const auto kept = quest->createRewardCard(drawn);
    ASSERT_TRUE(kept);
    EXPECT_EQ(cards().getCard("c-77"), kept);
    EXPECT_EQ((*kept)["isNoCard"], false);
    EXPECT_FALSE(drawn.contains("autosell"));

    // The pool of one is full now: the template shows the card, which is sold.
    Value second = {{"type", "Card"}, {"card", "orc"}, {"amount", 1}};
    const auto sold = quest->createRewardCard(second);
    ASSERT_TRUE(sold);
    EXPECT_EQ((*sold)["id"], "orc");
    EXPECT_EQ((*sold)["autosell"], true);
    // The mark goes on the reward as well as on the card, so whoever holds the reward afterwards
    // can see that the card was sold.
    EXPECT_EQ(second["autosell"], true);
    EXPECT_EQ(cards().getAllUserCardsCount(), 1u);
    // The sold card must be a copy of the template. Were the mark set on the template itself, it
    // would stick to every orc shown later.
    EXPECT_FALSE(server::MetadataManager::getInstance().getCardTemplate("orc")->contains("autosell"));

    Value unknown = {{"type", "Card"}, {"card", "dragon"}};
    EXPECT_FALSE(quest->createRewardCard(unknown));
}

}  // namespace
}  // namespace quest_tests
