/*
 * Tests the functions that name, draw and picture quest rewards. A draw takes the reward list, the
 * counts of earlier draws, a dice value and a gold modifier, and returns a copy of one reward or
 * null. The id links the calls: counts are stored under it, so it must stay the same for the same
 * reward.
 */
#include <gtest/gtest.h>

#include "game/rewardhelper.h"
#include "support/fixture.h"

namespace {

using game::rewardhelper::chooseReward;
using game::rewardhelper::getRewardId;

class RewardHelperTest : public support::GameTest {};

// The id is the type plus the card or the amount, with baseAmount taking precedence over amount.
// Types outside the known set, and null, give an empty id.
TEST_F(RewardHelperTest, RewardIds) {
    const std::vector<std::pair<Value, std::string>> cases = {
        {{{"type", "Money"}, {"amount", 100}}, "Money.100"},
        {{{"type", "Money"}, {"amount", 125}, {"baseAmount", 100}}, "Money.100"},
        {{{"type", "Money"}, {"amount", 2.5}}, "Money.2.5"},
        {{{"type", "Gems"}, {"amount", 5}}, "Gems.5"},
        {{{"type", "StaminaPotion"}, {"amount", 1}}, "StaminaPotion.1"},
        {{{"type", "ManaPotion"}, {"amount", 2}}, "ManaPotion.2"},
        {{{"type", "Card"}, {"card", "orc"}}, "Card.orc"},
        {{{"type", "Cardpiece"}, {"card", "elf"}}, "Cardpiece.elf"},
        {{{"type", "CardpoolSlot"}, {"amount", 1}}, ""},
        {{{"type", "BoosterToken"}}, ""},
        {Value(), ""},
    };
    for (const auto& [reward, id] : cases) EXPECT_EQ(getRewardId(reward), id) << reward.dump();
}

// Weights 3 and 1 give running shares of 0.75 and 1. The list is shared by several tests, so none
// may change it.
const Value questRewards = {{{"type", "Money"}, {"amount", 100}, {"chance", 3}, {"maxDraw", 2}},
                            {{"type", "Card"}, {"card", "X"}, {"chance", 1}, {"maxDraw", 1}}};

// A share includes its upper end, so 0.75 still draws money. A reward that has reached maxDraw
// leaves the list before the shares are computed: with money drawn twice the card holds the whole
// range, and even 0 draws it.
TEST_F(RewardHelperTest, WeightedDrawTakesTheFirstRunningShareThatReachesTheDice) {
    struct Case {
        Value counts;
        double dice;
        std::string drawn;  // the id, "" for nothing
    };
    const std::vector<Case> cases = {
        {Value::object(), 0, "Money.100"},
        {Value::object(), 0.75, "Money.100"},
        {Value::object(), 0.76, "Card.X"},
        {Value::object(), 1, "Card.X"},
        {Value::object(), 1.01, ""},
        {{{"Money.100", 2}}, 0, "Card.X"},
        {{{"Money.100", 2}}, 0.5, "Card.X"},
        {{{"Money.100", 2}, {"Card.X", 1}}, 0.5, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(getRewardId(chooseReward(questRewards, c.counts, c.dice, 1)), c.drawn)
            << c.counts.dump() << " dice " << c.dice;
    }
}

TEST_F(RewardHelperTest, GoldModifierRaisesTheDrawnMoneyButNotItsId) {
    for (const auto& [modifier, amount] : std::vector<std::pair<double, double>>{{1, 100}, {1.25, 125}, {1.5, 150}}) {
        const Value drawn = chooseReward(questRewards, Value::object(), 0.1, modifier);
        EXPECT_EQ(drawn["amount"], amount);
        EXPECT_EQ(drawn["baseAmount"], 100);
        EXPECT_EQ(getRewardId(drawn), "Money.100");
    }
    // The list itself is left as it was.
    EXPECT_FALSE(questRewards[0].contains("baseAmount"));
    EXPECT_EQ(chooseReward(questRewards, Value::object(), 0.1), chooseReward(questRewards, Value::object(), 0.1, 1));
}

// With a total weight of zero nothing is drawn, even at dice 0. A missing maxDraw means no draws
// at all, not unlimited ones.
TEST_F(RewardHelperTest, NothingIsDrawnWithoutWeightOrDrawLimit) {
    const Value noWeight = {{{"type", "Gems"}, {"amount", 1}, {"chance", 0}, {"maxDraw", 1}}};
    const Value noLimit = {{{"type", "Gems"}, {"amount", 1}, {"chance", 1}}};
    EXPECT_TRUE(chooseReward(noWeight, Value::object(), 0, 1).is_null());
    EXPECT_TRUE(chooseReward(noLimit, Value::object(), 0, 1).is_null());
    EXPECT_TRUE(chooseReward(Value(), Value::object(), 0, 1).is_null());
}

// Gems have a fixed picture, a booster token brings its own in img, and a reward with no picture
// to find gives an empty string.
TEST_F(RewardHelperTest, Thumbnails) {
    EXPECT_EQ(game::rewardhelper::getImageFromReward({{"type", "Gems"}}), "assets/gfx/hud/rewardcards/card_gem01_thumb.png");
    EXPECT_EQ(game::rewardhelper::getImageFromReward({{"type", "BoosterToken"}, {"img", "token.png"}}), "token.png");
    EXPECT_EQ(game::rewardhelper::getImageFromReward({{"type", "Card"}}), "");
}

}  // namespace
