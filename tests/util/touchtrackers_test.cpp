#include "util/touchtrackers.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/display/stage.h"
#include "support/fixture.h"

namespace {

using platform::display::Group;
using platform::display::Stage;
using platform::display::TouchEvent;
using platform::display::TouchPhase;
using util::touchtrackers::TrackedEvent;

class TouchTrackerTest : public support::GameTest {
protected:
    std::shared_ptr<Group> target;
    std::vector<TrackedEvent> forwarded;

    void SetUp() override {
        support::GameTest::SetUp();
        target = Group::create(&Stage::getInstance().root());
        target->x = 10;  // target coordinates are content coordinates shifted by (10, 20)
        target->y = 20;
    }

    TouchEvent event(TouchPhase phase, double x, double y, double time, int id = 1) {
        TouchEvent e;
        e.phase = phase;
        e.id = id;
        e.x = x;
        e.y = y;
        e.time = time;
        e.target = target;
        return e;
    }

    util::touchtrackers::TrackerPtr begin(double x, double y, int id = 1) {
        return util::touchtrackers::create(event(TouchPhase::began, x, y, 0, id),
                                           [this](const TrackedEvent& e) { forwarded.push_back(e); });
    }
};

TEST_F(TouchTrackerTest, BeginningCapturesTheTouchWithoutCallingBack) {
    auto tracker = begin(110, 220);
    EXPECT_TRUE(tracker->hasFocus);
    EXPECT_DOUBLE_EQ(tracker->cx, 100);
    EXPECT_DOUBLE_EQ(tracker->cy, 200);
    EXPECT_DOUBLE_EQ(tracker->contentBounds().xMin, 85);  // centred: top left 25 points away
    EXPECT_DOUBLE_EQ(tracker->contentBounds().yMin, 195);
    EXPECT_EQ(Stage::getInstance().focus(1), tracker);
    EXPECT_TRUE(forwarded.empty());
}

TEST_F(TouchTrackerTest, FirstMovementGivesDeltaButNoSpeed) {
    auto tracker = begin(110, 220);
    EXPECT_TRUE(tracker->handle(event(TouchPhase::moved, 115, 217, 10)));
    EXPECT_DOUBLE_EQ(tracker->dx, 5);
    EXPECT_DOUBLE_EQ(tracker->dy, -3);
    EXPECT_DOUBLE_EQ(tracker->speedX, 0);
    EXPECT_DOUBLE_EQ(tracker->speedY, 0);
    EXPECT_DOUBLE_EQ(tracker->x, 115);
    ASSERT_EQ(forwarded.size(), 1u);
    EXPECT_TRUE(forwarded[0].touchtracker);
}

TEST_F(TouchTrackerTest, SpeedIsSmoothedAndCapped) {
    auto tracker = begin(110, 220);
    tracker->handle(event(TouchPhase::moved, 110, 220, 100));
    tracker->handle(event(TouchPhase::moved, 112, 220, 110));  // 0.9 * 0.2
    EXPECT_NEAR(tracker->speedX, 0.18, 1e-12);
    tracker->handle(event(TouchPhase::moved, 142, 220, 120));  // 0.018 + 2.7, capped
    EXPECT_NEAR(tracker->speedX, 1.5, 1e-12);
    EXPECT_DOUBLE_EQ(tracker->speedY, 0);
}

TEST_F(TouchTrackerTest, RestingFingerLosesItsSpeed) {
    auto tracker = begin(110, 220);
    tracker->handle(event(TouchPhase::moved, 110, 220, 100));
    tracker->handle(event(TouchPhase::moved, 130, 220, 110));
    ASSERT_GT(tracker->speedX, 0);
    tracker->handle(event(TouchPhase::moved, 140, 230, 161));
    EXPECT_DOUBLE_EQ(tracker->speedX, 0);
    EXPECT_DOUBLE_EQ(tracker->speedY, 0);
    EXPECT_DOUBLE_EQ(tracker->dx, 10);
    EXPECT_DOUBLE_EQ(tracker->dy, 10);
}

TEST_F(TouchTrackerTest, EndReleasesFocusAndLaterEventsAreIgnored) {
    auto tracker = begin(110, 220);
    EXPECT_TRUE(tracker->handle(event(TouchPhase::ended, 110, 220, 10)));
    EXPECT_FALSE(tracker->hasFocus);
    EXPECT_EQ(Stage::getInstance().focus(1), nullptr);
    EXPECT_FALSE(tracker->handle(event(TouchPhase::moved, 120, 220, 20)));
    EXPECT_EQ(forwarded.size(), 1u);
}

TEST_F(TouchTrackerTest, TwoTouchesKeepTheirOwnFocus) {
    auto first = begin(50, 50, 1);
    auto second = begin(150, 150, 2);
    first->handle(event(TouchPhase::ended, 50, 50, 10, 1));
    EXPECT_EQ(Stage::getInstance().focus(1), nullptr);
    EXPECT_EQ(Stage::getInstance().focus(2), second);
    EXPECT_TRUE(second->handle(event(TouchPhase::moved, 160, 150, 20, 2)));
    EXPECT_TRUE(second->hasFocus);
}

}  // namespace
