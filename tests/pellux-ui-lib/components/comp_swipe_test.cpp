/*
 * Checks the swipe model by feeding it touch events and frames and reading its gesture, position
 * and velocity. A touch begins, moves and ends through touchEvent. After the release, frameEvent
 * carries the position on, either coasting or springing back to a limit. No display objects take
 * part, so the tests decide exactly when a frame happens.
 */
#include "pellux-ui-lib/components/comp_swipe.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/fixture.h"

namespace pellux::components {
namespace {

using platform::display::TouchEvent;
using platform::display::TouchPhase;

class SwipeTest : public support::GameTest {
protected:
    static TouchEvent at(TouchPhase phase, double x, double y) {
        TouchEvent event;
        event.phase = phase;
        event.x = x;
        event.y = y;
        return event;
    }
};

// The distance is the straight line from the start: 14 points on both axes make 19.8, and 15 make
// 21.2. Coming back to the start doesn't restore a lost tap.
TEST_F(SwipeTest, ATouchThatStaysWithinTwentyPointsOfItsStartIsATap) {
    struct Case {
        std::vector<std::pair<double, double>> moves;
        const char* gesture;
    };
    const Case cases[] = {
        {{}, "touched"},
        {{{105, 105}, {114, 114}}, "touched"},  // 19.8 points away at most
        {{{114, 114}, {100, 100}}, "touched"},
        {{{115, 115}, {100, 100}}, "none"},  // 21.2 points away once disarms the tap
    };
    for (const Case& c : cases) {
        const auto swipe = Swipe::create(0, 0, -500, -500, 500, 500);
        swipe->touchEvent(at(TouchPhase::began, 100, 100));
        EXPECT_EQ(swipe->getGesture(), "firstTouch");
        for (const auto& [x, y] : c.moves) {
            swipe->touchEvent(at(TouchPhase::moved, x, y));
            // Any move clears "firstTouch", even one that still allows a tap; the tap is reported
            // at the end of the touch.
            EXPECT_EQ(swipe->getGesture(), "none");
        }
        // Without moves the touch ends where it began. The choice yields a temporary pair, which
        // the reference keeps alive for the two names.
        const auto& [endX, endY] = c.moves.empty() ? std::pair{100.0, 100.0} : c.moves.back();
        swipe->touchEvent(at(TouchPhase::ended, endX, endY));
        EXPECT_EQ(swipe->getGesture(), c.gesture) << c.moves.size();
    }
}

TEST_F(SwipeTest, ALockedModelKeepsItsGestureAndPosition) {
    const auto swipe = Swipe::create(0, 0, -500, -500, 500, 500);
    swipe->touchEvent(at(TouchPhase::began, 100, 100));
    swipe->lock();
    swipe->touchEvent(at(TouchPhase::moved, 50, 100));
    // The end is ignored along with the move, so the touch is still under way after unlocking.
    swipe->touchEvent(at(TouchPhase::ended, 50, 100));
    EXPECT_EQ(swipe->getGesture(), "firstTouch");
    EXPECT_EQ(swipe->getPosition(), std::make_pair(0.0, 0.0));
    swipe->unlock();
    // The finger is measured from 100, the last point taken in before the lock, so the position
    // changes by 100 - 50 = 50.
    swipe->touchEvent(at(TouchPhase::moved, 50, 100));
    EXPECT_EQ(swipe->getPosition(), std::make_pair(50.0, 0.0));  // against the finger
}

TEST_F(SwipeTest, BeyondALimitTheDragFollowsAtAFifthAndTheReleaseSpringsBack) {
    const auto swipe = Swipe::create(0, 0, 0, 0, 50, 50);
    swipe->touchEvent(at(TouchPhase::began, 0, 0));
    // The last point is repeated so that the final movement is 0, and the release has no speed to
    // coast on.
    for (const double x : {-100.0, -200.0, -300.0, -300.0}) swipe->touchEvent(at(TouchPhase::moved, x, 0));
    // 100 (beyond 50) kept a fifth: 20; then 40 and 60; the last step did not move.
    EXPECT_DOUBLE_EQ(swipe->getPosition().first, 60);
    swipe->touchEvent(at(TouchPhase::ended, -300, 0));
    // The drag ended at 60, which is 10 beyond the limit of 50. Each frame keeps four fifths of
    // the excess: 10, 8, 6.4, 5.12.
    for (const double excess : {8.0, 6.4, 5.12}) {
        swipe->frameEvent();
        EXPECT_NEAR(swipe->getPosition().first - 50, excess, 1e-9);
    }

    // A release inside the limits coasts on its last movement, which decays by 0.9 a frame.
    const auto coasting = Swipe::create(0, 0, -500, -500, 500, 500);
    coasting->touchEvent(at(TouchPhase::began, 0, 0));
    coasting->touchEvent(at(TouchPhase::moved, -10, 0));
    coasting->touchEvent(at(TouchPhase::ended, -10, 0));
    coasting->frameEvent();
    coasting->frameEvent();
    // The drag gives 10, the first frame adds the full 10 and the second adds 9. The speed decays
    // after the move, so two frames leave 10 x 0.9 x 0.9 = 8.1.
    EXPECT_NEAR(coasting->getPosition().first, 10 + 10 + 9, 1e-9);
    EXPECT_NEAR(coasting->getVelocity().first, 8.1, 1e-9);
}

}  // namespace
}  // namespace pellux::components
