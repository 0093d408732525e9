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

namespace ui::components {
namespace {

using platform::display::Point;
using support::advance;

class MapAmbienceTest : public support::GameTest {
protected:
    void SetUp() override {
        support::GameTest::SetUp();
        platform::display::Stage::resetForTests();
        support::installSkinImageIndex();
        ui::layouts::loadLayouts();
        qvlib::utils::seedRandom(7);
    }
    static platform::display::Group& root() { return platform::display::Stage::getInstance().root(); }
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
            EXPECT_TRUE(cloud->xScale == 2 || cloud->xScale == 3);
            EXPECT_GE(cloud->yScale, cloud->xScale * 0.9);
            EXPECT_LE(cloud->yScale, cloud->xScale * 1.1);
            EXPECT_GE(cloud->x, 20);
            EXPECT_LE(cloud->x, half);
        }
    }
    clouds->enter();
    EXPECT_TRUE(clouds->getViewObject()->isVisible);
    for (const double ms : {250.0, 7000.0, 400.0}) {
        advance(ms);
        const auto& strips = clouds->strips();
        const double left = strips[0]->x;
        EXPECT_GE(left, -half - 1e-9);
        EXPECT_LE(left, 0);
        for (std::size_t k = 1; k < strips.size(); ++k) EXPECT_NEAR(strips[k]->x - strips[k - 1]->x, half, 1e-9);
    }
}

TEST_F(MapAmbienceTest, CloudsFollowTheContainersOpacityOnlyWhileEntered) {
    const auto clouds = CompClouds::create(root(), {1000, 400, 1000});
    ASSERT_TRUE(clouds);
    const auto view = clouds->getViewObject();
    clouds->enter();
    view->alpha = 0.3;
    advance(platform::runtime::Runtime::frameMs);
    for (const auto& strip : clouds->strips()) EXPECT_DOUBLE_EQ(strip->alpha, 0.3);
    clouds->exit();
    EXPECT_FALSE(view->isVisible);
    view->alpha = 0.9;
    const double stripX = clouds->strips()[0]->x;
    advance(1000);
    for (const auto& strip : clouds->strips()) EXPECT_DOUBLE_EQ(strip->alpha, 0.3);
    EXPECT_EQ(clouds->strips()[0]->x, stripX) << "the drift stops on exit";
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
    EXPECT_NEAR(birds->bird(0)->rotation, std::atan2(400, 300) * 180 / std::numbers::pi - 30, 1e-9);
    advance(10000);
    EXPECT_NEAR(birds->bird(0)->x, 150, 2);
    EXPECT_NEAR(birds->bird(0)->y, 300, 3);

    birds->doFlying({{0, 0}, {0, 0}, 1});  // no length: over at once
    advance(2000);
    EXPECT_TRUE(birds->bird(1)->x != 0 || birds->bird(1)->y != 0) << "a new flight has begun";
    birds->exit();
    EXPECT_FALSE(birds->getViewObject()->isVisible);
}

}  // namespace
}  // namespace ui::components
