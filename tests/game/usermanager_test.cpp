/*
 * Checks how UserManager changes the player's record between the backend's user messages. A test
 * installs a record directly or through a message, calls a method and then reads the getters, the
 * recorded events, the commands sent and the overlays opened. The level rules need loadModel()
 * first, since the level table comes from the model. Regeneration also starts with the model and
 * runs on the Runtime clock, which the tests advance in milliseconds.
 */
#include "game/usermanager.h"

#include <algorithm>

#include "game/gamefeaturemanager.h"
#include "player_backend.h"
#include "qvlib/eventlistener.h"
#include "support/regeneration_cases.h"

namespace {

using game::UserManager;
using player_tests::Runtime;

class UserManagerTest : public player_tests::PlayerStateTest {
protected:
    void SetUp() override {
        PlayerStateTest::SetUp();
        recordOverlays({"ui.screens.overlays.levelup"});
    }

    UserManager& user() { return UserManager::getInstance(); }

    // Installs the fields as the whole record, so a table case does not inherit values from the
    // one before. What a case leaves out is truly absent and read through the getters' defaults.
    void record(Value fields) {
        fields["id"] = "42";
        user().updateUser(std::make_shared<Value>(std::move(fields)));
    }

    // The level-up overlays opened (each queued one replaces the open one).
    std::size_t levelupOverlays() const { return shown.size(); }

    // Keeps the order of sending, so a test can match the first command to its first call.
    std::vector<player_tests::Command> sentTo(const std::string& path) {
        std::vector<player_tests::Command> matching;
        for (auto& command : sent()) {
            if (command.path == path) matching.push_back(command);
        }
        return matching;
    }
};

TEST_F(UserManagerTest, ExperienceRaisesAsManyLevelsAsItsEntriesReach) {
    struct Case {
        int level;
        int xp;
        int gained;
        double expectedLevel;
        double expectedPoints;
    };
    // Each level brings two points. A gain of 99 stays under the entry at 100, and exactly 100
    // reaches it. 300 passes the entries at 100 and 250, so two levels and four points follow;
    // 5000 gives three levels and six points. In the last case 240 + 20 = 260 passes 250.
    const Case cases[] = {
        {1, 0, 99, 1, 0},
        {1, 0, 100, 2, 2},
        {1, 0, 300, 3, 4},
        {1, 0, 5000, 4, 6},  // the table's highest level is the end
        {3, 0, 260, 3, 0},   // a stored level above an entry's step skips it
        {2, 240, 20, 3, 2},
    };
    loadModel();
    // A copy, not a reference: a write to the shared model during the loop would otherwise change
    // both sides of the final comparison.
    const Value modelBefore = *server::MetadataManager::getInstance().getMetadata();
    for (const auto& c : cases) {
        shown.clear();
        record({{"level", c.level}, {"xp", c.xp}, {"stamina", 3}, {"maxStamina", 20}, {"mana", 1}, {"maxMana", 12}});
        user().addXp(c.gained);
        EXPECT_EQ(user().getLevel(), c.expectedLevel) << c.level << " +" << c.gained;
        EXPECT_EQ(user().getAttributePoints(), c.expectedPoints) << c.level << " +" << c.gained;
        // A jump over several levels still opens one overlay, not one for each level.
        EXPECT_EQ(levelupOverlays(), c.expectedPoints > 0 ? 1u : 0u) << c.level << " +" << c.gained;
        const bool gained = c.expectedLevel > c.level;
        // Gaining a level fills stamina and mana to their maximum, here 3 to 20 and 1 to 12;
        // without a new level both stay as they were.
        EXPECT_EQ(user().getStamina(), gained ? 20 : 3);
        EXPECT_EQ(user().getMana(), gained ? 12 : 1);
    }
    EXPECT_EQ(*server::MetadataManager::getInstance().getMetadata(), modelBefore);  // read, never written
}

TEST_F(UserManagerTest, AtTheMaximumLevelExperienceChangesNothing) {
    loadModel();
    // Level 4 is the highest in the table, so the 100 points below are dropped: the value stays
    // 950 and no event goes out.
    record({{"level", 4}, {"xp", 950}});
    listen(user(), {"userDataUpdated"});
    user().addXp(100);
    EXPECT_EQ(user().getXp(), 950);
    EXPECT_TRUE(heard.empty());
}

TEST_F(UserManagerTest, TheMaximumLevelIsKnownOnceAModelArrives) {
    record({{"level", 1}, {"xp", 0}});
    user().addXp(300);  // no model: no levels, the experience is not taken
    EXPECT_EQ(user().getXp(), 0);
    EXPECT_EQ(user().getMaxXp(), 0);
    EXPECT_TRUE(user().getLevelupConfig().is_null());
    loadModel();
    // Shows that the refused 300 was not kept for later. With it the total would be 600, past the
    // entry at 500, and the level 4 instead of 3.
    user().addXp(300);
    EXPECT_EQ(user().getLevel(), 3);
}

TEST_F(UserManagerTest, AUserMessageWithUnspentPointsQueuesTheLevelUpOverlay) {
    loadModel();
    // The overlay follows from the unspent points in the message; no experience is gained on the
    // client here.
    receive({{{"_type", "user"}, {"id", 42}, {"level", 2}, {"xp", 120}, {"attributePoints", 2}}});
    EXPECT_EQ(user().getLevel(), 2);
    EXPECT_EQ(levelupOverlays(), 1u);
    EXPECT_EQ(user().getUserData(), backend().getUserData());  // the message itself, shared
}

TEST_F(UserManagerTest, ANewUserMessageReplacesLocalChangesWhole) {
    listen(user(), {"userDataUpdated"});
    receive({{{"_type", "user"}, {"id", "42"}, {"coins", 100}}});
    user().addCoins(50);
    user().addCardPiece(7, 1);
    receive({{{"_type", "user"}, {"id", "42"}, {"coins", 120}}});
    // The message's value is final: 120, not 170 with the local 50 added on top.
    EXPECT_EQ(user().getCoins(), 120);
    EXPECT_EQ(user().getCardPieceCount(7), 0);
    // Two messages and addCoins() make three. addCardPiece() announces its change under another
    // event, cardPiecesUpdated.
    EXPECT_EQ(heardCount("userDataUpdated"), 3u);
    EXPECT_EQ(heard.back().second["coins"], 120);
}

TEST_F(UserManagerTest, SpendingPointsRaisesAttributesAndSendsTheRequestedCounts) {
    struct Case {
        double stamina, mana, hp;
        double points;
        double maxStamina, currentStamina, maxMana, hpAfter, pointsLeft;
    };
    // Points are spent on stamina first, then mana, then hit points. One point adds 5 to the
    // maximum and the current stamina, 3 to the maximum mana or 10 to the hit points. In the
    // second case stamina and mana use up both points; in the third, two of three points give 100
    // + 20 = 120 and one is left. A negative count spends nothing.
    const Case cases[] = {
        {3, 0, 0, 2, 30, 18, 10, 100, 0},  // only two points to spend: +10 stamina
        {1, 1, 1, 2, 25, 13, 13, 100, 0},  // the points run out before the hit points
        {0, 0, 2, 3, 20, 8, 10, 120, 1},
        {-1, 0, 0, 2, 20, 8, 10, 100, 2},
    };
    loadModel();
    for (const auto& c : cases) {
        record({{"level", 2}, {"xp", 100}, {"attributePoints", c.points}, {"stamina", 8}, {"maxStamina", 20},
                {"mana", 10}, {"maxMana", 10}, {"hp", 100}});
        user().levelUp(c.stamina, c.mana, c.hp);
        EXPECT_EQ(user().getMaxStamina(), c.maxStamina);
        EXPECT_EQ(user().getStamina(), c.currentStamina);
        EXPECT_EQ(user().getMaxMana(), c.maxMana);
        EXPECT_EQ(user().getHealth(), c.hpAfter);
        EXPECT_EQ(user().getAttributePoints(), c.pointsLeft);
    }
    const auto levelUps = sentTo("user/me/levelup2/");
    // Every call sends its command, even the one with a negative count that changes nothing
    // locally.
    ASSERT_EQ(levelUps.size(), 4u);
    // The command carries the 3 that were asked for, not the 2 that the points allowed.
    EXPECT_EQ(levelUps[0].body["stamina"], 3);
    EXPECT_EQ(levelUps[0].body["mana"], 0);
    EXPECT_EQ(levelUps[0].body["hp"], 0);
}

TEST_F(UserManagerTest, SpendingPointsAnnouncesTheRecordTwice) {
    loadModel();
    record({{"level", 2}, {"attributePoints", 1}, {"maxStamina", 10}});
    listen(user(), {"userDataUpdatedAfter", "userDataUpdatedAfterLevelUp"});
    user().levelUp(1, 0, 0);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].first, "userDataUpdatedAfter");
    EXPECT_EQ(heard[1].first, "userDataUpdatedAfterLevelUp");
    // The events carry the record after the change: one point raised the maximum from 10 to 15.
    EXPECT_EQ(heard[1].second["maxStamina"], 15);
}

TEST_F(UserManagerTest, TheExperienceBarRunsBetweenTheLevelsEntries) {
    struct Case {
        int level;
        double minXp, maxXp;
    };
    loadModel();
    // A maximum of 0 marks a level with no entry above it, so the maximum can lie below the
    // minimum, as with 900 and 0 for level 5. Code that works out the width of the bar has to
    // expect that.
    for (const auto& c : {Case{1, 0, 100}, Case{2, 100, 250}, Case{3, 250, 500}, Case{5, 900, 0}}) {
        record({{"level", c.level}});
        EXPECT_EQ(user().getMinXp(), c.minXp) << c.level;
        EXPECT_EQ(user().getMaxXp(), c.maxXp) << c.level;
    }
}

TEST_F(UserManagerTest, DicesAreRefilledBelowForty) {
    for (int remaining : {39, 40}) {
        record({{"dices", Value::array()}});
        // The parentheses matter: they make `remaining` dice of value 5, while braces would make a
        // list of two numbers.
        receive({{{"_type", "dices"}, {"dices", std::vector<int>(remaining, 5)}}});
        user().checkDices();
        // 39 is the highest count that still asks for more, and 40 the first that does not.
        EXPECT_EQ(sentTo("user/me/dices").size(), remaining < 40 ? 1u : 0u) << remaining;
    }
}

TEST_F(UserManagerTest, DicesAreTakenFromTheFront) {
    record({});
    EXPECT_EQ(user().getNextDice(), std::nullopt);
    user().updateDices(Value::array({0.25, 0.5}));
    // The second list is appended, so 0.75 comes out after the two earlier values and does not
    // replace them.
    user().updateDices(Value::array({0.75}));
    EXPECT_EQ(user().getNextDice(), 0.25);
    EXPECT_EQ(user().getNextDice(), 0.5);
    EXPECT_EQ(user().getNextDice(), 0.75);
    EXPECT_EQ(user().getNextDice(), std::nullopt);
}

TEST_F(UserManagerTest, KnownCardsAndCounters) {
    record({});
    user().addKnownCard(11);
    user().addKnownCard(11);
    EXPECT_TRUE(user().knowsCard(11));
    EXPECT_FALSE(user().knowsCard(12));
    // Adding card 11 twice leaves one entry.
    EXPECT_EQ((*user().getUserData())["knownCards"], Value::array({11}));
    EXPECT_EQ(user().getEnhanceCount(), 0);
    EXPECT_EQ((*user().getUserData())["enhanceCount"], 0);  // written when read
    user().incrementEvolveCount();
    EXPECT_EQ(user().getEvolveCount(), 1);
    // An empty record reads as no completed quests, level 1 and locked leagues.
    EXPECT_EQ(user().getCompletedQuests(), 0);
    EXPECT_EQ(user().getLevel(), 1);
    EXPECT_FALSE(user().leagueUnlocked());
}

TEST_F(UserManagerTest, UnlockLeagueOpensTheLeaguesOnceAndKeepsTheOtherFeatures) {
    // The three starting points are no entry at all, an entry of the wrong type, and a map that
    // already holds another feature. unlockLeague() has to end with a usable map in each case and
    // keep pvp in the last.
    for (const Value& features : {Value(), Value("not a map"), Value({{"pvp", true}})}) {
        SCOPED_TRACE(features.dump());
        record(features.is_null() ? Value::object() : Value({{"unlockedFeatures", features}}));
        int updates = 0;
        qvlib::EventListener listener;
        listener.setHandler("userDataUpdatedHandler", [&updates](qvlib::EventDispatcher&, const Value&) { ++updates; });
        listener.subscribeTo(user(), "userDataUpdated");
        user().unlockLeague();
        user().unlockLeague();
        EXPECT_TRUE(user().leagueUnlocked());
        EXPECT_TRUE(game::GameFeatureManager::getInstance().isGameFeatureUnlocked("leagues"));
        EXPECT_EQ(updates, 1) << "the second call is harmless";
        if (features.is_object()) {
            EXPECT_EQ((*user().getUserData())["unlockedFeatures"]["pvp"], true);
        }
        // The listener and the counter it captured by reference both end with this round, while
        // the user manager lives on, so the subscription is taken back first.
        listener.unsubscribeFrom(user(), "userDataUpdated");
    }
}

TEST_F(UserManagerTest, NameAndTutorialStateGoToTheBackend) {
    record({{"name", "Old"}, {"renameable", true}});
    user().changeUserName("Mira");
    user().setTutorialState({{"step", 3}});
    EXPECT_EQ(user().getUserName(), "Mira");
    // The one rename is used up: changing the name also clears the renameable flag.
    EXPECT_FALSE(user().isUserRenamable());
    EXPECT_EQ(user().getTutorialState()["step"], 3);
    const auto commands = sent();
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].path, "user/me/setName");
    EXPECT_EQ(commands[0].body["name"], "Mira");
    EXPECT_EQ(commands[1].path, "user/me/setTutorial");
    // The tutorial state is sent as JSON text and not as a nested object, so the comparison is
    // with a string.
    EXPECT_EQ(commands[1].body["tutorial"], "{\"step\":3}");
}

TEST_F(UserManagerTest, StaminaComesBackOneIntervalAfterEachChange) {
    struct Step {
        double atSeconds;
        double stamina;
    };
    record({{"stamina", 10}, {"maxStamina", 20}});
    loadModel();  // the timers start with the model, at t = 0
    Runtime::getInstance().advance(100'000);
    EXPECT_EQ(user().getStamina(), 10);  // no point yet: 180 s have not passed
    // The spending restarts the interval: the next point comes at 100 + 180 = 280 s, not at 180 s,
    // and further ones at 460 s and 640 s.
    user().addStamina(-5);               // spent at t = 100 s
    double now = 100;
    // The steps look one millisecond before a point is due and then at the moment itself: 5 at
    // 279.999 s, 6 at 280 s.
    for (const auto& step : {Step{279.999, 5}, Step{280, 6}, Step{459.999, 6}, Step{460, 7}, Step{640, 8}}) {
        // Step times are absolute while advance() takes a difference, so `now` has to follow each
        // step.
        Runtime::getInstance().advance((step.atSeconds - now) * 1000);
        now = step.atSeconds;
        EXPECT_EQ(user().getStamina(), step.stamina) << step.atSeconds;
    }
}

TEST_F(UserManagerTest, ManaComesBackAsTheBackendCountsIt) {
    Value game = model();
    game["restore"]["mana"] = support::restoreManaSeconds;
    for (const auto& c : support::regenerationCases()) {
        SCOPED_TRACE(c.name);
        record({{"mana", c.mana}, {"maxMana", c.maxMana}});
        loadModel(game);  // the countdown starts with the model, at t = 0
        double now = 0;
        // The times of the spends count from the start of the case and must rise, because only the
        // difference to the last one is advanced.
        for (const auto& [at, amount] : c.spends) {
            Runtime::getInstance().advance((at - now) * 1000);
            now = at;
            user().addMana(-amount);
        }
        Runtime::getInstance().advance((c.checkAt - now) * 1000);
        EXPECT_EQ(user().getMana(), c.client);
        game["version"] = game["version"].get<int>() + 1;  // each case loads its model anew
    }
}

TEST_F(UserManagerTest, AFiringAtTheMaximumStillAnnounces) {
    record({{"stamina", 10}, {"maxStamina", 10}});
    Value staminaOnly = model();
    // With mana taken out of the model, stamina is the only value left to regenerate, so the
    // single event below must come from it.
    staminaOnly["restore"].erase("mana");
    loadModel(staminaOnly);
    // Listening starts after the model is loaded, so events from loading are not counted.
    listen(user(), {"userDataUpdated"});
    Runtime::getInstance().advance(180'000);
    EXPECT_EQ(user().getStamina(), 10);
    EXPECT_EQ(heardCount("userDataUpdated"), 1u);
}

TEST_F(UserManagerTest, CancelledTimersStopUntilTheyAreRestarted) {
    record({{"mana", 0}, {"maxMana", 60}, {"stamina", 0}, {"maxStamina", 60}});
    loadModel();
    user().cancelManaTimer();
    user().cancelStaminaTimer();
    // 1000 s hold five full stamina intervals of 180 s and many more of mana, so a timer still
    // running would show.
    Runtime::getInstance().advance(1'000'000);
    EXPECT_EQ(user().getMana(), 0);
    user().processAllTimer();
    Runtime::getInstance().advance(180'000);
    // After the restart 180 s bring three points of mana, one each 60 s, and one of stamina. The
    // time spent cancelled is not made up for.
    EXPECT_EQ(user().getMana(), 3);
    EXPECT_EQ(user().getStamina(), 1);
}

TEST_F(UserManagerTest, ManaIsClampedToItsBounds) {
    struct Case {
        double mana, amount, expected;
    };
    // 30 - 500 stops at 0 and 30 + 500 at the maximum of 60; 30 + 10 stays in between and is taken
    // as it is.
    for (const auto& c : {Case{30, -500, 0}, Case{30, 500, 60}, Case{30, 10, 40}}) {
        record({{"mana", c.mana}, {"maxMana", 60}});
        user().addMana(c.amount);
        EXPECT_EQ(user().getMana(), c.expected) << c.amount;
    }
    record({});
    user().addStamina(5);
    EXPECT_EQ(user().getStamina(), 0);  // an empty record has no room
}

TEST_F(UserManagerTest, PricesAreSpentInTheirCurrency) {
    struct Case {
        const char* currency;
        double coins, gems;
    };
    // A currency the record does not know, here tokens, costs nothing: both balances stay as they
    // were.
    for (const auto& c : {Case{"gems", 200, 50}, Case{"coins", 150, 100}, Case{"tokens", 200, 100}}) {
        record({{"coins", 200}, {"gems", 100}});
        user().reduceMoney({{"amount", 50}, {"currency", c.currency}});
        EXPECT_EQ(user().getCoins(), c.coins) << c.currency;
        EXPECT_EQ(user().getGems(), c.gems) << c.currency;
    }
}

TEST_F(UserManagerTest, CoinsAreAnnouncedWithoutData) {
    // The balance is stored as text on purpose: it has to be read as a number, so that 10 + 5
    // gives 15.
    record({{"coins", "10"}});
    listen(user(), {"userDataUpdated"});
    user().addCoins(5);
    user().addGems(2);
    ASSERT_EQ(heard.size(), 2u);
    // addCoins() sends userDataUpdated with null while addGems() sends the record, so a handler of
    // this event must not count on data.
    EXPECT_TRUE(heard[0].second.is_null());
    EXPECT_EQ(heard[1].second["gems"], 2);
    EXPECT_EQ(user().getCoins(), 15);
}

TEST_F(UserManagerTest, AnItemCannotBeUsedBelowZero) {
    record({});
    listen(user(), {"userDataUpdated"});
    // The refused use still leaves a trace: the item now has an entry with count 0.
    EXPECT_FALSE(user().addItem("mana_potion", -1));
    EXPECT_EQ((*user().getUserData())["inventory"]["mana_potion"]["count"], 0);
    // Adding 0 succeeds but changes nothing, so it sends no event; the first one comes with the 2
    // added below.
    EXPECT_TRUE(user().addItem("mana_potion", 0));
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(user().addItem("mana_potion", 2));
    EXPECT_EQ(user().getItemCount("mana_potion"), 2);
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(UserManagerTest, APotionFillsItsValue) {
    record({{"mana", 10}, {"maxMana", 60}, {"stamina", 1}, {"maxStamina", 30},
            {"inventory", {{"mana_potion", {{"count", 1}}}}}});
    // The first call takes the only potion and raises mana from 10 to its maximum of 60. The two
    // calls after it find nothing to use, so they send no command and leave stamina at 1.
    user().useManaPotion();
    user().useManaPotion();    // none left
    user().useStaminaPotion();  // none at all
    EXPECT_EQ(user().getItemCount("mana_potion"), 0);
    EXPECT_EQ(user().getMana(), 60);
    EXPECT_EQ(user().getStamina(), 1);
    const auto commands = sent();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].path, "user/me/inventory/mana_potion/use");
}

TEST_F(UserManagerTest, CardPiecesMakeTheirTemplateKnown) {
    record({});
    listen(user(), {"cardPiecesUpdated"});
    user().addCardPiece(31, 2);
    EXPECT_TRUE(user().knowsCard(31));
    EXPECT_EQ(user().getCardPieceCount(31), 2);
    // The template id is a number in the calls but a string key in the record.
    EXPECT_EQ(user().getCardPieces(), Value({{"31", 2}}));
    user().setCardPieceCount(32, 3);
    EXPECT_EQ(user().getOverallCardpieceCount(), 5);
    user().destroyAllCardPieces(31);
    EXPECT_EQ(user().getCardPieceCount(31), 0);
    // Destroying the pieces removes the entry instead of leaving it at 0.
    EXPECT_EQ(user().getCardPieces(), Value({{"32", 3}}));
    // Adding, setting and destroying each announce themselves once.
    EXPECT_EQ(heard.size(), 3u);
}

TEST_F(UserManagerTest, PvpCountersStartAtOne) {
    record({});
    EXPECT_EQ(user().getPvpMatchesCount(), 0);
    user().addPvPMatchWon();
    // The record had no pvp entry at all; the first win creates it and starts the count at 1.
    EXPECT_EQ((*user().getUserData())["pvp"]["matchesWon"], 1);
    EXPECT_EQ(user().getPvpMatchesCount(), 1);
    user().addPvPMatchLost();
    user().addPvPMatchLost();
    // The number of matches is wins plus losses: 1 + 2 = 3.
    EXPECT_EQ(user().getPvpMatchesCount(), 3);
}

}  // namespace
