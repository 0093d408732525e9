/*
 * Grants rewards to a test user and plays their animations, then compares balances, cards, sent
 * commands, sounds and stage children with what each reward should leave behind. Money and gems
 * may fly to the HUD first, so the tests advance the clock by the flight time before they read the
 * final balance. The playback tests build on the same user and add the audio engine, whose record
 * of started effects shows the order of play.
 */
#include "util/rewardutil.h"

#include <gtest/gtest.h>

#include "game/cardmanager_fixture.h"
#include "game/hudmanager.h"
#include "platform/display/stage.h"
#include "ui/components/comp_flying_money.h"
#include "qvlib/audio/audioengine.h"
#include "support/audio.h"
#include "support/hud.h"

namespace {

using namespace util::rewardutil;
using platform::runtime::Runtime;

class RewardUtilTest : public card_tests::CardTest {
protected:
    void SetUp() override {
        CardTest::SetUp();
        support::installHudBars();
        // The user knows the elf but not the orc, and starts with balances above zero, so the
        // tests compare differences rather than totals.
        receive({{{"_type", "user"}, {"id", "42"}, {"coins", 1000}, {"gems", 50}, {"knownCards", Value::array({"elf"})}}});
    }
    static double coins() { return user().getCoins().get<double>(); }
    std::size_t sentCount(const std::string& path) {
        std::size_t count = 0;
        for (const auto& command : sent()) count += command.path == path;
        return count;
    }
};

TEST_F(RewardUtilTest, GrantsEachTypeLocally) {
    struct Case {
        const char* name;
        Value reward;
        bool hud;
        double piecesHeld;
        double coins, gems, mana, stamina, piecesLeft;
        int newCards;
    };
    // Asked from the card manager, so the expected coins of the autosell row follow the card data
    // instead of a fixed number.
    const double sellPrice = static_cast<double>(cards().getSellPrice({{"card_template_id", "orc"}, {"level", 1}, {"xp", 0}}));
    // The numbers after the HUD flag are the pieces held before, then the gains in coins, gems,
    // mana and stamina potions, the pieces left and the new cards. A piece reward adds one piece
    // even with amount 3: 1 held becomes 2, not 4. With 4 held, the next piece uses them all up
    // and gives a card, with no coins taken.
    const std::vector<Case> cases = {
        {"money lands at the HUD", {{"type", "Money"}, {"amount", 100}}, true, 0, 100, 0, 0, 0, 0, 0},
        {"money without HUD at once", {{"type", "Money"}, {"amount", 100}}, false, 0, 100, 0, 0, 0, 0, 0},
        {"gems", {{"type", "Gems"}, {"amount", 7}}, true, 0, 0, 7, 0, 0, 0, 0},
        {"mana potions", {{"type", "ManaPotion"}, {"amount", 2}}, false, 0, 0, 0, 2, 0, 0, 0},
        {"stamina potion without amount", {{"type", "StaminaPotion"}}, false, 0, 0, 0, 0, 1, 0, 0},
        {"one piece whatever the amount", {{"type", "Cardpiece"}, {"card", "orc"}, {"amount", 3}}, false, 1, 0, 0, 0, 0, 2, 0},
        {"last piece assembles free", {{"type", "Cardpiece"}, {"card", "orc"}}, false, 4, 0, 0, 0, 0, 0, 1},
        {"card", {{"type", "Card"}, {"card", "orc"}}, false, 0, 0, 0, 0, 0, 0, 1},
        {"card sold at once", {{"type", "Card"}, {"card", "orc"}, {"autosell", true}}, false, 0, sellPrice, 0, 0, 0, 0, 0},
        {"card pool slot", {{"type", "CardpoolSlot"}, {"amount", 1}}, false, 0, 0, 0, 0, 0, 0, 0},
        {"unknown type", {{"type", "Dragon"}, {"amount", 1}}, false, 0, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.hud) game::HudManager::getInstance().resetHud();
        // Set outright, because the rows share one user and an earlier one may have left pieces.
        // That is also why piecesLeft is a total while the other results are differences.
        user().setCardPieceCount("orc", c.piecesHeld);
        const double coinsBefore = coins(), gemsBefore = user().getGems();
        const double manaBefore = user().getItemCount("mana_potion");
        const double staminaBefore = user().getItemCount("stamina_potion");
        const std::size_t owned = cards().getAllUserCardsCount();
        // A copy, because the grant writes into its argument and the table is const.
        Value reward = c.reward;
        addRewardToUser(reward);
        if (c.hud) {
            // One sum serves both the money and the gems row: neither balance may grow while the
            // flight is still under way.
            EXPECT_EQ(coins() + user().getGems(), coinsBefore + gemsBefore) << "before landing";
        }
        Runtime::getInstance().advance(ui::components::CompFlyingMoney::flightMs);
        EXPECT_EQ(coins() - coinsBefore, c.coins);
        EXPECT_EQ(user().getGems() - gemsBefore, c.gems);
        EXPECT_EQ(user().getItemCount("mana_potion") - manaBefore, c.mana);
        EXPECT_EQ(user().getItemCount("stamina_potion") - staminaBefore, c.stamina);
        EXPECT_EQ(user().getCardPieceCount("orc"), c.piecesLeft);
        EXPECT_EQ(cards().getAllUserCardsCount() - owned, static_cast<std::size_t>(c.newCards));
        // Holds for the rows without an amount as well, since the grant fills it in.
        EXPECT_TRUE(reward["amount"].is_number());
    }
}

TEST_F(RewardUtilTest, MoneyWhoseFlightIsRemovedIsGrantedOnce) {
    game::HudManager::getInstance().resetHud();
    const double before = coins();
    Value reward = {{"type", "Money"}, {"amount", 100}};
    addRewardToUser(reward);
    // The flight was added last, so back() picks it. Anything put on the root after the grant
    // would be removed in its place.
    platform::display::Stage::getInstance().root().children().back()->removeSelf();
    EXPECT_EQ(coins(), before + 100);
    // Twice the flight time would let a completion that survived the removal credit the money
    // again.
    Runtime::getInstance().advance(ui::components::CompFlyingMoney::flightMs * 2);
    EXPECT_EQ(coins(), before + 100);
}

TEST_F(RewardUtilTest, GrantDetails) {
    Value unnumbered = {{"type", "StaminaPotion"}};
    addRewardToUser(unnumbered);
    // A missing amount counts as one and is written back, so the caller can show it afterwards.
    EXPECT_EQ(unnumbered["amount"], 1);

    Value known = {{"type", "Card"}, {"card", "elf"}, {"cardid", "c9"}};
    addRewardToUser(known);
    // A card the user already knows is still added, under the id the reward carries.
    EXPECT_TRUE(cards().existsCard("c9"));

    const std::size_t asked = sentCount("booster3/");
    Value token = {{"type", "BoosterToken"}, {"img", "token.png"}};
    addRewardToUser(token);
    firstCommand_ = 0;
    // The token is granted by a request to the server, so the sign of it is one more command on
    // this path rather than a balance.
    EXPECT_EQ(sentCount("booster3/"), asked + 1);

    Value absent;
    addRewardToUser(absent);  // only logged
    // No amount is filled in here: a null reward stays null.
    EXPECT_TRUE(absent.is_null());
}

class PlaybackTest : public RewardUtilTest {
protected:
    // Plays the rewards to their end; returns the effects in the order they started, then the
    // music that plays.
    std::vector<std::string> play(const Value& rewards, int* calls) {
        // The engine has to run before the first animation, because the sounds it starts are what
        // this method returns.
        support::startAudioEngine();
        playRewardAnimations(rewards, [calls] { ++*calls; });
        // This makes 10 s in all. Five rewards shown one after another need about 6.5 s, so a
        // longer list in the table may need more steps.
        for (int i = 0; i < 100; ++i) Runtime::getInstance().advance(100);  // each document lasts ~1.3 s
        std::vector<std::string> sounds = support::playedEffects();
        const std::string music = qvlib::audio::AudioEngine::getInstance().currentMusic();
        // The music goes last with a prefix, so one list compares both effects and music.
        if (!music.empty()) sounds.push_back("music " + music);
        return sounds;
    }
};

TEST_F(PlaybackTest, PlaysInDisplayOrderThenCallsBackOnce) {
    struct Case {
        const char* name;
        Value rewards;
        std::vector<std::string> sounds;
    };
    // A list with nothing to show still calls back once. The fanfare shop_buy_big opens the row of
    // several rewards but not the one with a single reward. That row lists the card first and the
    // gems last, yet gems, gold and potion sound in this order, so the order of the input does not
    // decide.
    const std::vector<Case> cases = {
        {"nothing", Value::array(), {}},
        {"no list", Value(), {}},
        {"only a booster token", {{{"type", "BoosterToken"}}}, {}},
        {"one reward without the fanfare", {{{"type", "Money"}, {"amount", 5}}}, {"quest_reward_collect_gold"}},
        {"several by rank",
         {{{"type", "Card"}, {"card", "orc"}},
          {{"type", "CardpoolSlot"}},
          {{"type", "Money"}, {"amount", 5}},
          {{"type", "Dragon"}},
          {{"type", "ManaPotion"}},
          {{"type", "Gems"}, {"amount", 1}}},
         {"shop_buy_big", "quest_reward_collect_gems", "quest_reward_collect_gold", "quest_reward_collect_potion",
          "quest_reward_collect_token", "music music_buybooster"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& stage = platform::display::Stage::getInstance().root();
        const std::size_t shown = stage.numChildren();
        int calls = 0;
        EXPECT_EQ(play(c.rewards, &calls), c.sounds);
        EXPECT_EQ(calls, 1);
        // The count taken before the playback must be reached again, otherwise an animation has
        // stayed on the stage.
        EXPECT_EQ(stage.numChildren(), shown) << "players removed";
    }
}

TEST_F(PlaybackTest, CardRewardsGetACardFace) {
    struct Case {
        const char* type;
        const char* card;
        bool piece, isNew;
    };
    for (const Case& c : std::vector<Case>{{"Card", "orc", false, true}, {"Cardpiece", "elf", true, false}}) {
        SCOPED_TRACE(c.type);
        const auto animation = loadRewardAnimation({{"type", c.type}, {"card", c.card}, {"isNewCard", c.isNew}});
        // An assert, because the lines below read through both the animation and its card.
        ASSERT_TRUE(animation && animation->card);
        const auto& card = *animation->card;
        EXPECT_EQ(card.getDecoration("cardPiece") != nullptr, c.piece);
        EXPECT_EQ(card.getDecoration("largeDecoration") != nullptr, c.isNew);
        EXPECT_TRUE(card.getDecoration("stats") && card.getDecoration("showArrows"));
        EXPECT_FALSE(animation->card->getViewObject()->isVisible);
        EXPECT_EQ((*animation->card->getCardData())["card_template_id"], c.card);
        // Nothing plays this animation to its end, so the test takes the player off the stage
        // itself.
        animation->player->getViewObject()->removeSelf();
    }
    // Two different absences: a slot has an animation without a card face, a booster token has no
    // animation at all.
    EXPECT_FALSE(loadRewardAnimation({{"type", "CardpoolSlot"}})->card);
    EXPECT_FALSE(loadRewardAnimation({{"type", "BoosterToken"}}));
}

TEST_F(PlaybackTest, KillEnemyBurstCallsBack) {
    int calls = 0;
    playKillEnemyAnimation({{"x", 10}, {"y", -5}}, [&calls] { ++calls; });
    Runtime::getInstance().advance(850);  // the burst lasts 750 ms at speed 1.2
    // Together with the next check this places the callback after 850 ms and no later than 950 ms.
    EXPECT_EQ(calls, 0);
    Runtime::getInstance().advance(100);
    EXPECT_EQ(calls, 1);
}

}  // namespace
