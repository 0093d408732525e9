#include "ui/screens/quest/quest_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/hudmanager.h"
#include "game/promotionmanager.h"
#include "game/questmanager.h"
#include "game/usermanager.h"
#include "platform/display/events.h"
#include "qvlib/valuefields.h"
#include "support/hud.h"
#include "support/log_recorder.h"
#include "ui/common/backbuttonmanager.h"
#include "ui/common/nav_controllerv3.h"
#include "ui/common/screenregistry.h"
#include "ui/components/card_widget_fixture.h"
#include "ui/controls/ctrl_bossquest.h"

namespace ui::screens::quest {
namespace {

using platform::display::TouchPhase;

constexpr const char* enemyImage = "assets/gfx/hud/quest/fx_explosion/hud_explosion01.png";
// Long enough for a reward reveal to end and a coin label to land.
constexpr double revealMs = 5000;
constexpr double flightMs = 1500;
// A group of n accepts taps (n - 1) x 200 + 400 ms after its spawn.
constexpr double comingInMs = 3 * 200 + 400 + 40;

class QuestScreenTest : public card_widget_tests::CardWidgetTest {
protected:
    void SetUp() override {
        CardWidgetTest::SetUp();
        game::QuestManager::installHooks();
        game::PromotionManager::getInstance();
        support::installHudBars();
        game::HudManager::getInstance().resetHud();
        loadModel(questModel());
        receive({{{"_type", "user"},
                  {"id", "42"},
                  {"level", 3},
                  {"stamina", 20},
                  {"maxStamina", 20},
                  {"coins", 0},
                  {"cardpoolSize", 50}}});
        recordOverlays({QuestScreen::mapPath, QuestScreen::premiumShopPath});
    }
    void TearDown() override {
        if (screen_) {
            screen_->exit();
            screen_->removeSelf();
        }
        CardWidgetTest::TearDown();
    }

    // "q1": two waves of 3 in groups of at most 2, no boss, a Money reward drawn once per run;
    // "q2": one wave of 6 without a screen limit; "q3": a single enemy; "q4": two waves of one,
    // an "elf" card drawn once per run. Stamina is free up to level 2.
    static Value questModel() {
        Value model = cardModel({}, 2);
        model["playerDefaults"]["levelBeforeStamina"] = 2;
        model["questConfig"] = {{"enemiesOnScreen", 4}};
        model["questEnemySets"] = {
            {{"id", "es"}, {"enemies", {{{"enemy", enemyImage}, {"chance", 1}, {"soundId", "quest_enemy_die"}}}}}};
        const Value common = {{"isClickQuest", true}, {"boss", ""}, {"enemySet", "es"},
                              {"staminaCost", 2},      {"xpGain", 5}, {"money", {{"min", 3}, {"max", 8}}},
                              {"background", "assets/gfx/nosheet_backgrounds/fight_cardbackground01.jpg"}};
        Value q1 = common, q2 = common, q3 = common, q4 = common;
        q1.update({{"id", "q1"},
                   {"cid", "Quest 1-1"},
                   {"waves", {{{"waveCount", 2}, {"enemiesPerWave", 3}, {"enemiesOnScreen", 2}}}},
                   {"rewards",
                    {{{"type", "Money"}, {"amount", 100}, {"chance", 1}, {"maxDraw", 1}, {"animation", "reward_get_gold"}}}}});
        q2.update({{"id", "q2"},
                   {"cid", "Quest 1-2"},
                   {"waves", {{{"waveCount", 1}, {"enemiesPerWave", 6}, {"enemiesOnScreen", 0}}}}});
        q3.update({{"id", "q3"}, {"cid", "Quest 1-3"}, {"waves", {{{"waveCount", 1}, {"enemiesPerWave", 1}}}}});
        q4.update({{"id", "q4"},
                   {"cid", "Quest 1-4"},
                   {"waves", {{{"waveCount", 2}, {"enemiesPerWave", 1}}}},
                   {"rewards", {{{"type", "Card"}, {"card", "elf"}, {"chance", 1}, {"maxDraw", 1}, {"animation", "reward_get_gold"}}}}});
        model["quests"] = {q1, q2, q3, q4};
        model["questRegion2"] = {{{"id", "r1"}, {"cid", "map1"}, {"quests", {{{"quest", "q1"}}, {{"quest", "q2"}}}}}};
        model["animations"] = {{{"id", "reward_get_gold"},
                                {"duration", 1000},
                                {"images", Value::array()},
                                {"tweens", Value::array()},
                                {"finish", Value::array()}}};
        return model;
    }

    QuestScreen& open(const Value& params) {
        screen_ = QuestScreen::create(params);
        stage()->insert(screen_);
        screen_->enter();
        return *screen_;
    }
    void dices(const Value& numbers) { receive({{{"_type", "dices"}, {"dices", numbers}}}); }
    void goldModifier(double value) {
        server::ServerInterface::getInstance().emit(
            "promotionsReceived", {{"_type", "promotions"}, {"modifiers", {{"gold_modifier", {{"value", value}}}}}});
    }

    // A whole tap at the point of the tap game's view, through the quest background.
    void tapAt(double x, double y) {
        const auto view = screen_->tapGame()->getViewObject();
        const auto content = view->localToContent({x, y});
        for (const auto phase : {TouchPhase::began, TouchPhase::ended}) {
            platform::display::TouchEvent event;
            event.phase = phase;
            event.x = content.x;
            event.y = content.y;
            view->parent()->dispatchTouch(event);
        }
    }
    // Taps the first live enemy dead centre.
    void tapEnemy() {
        const auto& enemy = screen_->tapGame()->liveEnemies().front();
        tapAt(enemy.view->x, enemy.view->y);
    }
    std::size_t liveCount() const { return screen_->tapGame()->liveEnemies().size(); }
    std::vector<Value> clickReports() {
        std::vector<Value> reports;
        for (const auto& command : sent())
            if (command.path.find("quest2/") == 0) reports.push_back(Value::parse(command.body.value("questdata", "{}")));
        return reports;
    }
    std::size_t sentCount(const std::string& path) {
        std::size_t count = 0;
        for (const auto& command : sent()) count += command.path == path;
        return count;
    }
    static double coins() { return user().getCoins().get<double>(); }

    std::shared_ptr<QuestScreen> screen_;
};

TEST_F(QuestScreenTest, TapDistanceAndGoldModifierSetRatingAndCoins) {
    struct Case {
        double widths;  // distance from the enemy's centre, in its own widths
        double modifier;
        double rating;
        double coins;
    };
    // money {min 3, max 8}: 3, 5.5 and 8 before the modifier.
    const std::vector<Case> cases = {
        {0, 1, 1, 8},    {0.5, 1, 1, 8},       {0.75, 1, 0.5, 6},   {1, 1, 0.5, 6},
        {1.2, 1, 0, 3},  {1, 1.25, 0.5, 8},    {0, 1.25, 1, 10},    {2, 1.25, 0, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.widths) + " widths x" + std::to_string(c.modifier));
        goldModifier(c.modifier);
        open({{"id", "q3"}});
        advance(comingInMs);
        const auto& enemy = screen_->tapGame()->liveEnemies().front();
        const double before = coins();
        firstCommand_ = transport_->requests().size();
        tapAt(enemy.view->x + c.widths * enemy.width, enemy.view->y);
        const auto reports = clickReports();
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].value("clickmoney", -1.0), c.coins);
        EXPECT_EQ(liveCount(), 0u);  // the enemy died whatever the rating
        const auto& perfect = screen_->tapGame()->effectSets().front().perfect;
        EXPECT_EQ(perfect->isVisible, c.rating == 1);
        EXPECT_EQ(coins(), before);  // the coins fly first
        advance(flightMs);
        EXPECT_EQ(coins(), before + c.coins);
        screen_->exit();
        screen_->removeSelf();
        screen_.reset();
    }
}

TEST_F(QuestScreenTest, AQuestPlaysItsGroupsDrawsAtWaveEndsAndEndsOnTheMap) {
    dices({0.2});
    auto& screen = open({{"id", "q1"}});
    EXPECT_EQ(screen.questId(), "q1");
    ASSERT_TRUE(screen.backgroundImage());
    const double staminaBefore = user().getStamina(), xpBefore = user().getXp();
    std::vector<std::size_t> groups;
    std::vector<bool> revealsAfter;
    bool newGroup = true;
    for (int kill = 1; kill <= 6; ++kill) {
        if (newGroup) groups.push_back(liveCount());
        advance(comingInMs);
        tapEnemy();
        const bool revealed = static_cast<bool>(screen.runningReveal());
        revealsAfter.push_back(revealed);
        if (revealed) {
            EXPECT_TRUE(screen.isRewardCardDisplayed());
            EXPECT_EQ(liveCount(), 0u);  // the next group waits for the reveal
            advance(revealMs);
            EXPECT_FALSE(screen.isRewardCardDisplayed());
        }
        newGroup = revealed || screen.tapGame()->isTouchDisabled();
    }
    EXPECT_EQ(groups, (std::vector<std::size_t>{2, 1, 2, 1}));
    EXPECT_EQ(revealsAfter, (std::vector<bool>{false, false, true, false, false, false}));
    // Stamina and experience changed at each kill.
    EXPECT_EQ(user().getStamina(), staminaBefore - 6 * 2);
    EXPECT_EQ(user().getXp(), xpBefore + 6 * 5);

    const auto reports = clickReports();
    ASSERT_EQ(reports.size(), 6u);
    for (const auto& report : reports) {
        EXPECT_EQ(report.value("clicks", 0), 1);
        EXPECT_EQ(report.value("stamina", 0), 2);
        EXPECT_EQ(report.value("xp", 0), 5);
    }
    EXPECT_EQ(reports[2]["reward"].value("type", ""), "Money");
    // The second wave found the dice list empty: no draw, a refill asked for, the quest goes on.
    EXPECT_TRUE(qvlib::member(reports[5], "reward").is_null());
    EXPECT_GE(sentCount("user/me/dices"), 1u);

    // The last kill fills the bar and plays the victory banner, then the quest map opens.
    EXPECT_EQ(screen.progressBar()->getCurrentValue(), 6);
    EXPECT_TRUE(shown.empty());
    advance(4000);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].name, QuestScreen::mapPath);
    EXPECT_TRUE(game::QuestManager::getInstance().getQuestStatus("q1").isCompleted());
}

TEST_F(QuestScreenTest, GroupsLargerThanTheSpawnPlacesAreSplit) {
    open({{"id", "q2"}});
    advance(comingInMs);
    EXPECT_EQ(liveCount(), 4u);
    for (int kill = 0; kill < 4; ++kill) tapEnemy();
    advance(comingInMs);
    EXPECT_EQ(liveCount(), 2u);
}

// Hostile game data ends at once: a huge or fractional wave plan costs nothing up front and still
// spawns at most the four spawn places, and a quest whose draw gives no enemy picture goes back
// to its map with a log line instead of waiting for a tap that cannot come.
TEST_F(QuestScreenTest, HostileWaveDataEndsAtOnce) {
    struct Case {
        const char* what;
        Value wave;
        Value enemySet;  // the quest's enemy set
        std::size_t live;
        bool backToMap;
    };
    const Value goblins = "es";
    const std::vector<Case> cases = {
        {"a billion waves", {{"waveCount", 1e9}, {"enemiesPerWave", 5}, {"enemiesOnScreen", 4}}, goblins, 4, false},
        {"a limit under one enemy", {{"waveCount", 1}, {"enemiesPerWave", 6}, {"enemiesOnScreen", 0.001}}, goblins, 4, false},
        {"a billion enemies a wave", {{"waveCount", 2}, {"enemiesPerWave", 1e9}, {"enemiesOnScreen", 3}}, goblins, 3, false},
        {"no enemy set", {{"waveCount", 1}, {"enemiesPerWave", 2}}, "missing", 0, true},
        {"an enemy set without pictures", {{"waveCount", 1}, {"enemiesPerWave", 2}}, "blank", 0, true},
    };
    double version = 10;
    // Each case starts elsewhere, so that a return to the map is a change of screen.
    constexpr const char* elsewhere = "ui.screens.test.elsewhere";
    recordOverlays({elsewhere});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui::common::NavControllerV3::getInstance().pushScreen(elsewhere);
        advance(2000);
        support::LogRecorder log;
        shown.clear();
        Value model = questModel();
        model["version"] = ++version;
        model["questEnemySets"].push_back({{"id", "blank"}, {"enemies", {{{"enemy", 7}, {"chance", 1}}}}});
        model["quests"][1]["waves"] = Value::array({c.wave});
        model["quests"][1]["enemySet"] = c.enemySet;
        loadModel(model);
        open({{"id", "q2"}});
        advance(comingInMs);
        EXPECT_EQ(liveCount(), c.live);
        EXPECT_EQ(!shown.empty() && shown.back().name == QuestScreen::mapPath, c.backToMap);
        EXPECT_EQ(log.has("draws no enemy to show"), c.backToMap);
        screen_->exit();
        screen_->removeSelf();
        screen_.reset();
    }
}

TEST_F(QuestScreenTest, TooLittleStaminaOffersThePotionAndChangesNothing) {
    struct Case {
        const char* what;
        int level;
        double stamina;
        bool killed;
    };
    for (const Case& c : {Case{"stamina one short", 3, 1, false}, Case{"stamina exactly the cost", 3, 2, true},
                          Case{"free up to the stamina level", 2, 0, true}}) {
        SCOPED_TRACE(c.what);
        receive({{{"_type", "user"}, {"id", "42"}, {"level", c.level}, {"stamina", c.stamina}, {"maxStamina", 20},
                  {"coins", 0}, {"cardpoolSize", 50}}});
        open({{"id", "q2"}});
        advance(comingInMs);
        firstCommand_ = transport_->requests().size();
        tapEnemy();
        EXPECT_EQ(static_cast<bool>(screen_->potionPopup()), !c.killed);
        EXPECT_EQ(liveCount(), c.killed ? 3u : 4u);
        EXPECT_EQ(clickReports().size(), c.killed ? 1u : 0u);
        if (c.killed) {
            EXPECT_EQ(clickReports()[0].value("stamina", -1), c.level <= 2 ? 0 : 2);
        }
        EXPECT_EQ(user().getStamina(), c.killed && c.level > 2 ? 0 : c.stamina);
        if (!c.killed) {
            common::BackButtonManager::getInstance().onBackKey();  // closes the popup
            EXPECT_FALSE(screen_->potionPopup());
            EXPECT_TRUE(sent().empty());
            EXPECT_TRUE(shown.empty());
        }
        screen_->exit();
        screen_->removeSelf();
        screen_.reset();
        game::QuestManager::getInstance().getQuestStatus("q2").markBossFight(false);
    }
}

TEST_F(QuestScreenTest, AFullSynchronisationBeforeTheRevealEndsCreditsNothingLocally) {
    for (const bool synchronised : {false, true}) {
        SCOPED_TRACE(synchronised ? "synchronised meanwhile" : "no synchronisation");
        dices({0.2});
        open({{"id", "q1"}});
        for (int kill = 1; kill <= 3; ++kill) {
            if (liveCount() == 0 || screen_->tapGame()->isTouchDisabled()) advance(comingInMs);
            tapEnemy();
        }
        ASSERT_TRUE(screen_->runningReveal());
        advance(flightMs);  // the kills' coins landed
        const double before = coins();
        if (synchronised) {
            receive({{{"_type", "sequence"}, {"sequence", 100000}}});
            server::ServerInterface::getInstance().setLastSyncSequence();
        }
        advance(revealMs);
        EXPECT_FALSE(screen_->runningReveal());
        EXPECT_EQ(coins() - before, synchronised ? 0 : 100);
        EXPECT_EQ(liveCount(), 2u);  // the next group came in either way
        screen_->exit();
        screen_->removeSelf();
        screen_.reset();
        game::QuestManager::getInstance().getQuestStatus("q1").markBossFight(false);
    }
}

TEST_F(QuestScreenTest, KillsChangedByTheBackendBringTheirGroupAndARepeatChangesNothing) {
    open({{"id", "q2"}});
    advance(comingInMs);
    std::vector<util::Id> before;
    for (const auto& enemy : screen_->tapGame()->liveEnemies()) before.push_back(enemy.id);
    receive({{{"_type", "queststatus"}, {"quests", {{"q2", {{"clicks", 0}}}}}}});
    ASSERT_EQ(liveCount(), 4u);
    EXPECT_EQ(screen_->tapGame()->liveEnemies().front().id, before.front());

    receive({{{"_type", "queststatus"}, {"quests", {{"q2", {{"clicks", 4}}}}}}});
    EXPECT_EQ(liveCount(), 2u);  // the group after the first four
    EXPECT_EQ(screen_->getQuestClicks(), 4);
    EXPECT_EQ(screen_->progressBar()->getCurrentValue(), 4);
}

// A group cleared mid-phase whose next draw holds no enemy leaves nothing to tap: the quest goes
// back to the map it was opened from, an event map as well as the quest map.
TEST_F(QuestScreenTest, AnEmptyDrawAfterAClearedGroupLeadsBackToTheQuestsOwnMap) {
    constexpr const char* eventMap = controls::CtrlBossQuest::eventMapScreen;
    recordOverlays({eventMap});
    struct Case {
        Value params;
        const char* map;
        Value mapParams;
    };
    double version = 20;
    for (const Case& c : {Case{{{"id", "q2"}}, QuestScreen::mapPath, Value::object()},
                          Case{{{"id", "q2"}, {"eventMapId", "ev1"}}, eventMap, {{"id", "ev1"}}}}) {
        SCOPED_TRACE(c.map);
        Value fresh = questModel();
        fresh["version"] = ++version;
        loadModel(fresh);
        open(c.params);
        advance(comingInMs);
        ASSERT_EQ(liveCount(), 4u);
        // The game data changes under the running quest: its enemies have no picture any more.
        Value model = questModel();
        model["version"] = ++version;
        model["questEnemySets"][0]["enemies"][0]["enemy"] = 7;
        loadModel(model);
        shown.clear();
        support::LogRecorder log;
        for (int kill = 0; kill < 4; ++kill) tapEnemy();
        advance(comingInMs);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].name, c.map);
        EXPECT_EQ(shown[0].params, c.mapParams);
        EXPECT_TRUE(log.has("draws no enemy to show"));
        screen_->exit();
        screen_->removeSelf();
        screen_.reset();
        game::QuestManager::getInstance().getQuestStatus("q2").markBossFight(false);
    }
}

// After a quest without a boss is won, the backend's answer for that run changes nothing; a later
// change of the quest's status is taken as on any visit.
TEST_F(QuestScreenTest, AfterAWinWithoutABossOnlyTheRunsOwnStatusAnswerIsPassedOver) {
    open({{"id", "q2"}});
    for (const std::size_t group : {4u, 2u}) {
        advance(comingInMs);
        ASSERT_EQ(liveCount(), group);
        for (std::size_t kill = 0; kill < group; ++kill) tapEnemy();
    }
    ASSERT_TRUE(game::QuestManager::getInstance().getQuestStatus("q2").isCompleted());
    for (const int echoed : {0, 6}) {
        receive({{{"_type", "queststatus"}, {"quests", {{"q2", {{"clicks", echoed}}}}}}});
        advance(comingInMs);
        EXPECT_EQ(liveCount(), 0u) << "the won run's own answer spawns nothing: " << echoed;
        EXPECT_EQ(screen_->progressBar()->getCurrentValue(), 6);
    }
    receive({{{"_type", "queststatus"}, {"quests", {{"q2", {{"clicks", 2}}}}}}});
    advance(comingInMs);
    EXPECT_EQ(liveCount(), 2u) << "the group after the backend's two kills";
    EXPECT_EQ(screen_->progressBar()->getCurrentValue(), 2);
    game::QuestManager::getInstance().getQuestStatus("q2").markBossFight(false);
}

TEST_F(QuestScreenTest, CoinsInFlightArriveAfterTheScreenIsLeft) {
    open({{"id", "q3"}});
    advance(comingInMs);
    const double before = coins();
    tapEnemy();
    screen_->exit();
    screen_->removeSelf();
    screen_.reset();
    advance(flightMs);
    EXPECT_EQ(coins(), before + 8);
}

TEST_F(QuestScreenTest, AWonCardIsOwnedAtOnceAndANewOneIsShownFullScreenBeforeTheQuestGoesOn) {
    for (const bool known : {true, false}) {
        SCOPED_TRACE(known ? "a known card" : "a new card");
        receive({{{"_type", "user"}, {"id", "42"}, {"level", 3}, {"stamina", 20}, {"maxStamina", 20}, {"coins", 0},
                  {"cardpoolSize", 50}, {"knownCards", known ? Value::array({"elf"}) : Value::array()}}});
        dices({0.2});
        open({{"id", "q4"}});
        advance(comingInMs);
        const std::size_t owned = cards().getAllUserCardsCount();
        tapEnemy();
        EXPECT_EQ(cards().getAllUserCardsCount(), owned + 1);  // created with its temporary id
        const auto reports = clickReports();
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_TRUE(reports[0]["reward"].value("tmpId", "").starts_with("temp")) << reports[0];
        advance(revealMs);
        EXPECT_EQ(liveCount(), known ? 1u : 0u);  // a new card waits for its viewer to close
        if (!known) {
            common::BackButtonManager::getInstance().onBackKey();
            advance(2000);
            EXPECT_EQ(liveCount(), 1u);
        }
        EXPECT_EQ(cards().getAllUserCardsCount(), owned + 1);  // nothing credited twice
        screen_->exit();
        screen_->removeSelf();
        screen_.reset();
        game::QuestManager::getInstance().getQuestStatus("q4").markBossFight(false);
    }
}

TEST_F(QuestScreenTest, AQuestTheModelLacksLeadsBackToTheMap) {
    support::LogRecorder log;
    open({{"id", "nowhere"}});
    advance(20);
    EXPECT_FALSE(screen_->tapGame()->liveEnemies().size());
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].name, QuestScreen::mapPath);
    EXPECT_TRUE(log.has("no known quest"));
}

TEST_F(QuestScreenTest, WithoutAnyQuestNamedAQuestOfTheDefaultRegionPlays) {
    // The first quest of the default region, or the quest of an earlier entry when another test
    // of this process played one: either way a quest plays and the screen stays.
    auto& screen = open(Value::object());
    EXPECT_TRUE(screen.questId());
    EXPECT_TRUE(shown.empty());
    screen_->exit();
    screen_->removeSelf();
}

TEST_F(QuestScreenTest, WithoutAQuestInTheParamsThePreviousEntrysQuestPlays) {
    open({{"id", "q2"}});
    screen_->exit();
    screen_->removeSelf();
    auto& again = open(Value::object());
    EXPECT_EQ(again.questId(), "q2");
    EXPECT_EQ(again.getActiveQuestCid(), "Quest 1-2");
    screen_->exit();
    screen_->removeSelf();
    auto& byCid = open({{"cid", "Quest 1-1"}, {"id", "q2"}});
    EXPECT_EQ(byCid.questId(), "q1");
}

}  // namespace
}  // namespace ui::screens::quest
