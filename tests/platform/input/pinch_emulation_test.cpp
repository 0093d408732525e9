/*
 * Turns one pointer into two fingers and checks the touch events that come out. The fixture's
 * observer copies events from Input into seen in the order they arrive, so the cases read them by
 * index or, through last(), by finger id. A wheel call makes a whole gesture by itself, while
 * mouse calls build one up from press to release.
 */
#include "platform/input/pinch_emulation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

#include "platform/input/input.h"
#include "support/fixture.h"

namespace {

using platform::display::TouchEvent;
using platform::display::TouchPhase;
using platform::input::Input;
using platform::input::PinchEmulation;

class PinchEmulationTest : public support::GameTest {
protected:
    std::vector<TouchEvent> seen;
    PinchEmulation pinch;

    void SetUp() override {
        support::GameTest::SetUp();
        // Both gestures hold two fingers down together, and Input delivers a second finger to
        // display objects only with multitouch on.
        Input::getInstance().setMultitouch(true);
        Input::getInstance().addTouchObserver([this](const TouchEvent& event) { seen.push_back(event); });
    }
    // The last position of each finger.
    std::map<int, TouchEvent> last() const {
        std::map<int, TouchEvent> fingers;
        // A later event overwrites an earlier one with the same id.
        for (const auto& event : seen) fingers[event.id] = event;
        return fingers;
    }
};

TEST_F(PinchEmulationTest, WheelStepsPinchAboutTheCursorByTheirFactor) {
    for (const double steps : {1.0, -2.0}) {
        SCOPED_TRACE(steps);
        seen.clear();
        pinch.wheel({100, 200}, steps);
        ASSERT_EQ(seen.size(), 6u);
        // After the measuring move of one finger, the other's move sets the fingers' distance.
        EXPECT_NEAR(std::abs(seen[3].x - seen[2].x) / (2 * PinchEmulation::wheelHalfSpan),
                    std::pow(PinchEmulation::wheelStepFactor, steps), 1e-12);
        EXPECT_EQ(seen[2].x, 100 - PinchEmulation::wheelHalfSpan);
        EXPECT_EQ(seen[3].y, 200);
        EXPECT_EQ(seen[4].phase, TouchPhase::ended);
        EXPECT_EQ(seen[5].phase, TouchPhase::ended);
    }
}

TEST_F(PinchEmulationTest, ModifierDragMirrorsASecondFingerAboutThePress) {
    pinch.mouse(TouchPhase::began, {100, 100}, true);
    pinch.mouse(TouchPhase::moved, {130, 90}, true);
    auto fingers = last();
    ASSERT_EQ(fingers.size(), 2u);
    // The mirror lies opposite the cursor about the press at (100, 100): 2 * 100 - 130 = 70 and 2
    // * 100 - 90 = 110.
    EXPECT_EQ(fingers[PinchEmulation::mirrorId].x, 70);
    EXPECT_EQ(fingers[PinchEmulation::mirrorId].y, 110);
    pinch.mouse(TouchPhase::ended, {130, 90}, true);
    EXPECT_EQ(last()[PinchEmulation::mirrorId].phase, TouchPhase::ended);

    seen.clear();
    // Whether a drag gets a mirror is settled at the press.
    pinch.mouse(TouchPhase::began, {10, 10}, false);
    pinch.mouse(TouchPhase::moved, {20, 10}, true);  // pressing the key mid-drag changes nothing
    EXPECT_EQ(last().size(), 1u);
}

}  // namespace
