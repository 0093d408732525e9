/*
 * Plays the tap game through its rounds: enemies spawn on four positions and come in one after
 * another, a tap is rated against the nearest one and announced as an event, and killEnemy removes
 * an enemy with an effect. A tap only reports; liveEnemies stays as it is until killEnemy,
 * resetEnemies or exit changes it. The fixture holds the random draws, the background that
 * receives the touches and the list of heard clicks. Time moves only through advance, and game()
 * returns a clickable that is already entered, because effects exist and taps count only between
 * enter and exit.
 */
#include "ui/components/comp_quest_clickable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "platform/display/shapes.h"
#include "platform/display/stage.h"
#include "platform/runtime/runtime.h"
#include "qvlib/eventlistener.h"
#include "support/audio.h"
#include "support/fixture.h"
#include "support/log_recorder.h"
#include "ui/layouts/layouts.h"

namespace ui::components {
namespace {

using platform::display::Stage;
using platform::display::TouchPhase;
using support::advance;

constexpr const char* enemyImage = "assets/gfx/hud/quest/fx_explosion/hud_explosion01.png";

class CompQuestClickableTest : public support::GameTest {
protected:
    void SetUp() override {
        support::GameTest::SetUp();
        Stage::resetForTests();
        support::installSkinImageIndex();
        ui::layouts::loadLayouts();
        support::startAudioEngine();
        // The group's origin is put at the stage's centre, so the rectangle must start at minus
        // half the stage's size to cover it all.
        background_ = platform::display::Group::create(&Stage::getInstance().root());
        background_->x = Stage::contentWidth / 2;
        background_->y = Stage::contentHeight / 2;
        platform::display::newRect(background_.get(), -Stage::contentWidth / 2, -Stage::contentHeight / 2,
                                   Stage::contentWidth, Stage::contentHeight);
        listener_.setHandler(std::string(CompQuestClickable::clickEvent) + "Handler",
                             [this](qvlib::EventDispatcher&, const Value& data) { clicks_.push_back(data); });
    }

    // The random draws come from `draws` in turn, then 0.
    std::shared_ptr<CompQuestClickable> game(std::vector<double> draws = {}) {
        draws_ = std::move(draws);
        CompQuestClickable::Options options;
        options.layout = Value();  // at the background's centre
        options.parent = background_;
        // Reads the fixture's members and not a copy, so draws asked for after creation carry on
        // in the same sequence.
        options.random = [this] {
            if (drawn_ >= draws_.size()) return 0.0;
            return draws_[drawn_++];
        };
        auto made = CompQuestClickable::create(options);
        listener_.subscribeTo(*made, CompQuestClickable::clickEvent);
        made->enter();
        return made;
    }
    // A whole tap at the point of the view.
    void tapAt(const CompQuestClickable& clickable, double x, double y) {
        // Tests think in the view's own coordinates, but touch events carry screen positions, so
        // the point is converted before it is sent to the background.
        const auto content = clickable.getViewObject()->localToContent({x, y});
        for (const auto phase : {TouchPhase::began, TouchPhase::ended}) {
            platform::display::TouchEvent event;
            event.phase = phase;
            event.x = content.x;
            event.y = content.y;
            background_->dispatchTouch(event);
        }
    }
    static std::set<double> columnsOf(const CompQuestClickable& clickable) {
        // A set holds each column once, so its size shows whether enemies share a position.
        std::set<double> xs;
        for (const auto& enemy : clickable.liveEnemies()) xs.insert(enemy.view->x);
        return xs;
    }
    static std::vector<std::string> group(std::size_t n) { return std::vector<std::string>(n, enemyImage); }

    platform::display::GroupPtr background_;
    qvlib::EventListener listener_;
    std::vector<Value> clicks_;
    std::vector<double> draws_;
    std::size_t drawn_ = 0;
};

TEST_F(CompQuestClickableTest, PositionsHoldTheirDrawnHeightsAndScales) {
    const auto clickable = game({0, 0.5, 0.999, 0.9});
    const auto& table = clickable->positionTable();
    // The first four draws set the heights from left to right as 15 + draw * 55: 0 gives 15, 0.5
    // gives 42.5 and 0.9 gives 64.5.
    const double ys[] = {15, 42.5, 15 + 0.999 * 55, 64.5};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(table[i].x, CompQuestClickable::columns[i]);
        EXPECT_DOUBLE_EQ(table[i].y, ys[i]);
        // The scale grows with the height but never falls below 0.5: 42.5 / 90 is about 0.47 and
        // is raised to 0.5, while 64.5 / 90 stays at about 0.72.
        EXPECT_DOUBLE_EQ(table[i].scale, std::max(ys[i] / 90, 0.5));
    }
    clickable->spawnEnemies(group(1));
    const auto& enemy = clickable->liveEnemies().front();
    // A mirrored enemy has a negative xScale, so only its size is compared.
    EXPECT_DOUBLE_EQ(std::abs(enemy.view->xScale), enemy.view->yScale);
    EXPECT_DOUBLE_EQ(enemy.view->yScale, 0.5 * 1.75);
}

TEST_F(CompQuestClickableTest, GroupsTakeFreePositionsUntilTooFewAreLeft) {
    const auto clickable = game();
    clickable->spawnEnemies(group(4));
    EXPECT_EQ(columnsOf(*clickable).size(), 4u);
    clickable->resetEnemies();
    clickable->spawnEnemies(group(2));  // the free list was empty: refilled
    const auto first = columnsOf(*clickable);
    // Clearing the field does not give the used positions back. The next pair must therefore take
    // the other two columns, and both pairs together cover all four.
    clickable->resetEnemies();
    clickable->spawnEnemies(group(2));  // the two left
    auto both = columnsOf(*clickable);
    both.insert(first.begin(), first.end());
    EXPECT_EQ(both.size(), 4u);

    support::LogRecorder log;
    clickable->resetEnemies();
    // Six are asked for but only four positions exist, so four appear and the rest are dropped
    // with a log message.
    clickable->spawnEnemies(group(6));
    EXPECT_EQ(clickable->liveEnemies().size(), 4u);
    EXPECT_TRUE(log.has("more than four"));
}

TEST_F(CompQuestClickableTest, TapsCountOnceTheLastEnemyHasComeIn) {
    struct Case {
        std::size_t enemies;
        double acceptedAfterMs;
    };
    // Taps are accepted 200 ms plus 200 ms per enemy after the spawn: 400 for one, 600 for two,
    // 1000 for four. Each case taps 20 ms before that moment and 20 ms after it.
    for (const Case c : {Case{1, 400}, Case{2, 600}, Case{4, 1000}}) {
        SCOPED_TRACE(c.enemies);
        // Started anew for each case, because the played effects are compared with exactly this
        // case's number of enemies.
        support::startAudioEngine();
        clicks_.clear();
        const auto clickable = game();
        clickable->spawnEnemies(group(c.enemies));
        advance(c.acceptedAfterMs - 20);
        tapAt(*clickable, 0, 0);
        EXPECT_TRUE(clicks_.empty());
        EXPECT_TRUE(clickable->isTouchDisabled());
        advance(40);
        EXPECT_EQ(support::playedEffects(), std::vector<std::string>(c.enemies, CompQuestClickable::appearSound));
        for (const auto& enemy : clickable->liveEnemies()) EXPECT_DOUBLE_EQ(enemy.view->alpha, 1);
        tapAt(*clickable, 0, 0);
        ASSERT_EQ(clicks_.size(), 1u);
        // The flag says whether the enemy this tap hits is the last one, so it is true for a
        // single enemy even though that enemy is still in the live list.
        EXPECT_EQ(clicks_[0]["allDead"], c.enemies == 1);
        clickable->getViewObject()->removeSelf();
    }
}

TEST_F(CompQuestClickableTest, TheNearestEnemyIsRatedByHalfOrWholeWidth) {
    const auto clickable = game();
    clickable->spawnEnemies(group(1));
    advance(500);
    const auto& enemy = clickable->liveEnemies().front();
    ASSERT_GT(enemy.width, 0);
    struct Case {
        double widths;  // the tap's distance from the enemy in its own widths
        double rating, coins;
    };
    // Both limits are inclusive: up to half a width rates 1 with 7 coins, up to a whole width 0.5
    // with 5, and anything farther 0 with 3.
    for (const Case c : {Case{0, 1, 7}, Case{0.5, 1, 7}, Case{0.51, 0.5, 5}, Case{1, 0.5, 5}, Case{1.01, 0, 3}, Case{2, 0, 3}}) {
        SCOPED_TRACE(c.widths);
        clicks_.clear();
        // The reference to the enemy stays usable through all six taps, since no tap takes it off
        // the live list.
        tapAt(*clickable, enemy.view->x + c.widths * enemy.width, enemy.view->y);
        ASSERT_EQ(clicks_.size(), 1u);
        EXPECT_EQ(clicks_[0]["tapRating"], c.rating);
        EXPECT_EQ(clicks_[0]["tapRatingCoins"], c.coins);
        EXPECT_EQ(clicks_[0]["enemies"][0]["id"], enemy.id);
    }
}

TEST_F(CompQuestClickableTest, SetQuestDataAnnouncesAnUpdateAndNoClick) {
    const auto clickable = game();
    std::vector<Value> updates;
    listener_.setHandler(std::string(CompQuestClickable::updateEvent) + "Handler",
                         [&updates](qvlib::EventDispatcher&, const Value& data) { updates.push_back(data); });
    listener_.subscribeTo(*clickable, CompQuestClickable::updateEvent);
    clickable->setQuestData();
    // Compares the whole list, so a second announcement or an extra key would fail as well.
    EXPECT_EQ(updates, std::vector<Value>{Value({{"name", "questClickUpdate"}})});
    EXPECT_TRUE(clicks_.empty());
}

TEST_F(CompQuestClickableTest, OnEqualDistancesTheEnemySpawnedFirstDies) {
    const auto clickable = game({0.5, 0.5, 0.5, 0.5});  // every height alike
    clickable->spawnEnemies(group(2));
    advance(700);
    const auto& live = clickable->liveEnemies();
    // With equal heights, the point halfway between the two columns is equally far from both
    // enemies, which forces the tie.
    const double between = (live[0].view->x + live[1].view->x) / 2;
    tapAt(*clickable, between, live[0].view->y);
    ASSERT_EQ(clicks_.size(), 1u);
    EXPECT_EQ(clicks_[0]["enemies"][0]["id"], live[0].id);
    EXPECT_EQ(clicks_[0]["allDead"], false);
}

TEST_F(CompQuestClickableTest, KillsPlayTheFourEffectSetsInTurnWithThePerfectLabelForPerfectTaps) {
    const auto clickable = game();
    ASSERT_EQ(clickable->effectSets().size(), 4u);
    // Five kills for four sets: the fifth has index 4 % 4 = 0 and must use the first set again.
    const double ratings[] = {1, 0, 0.5, 1, 0};
    for (std::size_t kill = 0; kill < 5; ++kill) {
        SCOPED_TRACE(kill);
        clickable->resetEnemies();
        clickable->spawnEnemies(group(1));
        advance(500);
        const std::size_t set = kill % 4;
        EXPECT_EQ(clickable->nextEffectSet(), set);
        // Copied, not referenced, because killEnemy takes the entry off the live list while its id
        // and view are still needed below.
        const auto enemy = clickable->liveEnemies().front();
        clickable->killEnemy(enemy.id, ratings[kill]);
        EXPECT_TRUE(clickable->liveEnemies().empty());
        advance(50);
        const auto& effects = clickable->effectSets()[set];
        EXPECT_TRUE(effects.explosion->getViewObject()->isVisible);
        EXPECT_EQ(effects.perfect->isVisible, ratings[kill] == 1);
        for (std::size_t other = 0; other < 4; ++other) {
            if (other != set) {
                EXPECT_FALSE(clickable->effectSets()[other].explosion->getViewObject()->isVisible);
            }
        }
        advance(300);
        EXPECT_TRUE(enemy.view->_quorvel_object_removed());
        // Lets this kill's effects run out, so that the next pass can expect the other three sets
        // to be hidden.
        advance(1500);
    }
}

TEST_F(CompQuestClickableTest, ExitLeavesAnEmptyFieldAndEnterBuildsTheEffectsAgain) {
    const auto clickable = game();
    clickable->spawnEnemies(group(3));
    advance(100);  // the later two are still to come in
    // Keeps the last enemy's view alive, so its removal can be checked after exit has emptied the
    // list.
    const auto coming = clickable->liveEnemies().back().view;
    clickable->exit();
    EXPECT_TRUE(clickable->liveEnemies().empty());
    EXPECT_TRUE(clickable->effectSets().empty());
    EXPECT_FALSE(clickable->isTouchDisabled());
    EXPECT_TRUE(coming->_quorvel_object_removed());
    // Long enough for the enemies that were still to come in; none of them may turn up or make
    // taps count after exit.
    advance(1000);
    tapAt(*clickable, 0, 0);
    EXPECT_TRUE(clicks_.empty());
    clickable->enter();
    EXPECT_EQ(clickable->effectSets().size(), 4u);
    clickable->spawnEnemies(group(1));
    advance(500);
    tapAt(*clickable, 0, 0);
    EXPECT_EQ(clicks_.size(), 1u);
}

TEST_F(CompQuestClickableTest, TheHintWaitsOnTheHighestEnemyAndFollowsTheFirstOneLeft) {
    const auto clickable = game();
    clickable->spawnEnemies(group(3));
    // Smaller y is higher on the screen. On equal heights min_element returns the earliest, so the
    // hint must also choose the enemy spawned first.
    const auto highest = std::min_element(clickable->liveEnemies().begin(), clickable->liveEnemies().end(),
                                          [](const auto& a, const auto& b) { return a.view->y < b.view->y; });
    ASSERT_TRUE(clickable->hint());
    // Held here so that its missing parent can be checked once the clickable has let go of the
    // hint.
    const auto hintView = clickable->hint()->getViewObject();
    EXPECT_EQ(hintView->x, highest->view->x);
    EXPECT_EQ(hintView->y, highest->view->y);
    EXPECT_EQ(hintView->xScale, std::abs(highest->view->xScale));

    clickable->receivedClick();
    EXPECT_FALSE(clickable->hint());
    EXPECT_FALSE(hintView->parent());
    // After the first enemy's death the hint goes to the new front of the list, no longer to the
    // highest enemy.
    clickable->killEnemy(clickable->liveEnemies().front().id);
    ASSERT_TRUE(clickable->hint());
    EXPECT_EQ(clickable->hint()->getViewObject()->x, clickable->liveEnemies().front().view->x);

    clickable->resetEnemies();
    EXPECT_FALSE(clickable->hint());
}

}  // namespace
}  // namespace ui::components
