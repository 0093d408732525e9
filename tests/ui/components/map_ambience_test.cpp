/*
 * Runs the map's drifting clouds and flying birds on simulated time and compares their positions
 * with calculated ones. Components are created under the stage root, started with enter() or
 * doFlying(), moved on with advance() and stopped with exit(). The cloud tests read the x of a
 * layer's strips, first for one layer, then for the two layers of a real map, then for a leader
 * and a follower sharing one clock. The bird tests check the geometry of a flight line separately
 * from the flight along it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/display/stage.h"
#include "platform/runtime/runtime.h"
#include "qvlib/utils/random.h"
#include "support/fixture.h"
#include "ui/layouts/layouts.h"
#include "ui/animations/bird.h"
#include "ui/components/comp_bird.h"
#include "ui/components/comp_clouds.h"
#include "ui/components/comp_scrollable_map.h"

namespace ui::components {
namespace {

using platform::display::Point;
using platform::runtime::Runtime;
using support::advance;

// Copies the positions in the order of strips(), so the result can be compared with a later one
// after the strips have moved.
std::vector<double> stripXs(const CompClouds& clouds) {
    std::vector<double> xs;
    for (const auto& strip : clouds.strips()) xs.push_back(strip->x);
    return xs;
}

// The layout that must survive each wrap: the first strip begins between -half and 0, and each
// next one exactly half further right. With half 500 that could be -200, 300, 800. Since the first
// entry must stay the leftmost, strips() has to follow the order on screen and not the order of
// creation. Needs at least one strip.
void expectSideBySide(const CompClouds& clouds, double half) {
    const auto xs = stripXs(clouds);
    EXPECT_GE(xs.front(), -half - 1e-9);
    EXPECT_LE(xs.front(), 0);
    for (std::size_t k = 1; k < xs.size(); ++k) EXPECT_NEAR(xs[k] - xs[k - 1], half, 1e-9);
}

class MapAmbienceTest : public support::GameTest {
protected:
    void SetUp() override {
        support::GameTest::SetUp();
        platform::display::Stage::resetForTests();
        support::installSkinImageIndex();
        ui::layouts::loadLayouts();
        // A fixed seed makes the random cloud and bird placement the same on each run.
        qvlib::utils::seedRandom(7);
    }
    static platform::display::Group& root() { return platform::display::Stage::getInstance().root(); }
    // The widget options take a shared pointer, while the stage hands out its root as a reference.
    // shared_from_this() joins the existing ownership instead of starting a second one.
    static std::shared_ptr<platform::display::Group> rootPtr() {
        return std::static_pointer_cast<platform::display::Group>(root().shared_from_this());
    }
};

TEST_F(MapAmbienceTest, CloudStripsStaySideBySideWhileTheyWrap) {
    const double half = 500;
    const auto clouds = CompClouds::create(root(), {2 * half, 400, 1000});
    ASSERT_TRUE(clouds);
    EXPECT_FALSE(clouds->getViewObject()->isVisible);
    for (const auto& strip : clouds->strips()) {
        ASSERT_EQ(strip->numChildren(), 4u);
        for (const auto& cloud : strip->children()) {
            // The width scale is one of two sizes and the height may differ from it by a tenth: a
            // cloud of scale 2 is between 1.8 and 2.2 high.
            EXPECT_TRUE(cloud->xScale == 2 || cloud->xScale == 3);
            EXPECT_GE(cloud->yScale, cloud->xScale * 0.9);
            EXPECT_LE(cloud->yScale, cloud->xScale * 1.1);
            EXPECT_GE(cloud->x, 20);
            EXPECT_LE(cloud->x, half);
        }
    }
    clouds->enter();
    EXPECT_TRUE(clouds->getViewObject()->isVisible);
    // Only the spacing is checked here, whatever the distance covered; the test with the map's two
    // layers measures the speed.
    for (const double ms : {250.0, 7000.0, 400.0}) {
        advance(ms);
        expectSideBySide(*clouds, half);
    }
}

TEST_F(MapAmbienceTest, CloudsFollowTheContainersOpacityOnlyWhileEntered) {
    const auto clouds = CompClouds::create(root(), {1000, 400, 1000});
    ASSERT_TRUE(clouds);
    const auto view = clouds->getViewObject();
    clouds->enter();
    view->alpha = 0.3;
    // One frame is enough for the strips to take over the opacity of their container.
    advance(platform::runtime::Runtime::frameMs);
    for (const auto& strip : clouds->strips()) EXPECT_DOUBLE_EQ(strip->alpha, 0.3);
    clouds->exit();
    EXPECT_FALSE(view->isVisible);
    // A value unlike the former 0.3, so strips that still followed after exit() would show it.
    view->alpha = 0.9;
    const double stripX = clouds->strips()[0]->x;
    advance(1000);
    for (const auto& strip : clouds->strips()) EXPECT_DOUBLE_EQ(strip->alpha, 0.3);
    EXPECT_EQ(clouds->strips()[0]->x, stripX) << "the drift stops on exit";
}

// The quest map's two layers over more than a wrap of each: the slower moves only in ticks in
// which the faster moves too, and both keep their own speeds.
TEST_F(MapAmbienceTest, TheMapsCloudLayersStepInTheSameTicksEachAtItsOwnSpeed) {
    pellux::widgets::WidgetOptions options;
    options.parent = rootPtr();
    const double mapSize = 4000;
    options.data = {{"tileData", Value::array()}, {"width", 320}, {"height", 480}, {"mapWidth", mapSize},
                    {"mapHeight", mapSize}};
    const auto map = CompScrollableMap::create(options);
    ASSERT_TRUE(map);
    ASSERT_TRUE(map->clouds(0) && map->clouds(1));
    const CompClouds* layers[2] = {map->clouds(0).get(), map->clouds(1).get()};
    // The width of one strip: the map's size converted from data units to map units, then halved.
    const double half = mapSize * CompScrollableMap::mapUnitsPerDataUnit / 2;
    map->enter();

    // Holds the strip objects themselves, because after a wrap strips().front() is a different
    // strip and its x would no longer tell the distance covered.
    std::shared_ptr<common::imagesheet_helper::ImageGroup> tracked[2];
    double trackedStart[2];
    std::vector<double> last[2];
    for (int i = 0; i < 2; ++i) {
        tracked[i] = layers[i]->strips().front();
        trackedStart[i] = tracked[i]->x;
        last[i] = stripXs(*layers[i]);
    }
    const double began = Runtime::getInstance().getTimer();
    const double runMs = 200000;
    int steps[2] = {0, 0};
    int followerAlone = 0;
    // Goes frame by frame, since a longer advance would hide which layer moved in which tick.
    while (Runtime::getInstance().getTimer() - began < runMs) {
        advance(Runtime::frameMs);
        bool moved[2];
        for (int i = 0; i < 2; ++i) {
            auto xs = stripXs(*layers[i]);
            // An exact comparison is right here: a layer that did not step keeps identical values,
            // and a wrap counts as a move as well.
            moved[i] = xs != last[i];
            steps[i] += moved[i];
            last[i] = std::move(xs);
        }
        // Counts the frames in which the slower layer moved while the faster one stood still.
        followerAlone += moved[1] && !moved[0];
    }
    EXPECT_EQ(followerAlone, 0);
    // Without a good number of steps by the slower layer, the zero above would prove nothing.
    EXPECT_GT(steps[1], 100);
    EXPECT_GT(steps[0], steps[1]);

    const auto view = layers[1]->getViewObject();
    // The size of one screen pixel in the layer's own coordinates. With 2 pixels per content unit
    // and a view scaled to 0.5 it is 1 / (2 * 0.5) = 1. It is taken from the second layer and used
    // for both.
    const double unit = 1 / (platform::display::Stage::getInstance().contentToPixels().a *
                             std::abs(view->contentTransform().a));
    const double elapsed = Runtime::getInstance().getTimer() - began;
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        // Past one wrap of its layer, not yet at the tracked strip's own.
        const double drift = elapsed / CompScrollableMap::cloudSpeeds[i] * half;
        // A cloud speed is the time in milliseconds for drifting one strip width. After about
        // 200000 ms both bounds hold for speeds between 100000 and 200000; other speeds need
        // another runMs. Beyond the upper bound the tracked strip could have wrapped itself, and
        // its x would no longer be start plus drift.
        ASSERT_GT(drift, half);
        ASSERT_LT(drift, 2 * half);
        // The strip may lag behind the exact drift by less than one pixel but never run ahead of
        // it, because it moves in pixel steps.
        EXPECT_LE(tracked[i]->x, trackedStart[i] + drift + 1e-9);
        EXPECT_GT(tracked[i]->x, trackedStart[i] + drift - unit - 1e-9);
        expectSideBySide(*layers[i], half);
    }
}

// A led layer hands its clock back when the leader exits, and each layer stops on its own exit.
TEST_F(MapAmbienceTest, EitherCloudLayerStopsOnExitAndTheOtherDriftsOn) {
    const auto leader = CompClouds::create(root(), {1000, 400, 11000});
    const auto follower = CompClouds::create(root(), {1000, 400, 14000});
    ASSERT_TRUE(leader && follower);
    leader->lead(follower);
    // Counted after creation and linking, so the phases measure only the timers that entering
    // adds.
    const auto idle = Runtime::getInstance().timerCount();
    struct Phase {
        const char* name;
        void (*change)(CompClouds& leader, CompClouds& follower);
        std::size_t timers;
        bool leaderMoves;
        bool followerMoves;
    };
    // Each phase starts from the state the one before it left, so their order matters. While any
    // layer is entered there is exactly one timer: shared when both run, and still one when the
    // leader leaves and the follower drifts on alone.
    const std::vector<Phase> phases = {
        {"both entered", [](CompClouds& l, CompClouds& f) { l.enter(), f.enter(); }, 1, true, true},
        {"leader exited", [](CompClouds& l, CompClouds&) { l.exit(); }, 1, false, true},
        {"both exited", [](CompClouds&, CompClouds& f) { f.exit(); }, 0, false, false},
        {"entered again, follower first", [](CompClouds& l, CompClouds& f) { f.enter(), l.enter(); }, 1, true, true},
        {"follower exited", [](CompClouds&, CompClouds& f) { f.exit(); }, 1, true, false},
        {"leader exited too", [](CompClouds& l, CompClouds&) { l.exit(); }, 0, false, false},
    };
    for (const auto& phase : phases) {
        SCOPED_TRACE(phase.name);
        phase.change(*leader, *follower);
        EXPECT_EQ(Runtime::getInstance().timerCount(), idle + phase.timers);
        // Read after the change, so that only drifting counts as movement and not what enter() or
        // exit() does itself.
        const auto leaderBefore = stripXs(*leader);
        const auto followerBefore = stripXs(*follower);
        advance(3000);
        EXPECT_EQ(stripXs(*leader) != leaderBefore, phase.leaderMoves);
        EXPECT_EQ(stripXs(*follower) != followerBefore, phase.followerMoves);
    }
}

struct LineCase {
    const char* name;
    Point through;
    double angle;
    Point start;
    Point end;
};

TEST_F(MapAmbienceTest, BirdLinesRunFromTheLeftEdgeTowardsTheFarEdgeWithinTheArea) {
    const double height = 400;
    // Angles are in degrees with y pointing down. Through (100, 50) at 45 degrees the line goes
    // back to the top at (50, 0) and on to the bottom at (450, 400). At 315 it starts at the left
    // edge at (0, 150) and leaves through the top at (150, 0). A level line meets neither and ends
    // at the far edge, x 3000. An upright one never reaches the left edge, so it runs from top to
    // bottom.
    const std::vector<LineCase> cases = {
        {"level", {100, 200}, 0, {0, 200}, {3000, 200}},
        {"level, pointing left, still flies right", {100, 200}, 180, {0, 200}, {3000, 200}},
        {"enters through the top, leaves through the bottom", {100, 50}, 45, {50, 0}, {450, 400}},
        {"rises out through the top", {100, 50}, 315, {0, 150}, {150, 0}},
        {"upright", {100, 200}, 90, {100, 0}, {100, 400}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto flight = CompBird::flightThrough(c.through, c.angle, height);
        EXPECT_NEAR(flight.startPosition.x, c.start.x, 1e-6);
        EXPECT_NEAR(flight.startPosition.y, c.start.y, 1e-6);
        EXPECT_NEAR(flight.endPosition.x, c.end.x, 1e-6);
        EXPECT_NEAR(flight.endPosition.y, c.end.y, 1e-6);
    }
}

TEST_F(MapAmbienceTest, ABirdFliesItsLineTurnedAlongItAndThenStartsAnother) {
    animations::bird::registerAnimation();
    pellux::widgets::WidgetOptions options;
    options.parent = rootPtr();
    options.data = {{"width", 320}, {"height", 480}};
    const auto birds = CompBird::create(options);
    ASSERT_TRUE(birds);
    ASSERT_TRUE(birds->bird(0));
    EXPECT_FALSE(birds->getViewObject()->isVisible);

    birds->doFlying({{0, 100}, {300, 500}, 0});  // 500 points: 20 s
    EXPECT_TRUE(birds->getViewObject()->isVisible);
    EXPECT_DOUBLE_EQ(birds->getViewObject()->alpha, 1);
    // The line's angle is atan2(400, 300), about 53.13 degrees; the bird is turned 30 degrees
    // less, to about 23.13.
    EXPECT_NEAR(birds->bird(0)->rotation, std::atan2(400, 300) * 180 / std::numbers::pi - 30, 1e-9);
    advance(10000);
    // Half of the 20 seconds puts the bird at the middle of the line, (150, 300). At 15 and 20
    // points per second the tolerances allow for roughly 0.13 to 0.15 seconds.
    EXPECT_NEAR(birds->bird(0)->x, 150, 2);
    EXPECT_NEAR(birds->bird(0)->y, 300, 3);

    birds->doFlying({{0, 0}, {0, 0}, 1});  // no length: over at once
    advance(2000);
    // A bird still at the origin would mean that the flight without length never ended or that no
    // other followed it.
    EXPECT_TRUE(birds->bird(1)->x != 0 || birds->bird(1)->y != 0) << "a new flight has begun";
    birds->exit();
    EXPECT_FALSE(birds->getViewObject()->isVisible);
}

}  // namespace
}  // namespace ui::components
