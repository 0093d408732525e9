/*
 * Checks how a drawn quest reward is marked before it is shown and credited. Each case sets the
 * player's pool size and pieces, passes the raw reward to markReward and compares the whole result
 * with the reward plus its expected marks. A card that is kept is also created at once under a
 * temporary id, which ties the marks to the card manager's state.
 */
#include "ui/screens/quest/quest_rewards.h"

#include <gtest/gtest.h>

#include "game/cardmanager_fixture.h"

namespace ui::screens::quest {
namespace {

class QuestRewardsTest : public card_tests::CardTest {
protected:
    void SetUp() override {
        CardTest::SetUp();
        // Two owned cards make a pool size of 2 full and leave room in one of 50.
        ownCards({card("c1", "elf"), card("c2", "elf")});
    }
    void player(double cardpoolSize) {
        receive({{{"_type", "user"}, {"id", "42"}, {"cardpoolSize", cardpoolSize}, {"knownCards", Value::array({"elf"})}}});
    }
};

TEST_F(QuestRewardsTest, MarksTellTheRevealAndTheCreditWhatTheRewardIs) {
    struct Case {
        const char* what;
        Value reward;
        double cardpoolSize;
        double piecesHeld;
        Value marks;  // the fields expected on top of the reward
        bool createsCard;
    };
    const std::vector<Case> cases = {
        {"money", {{"type", "Money"}, {"amount", 100}}, 50, 0, {{"isCard", false}}, false},
        {"a new card that is kept", {{"type", "Card"}, {"card", "orc"}}, 50, 0,
         {{"isCard", true}, {"isNewCard", true}, {"autosell", false}}, true},
        {"a known card that is kept", {{"type", "Card"}, {"card_template_id", "elf"}}, 50, 0,
         {{"isCard", true}, {"isNewCard", false}, {"autosell", false}}, true},
        {"a card with the pool full is sold", {{"type", "Card"}, {"card", "orc"}}, 2, 0,
         {{"isCard", true}, {"isNewCard", true}, {"autosell", true}}, false},
        {"the last missing piece", {{"type", "Cardpiece"}, {"card", "orc"}}, 50, 4,
         {{"isCard", true}, {"isNewCard", true}, {"autosell", false}, {"mergable", true}}, false},
        {"a piece short of the card", {{"type", "Cardpiece"}, {"card", "orc"}}, 50, 2,
         {{"isCard", true}, {"isNewCard", true}, {"autosell", false}, {"mergable", false}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        player(c.cardpoolSize);
        user().setCardPieceCount("orc", c.piecesHeld);
        // Read anew for each case, since cards created by earlier cases may still be owned.
        const std::size_t owned = cards().getAllUserCardsCount();
        Value marked = markReward(c.reward);
        EXPECT_EQ(cards().getAllUserCardsCount(), owned + (c.createsCard ? 1 : 0));
        if (c.createsCard) {
            ASSERT_TRUE(marked["tmpId"].is_string());
            EXPECT_TRUE(cards().existsCard(marked["tmpId"]));
            EXPECT_TRUE(isKeptCard(marked));
            // The temporary id is generated, so it is checked on its own and removed before the
            // exact comparison.
            marked.erase("tmpId");
        } else {
            EXPECT_FALSE(marked.contains("tmpId"));
            EXPECT_FALSE(isKeptCard(marked));
        }
        // Comparing whole objects also catches a mark that should not be there.
        Value expected = c.reward;
        expected.update(c.marks);
        EXPECT_EQ(marked, expected);
    }
}

}  // namespace
}  // namespace ui::screens::quest
