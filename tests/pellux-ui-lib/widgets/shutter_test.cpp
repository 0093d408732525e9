#include "pellux-ui-lib/widgets/shutter.h"

#include <gtest/gtest.h>

#include "platform/display/shapes.h"
#include "platform/display/stage.h"
#include "platform/input/input.h"
#include "platform/runtime/runtime.h"
#include "support/audio.h"
#include "support/fixture.h"

namespace pellux::widgets {
namespace {

using platform::display::TouchPhase;
using platform::runtime::Runtime;

class ShutterTest : public support::GameTest {
protected:
    // A drawer of a 320 x 100 panel moved along y.
    ShutterPtr drawer(double wayPoint1, double wayPoint2) {
        auto group = platform::display::Group::create(&platform::display::Stage::getInstance().root());
        platform::display::newRect(group.get(), 0, 0, 320, 100);
        auto shutter = CreateShutter();
        shutter->init(group, {.wayPoint1 = wayPoint1, .wayPoint2 = wayPoint2, .upSound = "up", .downSound = "down"});
        return shutter;
    }
    static void frames(int count) { Runtime::getInstance().advance(count * Runtime::frameMs); }
    static void drag(double y0, std::initializer_list<double> steps) {
        auto& input = platform::input::Input::getInstance();
        double y = y0;
        input.touch(1, TouchPhase::began, 160, y);
        for (const double step : steps) input.touch(1, TouchPhase::moved, 160, y += step);
        input.touch(1, TouchPhase::ended, 160, y);
    }
    void listen() {
        Shutter::addListener(listener);
        Shutter::addListener(listener);  // kept once
    }
    std::vector<bool> heard;
    Shutter::Listener listener = Shutter::makeListener([this](bool blocked) { heard.push_back(blocked); });
};

TEST_F(ShutterTest, ShowOvershootsBlocksTheScreenAndHideClosesWithTheSounds) {
    struct Case {
        double wayPoint1, wayPoint2, opened;
    };
    // The start position is the given first one; the overshoot always lies beyond the larger.
    for (const Case c : {Case{0, 200, 200}, Case{200, 0, 0}}) {
        SCOPED_TRACE(c.wayPoint1);
        listen();
        support::startAudioEngine({{"up", {{"type", "normal"}, {"file", "up.mp3"}}},
                                   {"down", {{"type", "normal"}, {"file", "down.mp3"}}}});
        const auto shutter = drawer(c.wayPoint1, c.wayPoint2);
        const auto group = shutter->getGrp();
        shutter->setIsScreenBlocking(true);
        EXPECT_EQ(group->y, c.wayPoint1);
        shutter->switchOver();
        drag(50, {40, 40});
        frames(10);
        EXPECT_EQ(group->y, c.wayPoint1) << "a new drawer is locked";
        EXPECT_TRUE(support::playedEffects().empty());

        shutter->unlock();
        shutter->switchOver();
        EXPECT_EQ(support::playedEffects(), std::vector<std::string>{"up"});
        frames(8);
        EXPECT_NEAR(group->y, 210, 0.5) << "the overshoot, just turning back";
        EXPECT_TRUE(Shutter::isScreenBlocked());
        EXPECT_EQ(heard, std::vector<bool>{true});
        frames(60);
        EXPECT_NEAR(group->y, c.opened, 1e-3);

        shutter->switchOver();
        EXPECT_EQ(support::playedEffects(), (std::vector<std::string>{"up", "down"}));
        EXPECT_FALSE(Shutter::isScreenBlocked());
        frames(60);
        EXPECT_NEAR(group->y, c.wayPoint1, 1e-3);
        EXPECT_NEAR(shutter->getSize(), 0, 1e-3);
        EXPECT_EQ(heard, (std::vector<bool>{true, false}));
        heard.clear();
        group->removeSelf();
    }
}

TEST_F(ShutterTest, AQuickShowAndHideLeavesTheScreenFree) {
    listen();
    const auto shutter = drawer(0, 200);
    shutter->setIsScreenBlocking(true);
    shutter->show();
    frames(4);
    shutter->hide();
    frames(60);
    EXPECT_FALSE(Shutter::isScreenBlocked());
    EXPECT_TRUE(heard.empty());
    EXPECT_NEAR(shutter->getGrp()->y, 0, 1e-3);
}

TEST_F(ShutterTest, ListenersHearOnlyChangesOfTheWholeScreensState) {
    listen();
    const auto first = drawer(0, 200), second = drawer(0, 200), bystander = drawer(0, 200);
    first->setIsScreenBlocking(true);
    second->setIsScreenBlocking(true);
    first->setScreenBlocked(true);
    second->setScreenBlocked(true);
    bystander->setScreenBlocked(true);
    EXPECT_EQ(heard, std::vector<bool>{true});
    first->setScreenBlocked(false);
    bystander->setScreenBlocked(false);
    EXPECT_TRUE(Shutter::isScreenBlocked());
    EXPECT_EQ(heard, std::vector<bool>{true});
    second->setScreenBlocked(false);
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

TEST_F(ShutterTest, AReleasedDragSettlesByTheMiddleUnlessItFlicks) {
    struct Case {
        double lastStep, rest;
    };
    // Released at 95 or 102, beyond the middle (75): a last movement of 5 back wins.
    for (const Case c : {Case{2, 150}, Case{-5, 0}}) {
        SCOPED_TRACE(c.lastStep);
        const auto shutter = drawer(0, 150);
        shutter->unlock();
        drag(50, {50, 50, c.lastStep});
        EXPECT_NEAR(shutter->getGrp()->y, 100 + c.lastStep, 1e-9);
        frames(60);
        EXPECT_NEAR(shutter->getGrp()->y, c.rest, 1e-3);
        shutter->getGrp()->removeSelf();
    }
}

TEST_F(ShutterTest, BeyondItsPositionsTheDrawerFollowsTheFingerAtAFortieth) {
    const auto shutter = drawer(0, 150);
    shutter->unlock();
    auto& input = platform::input::Input::getInstance();
    input.touch(1, TouchPhase::began, 160, 50);
    input.touch(1, TouchPhase::moved, 160, 10);
    EXPECT_NEAR(shutter->getGrp()->y, -40 + 40 / 1.025, 1e-9);
    input.touch(1, TouchPhase::ended, 160, 10);
    frames(60);
    EXPECT_NEAR(shutter->getGrp()->y, 0, 1e-3);
}

TEST_F(ShutterTest, ARemovedGroupEndsTheDrawersStep) {
    const auto shutter = drawer(0, 150);
    const auto group = shutter->getGrp();
    shutter->unlock();
    shutter->show();
    group->removeSelf();
    frames(30);
    EXPECT_EQ(group->y, 0);
}

}  // namespace
}  // namespace pellux::widgets
