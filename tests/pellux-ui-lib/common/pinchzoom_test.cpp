/*
 * Drives a pinch object with simulated fingers and checks its position and scale, and what reaches
 * the scroller's layer. Touches enter through the input layer and time passes through the runtime,
 * so taps, zooms and flings depend on the exact waits between the calls. The fixture wires one
 * scroller to one pinch object for each test; the last test adds a plain rectangle to compare
 * with. Where a test has several stages, the later ones start from the position and scale the
 * earlier ones left.
 */
#include "pellux-ui-lib/common/pinchzoom.h"

#include <gtest/gtest.h>

#include "platform/display/shapes.h"
#include "platform/display/stage.h"
#include "platform/input/input.h"
#include "platform/runtime/runtime.h"
#include "support/fixture.h"
#include "support/log_recorder.h"

namespace pellux::common {
namespace {

using platform::display::Stage;
using platform::display::TouchPhase;
using platform::input::Input;
using platform::runtime::Runtime;

// A parallax panel on the stage with one layer that follows it fully, pinchable, its bounds
// far away; fingers go through the input layer with their touch ids.
class PinchZoomTest : public support::GameTest {
protected:
    // Multitouch is switched on before any finger is sent, because the pinch tests need two touch
    // ids at once. The wide bounds keep panning and zooming from being held back; the fling test
    // narrows them itself.
    void SetUp() override {
        GameTest::SetUp();
        Input::getInstance().setMultitouch(true);
        scroller = components::ParallaxScroller::create();
        Stage::getInstance().root().insert(scroller->getContainer());
        auto picture = platform::display::newRect(nullptr, 0, 0, 320, 480);
        scroller->addLayer(1, picture, 1);
        pinch = PinchZoom::create(scroller);
        pinch->enableScaling();
        pinch->setBoundaries(-1000, 1000, -1000, 1000);
    }

    static void finger(int id, TouchPhase phase, double x, double y) { Input::getInstance().touch(id, phase, x, y); }
    static void wait(double ms) { Runtime::getInstance().advance(ms); }
    // Holds finger 1 for 50 ms, short enough to count as a tap; a hold of 150 ms is refused in a
    // later test.
    void tapAt(double x, double y) {
        finger(1, TouchPhase::began, x, y);
        wait(50);
        finger(1, TouchPhase::ended, x, y);
    }
    // Reads the element the scroller holds for layer 1, so a check on it covers the way from the
    // pinch through the scroller.
    const platform::display::DisplayObject& picture() const { return *scroller->layer.at(1).element; }

    components::ParallaxScrollerPtr scroller;
    PinchZoomPtr pinch;
};

// The panel point under the first centre follows the fingers. It starts at 120, the middle of 60
// and 180, and must lie under the new centre 150 at factor 1.5, hence x = 150 - 180 = -30.
TEST_F(PinchZoomTest, TwoFingersScaleThePanelAboutTheirCentreUntilALimitEndsThePinch) {
    finger(1, TouchPhase::began, 60, 240);
    finger(2, TouchPhase::began, 180, 240);
    EXPECT_EQ(Stage::getInstance().focus(1), nullptr) << "a scroller hears its fingers on its event layer";
    ASSERT_TRUE(pinch->distance);
    EXPECT_DOUBLE_EQ(*pinch->distance, 120);
    finger(2, TouchPhase::moved, 240, 240);  // 180 apart: factor 1.5 about the centre (150, 240)
    EXPECT_DOUBLE_EQ(pinch->xScale(), 1.5);
    EXPECT_DOUBLE_EQ(pinch->x(), 150 - 120 * 1.5);
    EXPECT_DOUBLE_EQ(pinch->y(), 240 - 240 * 1.5);
    EXPECT_TRUE(pinch->keepEvent);
    // One frame passes before the layer and the scroller's scaling centre are compared with the
    // pinch.
    wait(Runtime::frameMs);
    EXPECT_DOUBLE_EQ(picture().xScale, 1.5);
    EXPECT_DOUBLE_EQ(scroller->scalingCenter.x, 150);

    finger(2, TouchPhase::moved, 310, 240);  // factor 250 / 120: held at 2, and the pinch is over
    EXPECT_DOUBLE_EQ(pinch->xScale(), 2);
    EXPECT_FALSE(pinch->distance);
    finger(2, TouchPhase::moved, 100, 240);  // no pinch any more: the second finger changes nothing
    EXPECT_DOUBLE_EQ(pinch->xScale(), 2);
    finger(2, TouchPhase::ended, 100, 240);  // no tap: the gesture lets go
    // Finger 1 is still down here, so lifting the second finger alone gives up the focus.
    EXPECT_FALSE(pinch->isFocus);
    finger(1, TouchPhase::ended, 60, 240);
    EXPECT_DOUBLE_EQ(pinch->xScale(), 2);
}

// Both ends are excluded: 0.4 and 2 fail while 0.41 and 1.99 pass. The original scales are set by
// hand as no pinch has begun, and at 1 they make the resulting scale equal to the factor. A
// refused factor still comes back unclamped, as 2.2 does.
TEST_F(PinchZoomTest, TheScaleLimitsAreStrict) {
    pinch->xScaleOriginal = pinch->yScaleOriginal = 1;
    struct Case {
        double factor;
        bool ok;
    };
    for (const Case c : {Case{0.4, false}, Case{0.41, true}, Case{1.99, true}, Case{2, false}, Case{2.2, false}}) {
        const ScaleCheck check = pinch->checkScaleBoundings(c.factor);
        EXPECT_EQ(check.ok, c.ok) << c.factor;
        EXPECT_DOUBLE_EQ(check.sx, c.factor);
    }
}

TEST_F(PinchZoomTest, ADoubleTapZoomsInAboutThePointAndAtTwoBackOut) {
    tapAt(160, 240);
    wait(100);
    tapAt(160, 240);
    // The zoom is caught at 150 ms and again 200 ms later, when it must have finished.
    wait(150);
    EXPECT_NEAR(pinch->xScale(), 1.5, 0.05);  // half way on the in-out curve
    wait(200);
    EXPECT_DOUBLE_EQ(pinch->xScale(), 2);
    EXPECT_DOUBLE_EQ(pinch->yScale(), 2);
    // The tapped point stays under the finger: (160, 240) of the panel is at (160, 240).
    EXPECT_DOUBLE_EQ(pinch->x() + 160 * 2, 160);
    EXPECT_DOUBLE_EQ(pinch->y() + 240 * 2, 240);
    EXPECT_FALSE(scroller->constantBoundingUpdate) << "the bounds function goes with the zoom";

    tapAt(160, 240);
    wait(100);
    tapAt(160, 240);
    wait(350);
    EXPECT_DOUBLE_EQ(pinch->xScale(), 1);
    EXPECT_NEAR(pinch->x(), 0, 1e-9);
}

// Each case spoils one condition of the double tap that works above. The 350 ms are the pause of
// 300 plus a hold of 50, which is the distance between the two lifts.
TEST_F(PinchZoomTest, TapsTooFarApartTooLongOrTooWideAreNoDoubleTap) {
    struct Case {
        const char* what;
        double pauseMs;
        double holdMs;
        double moveX;
    };
    for (const Case c : {Case{"350 ms apart", 300, 50, 0}, Case{"held 150 ms", 100, 150, 0},
                         Case{"moved 10 points", 100, 50, 10}}) {
        tapAt(160, 240);
        wait(c.pauseMs);
        finger(1, TouchPhase::began, 160, 240);
        // A still finger sends no move event, so the first two cases fail on time alone.
        if (c.moveX) finger(1, TouchPhase::moved, 160 + c.moveX, 240);
        wait(c.holdMs);
        finger(1, TouchPhase::ended, 160 + c.moveX, 240);
        // Longer than the 350 ms that a zoom was given above, so one started by mistake would show
        // in the scale.
        wait(400);
        EXPECT_DOUBLE_EQ(pinch->xScale(), 1) << c.what;
        // The last case also pans the panel; the reset puts the pinch back before another case
        // runs.
        pinch->reset();
    }
}

// The stages build on each other: x rests at 120, then 150, then 140. A fling adds the last step
// times the milliseconds left of the 100 ms window, divided by 10, and is held at the bounds.
TEST_F(PinchZoomTest, ALiftedPanIsFlungTenTimesItsLastStepUnlessItRested) {
    // The recorder has to exist before the bounds are set, or the message would be missed.
    support::LogRecorder log;
    pinch->setBoundaries(-100, 150, -1000, 1000);
    EXPECT_TRUE(log.has("boundaries set to "));
    finger(1, TouchPhase::began, 100, 100);
    wait(16);
    finger(1, TouchPhase::moved, 110, 100);
    wait(16);
    finger(1, TouchPhase::moved, 120, 100);
    finger(1, TouchPhase::ended, 120, 100);  // at once: the whole 100 ms window remains
    EXPECT_DOUBLE_EQ(pinch->x(), 20);
    wait(250);
    EXPECT_GT(pinch->x(), 100);
    wait(300);
    EXPECT_DOUBLE_EQ(pinch->x(), 120);  // 20 + 10 x 10, within the bound of 150
    EXPECT_DOUBLE_EQ(picture().x, 120);

    // 40 ms after the last step the window's rest counts: 10 x 60 / 10, held at 150.
    finger(1, TouchPhase::began, 100, 100);
    finger(1, TouchPhase::moved, 110, 100);
    wait(40);
    finger(1, TouchPhase::ended, 110, 100);
    wait(600);
    // The pan reaches 130 and the fling would add 60; 190 lies past the bound.
    EXPECT_DOUBLE_EQ(pinch->x(), 150);

    // Lifted 100 ms after the last step: no fling.
    finger(1, TouchPhase::began, 100, 100);
    finger(1, TouchPhase::moved, 90, 100);
    wait(100);
    finger(1, TouchPhase::ended, 90, 100);
    wait(600);
    EXPECT_DOUBLE_EQ(pinch->x(), 140);

    // A new touch stops a fling under way.
    finger(1, TouchPhase::began, 100, 100);
    finger(1, TouchPhase::moved, 80, 100);
    finger(1, TouchPhase::ended, 80, 100);
    wait(50);
    finger(1, TouchPhase::began, 100, 100);
    const double caught = pinch->x();
    wait(600);
    EXPECT_DOUBLE_EQ(pinch->x(), caught);
}

TEST_F(PinchZoomTest, WithoutScalingASecondFingerRestartsThePanAndAPlainObjectTakesTheFocus) {
    // Inserted after the scroller, the card lies in front of it and receives the touches. Its x
    // starts at 160, the middle of its width of 320.
    auto card = platform::display::newRect(&Stage::getInstance().root(), 0, 0, 320, 480);
    const auto plain = PinchZoom::create(card);
    plain->setBoundaries(-500, 500, -500, 500);
    finger(1, TouchPhase::began, 100, 100);
    EXPECT_EQ(Stage::getInstance().focus(1), card);
    finger(2, TouchPhase::began, 200, 100);
    EXPECT_FALSE(plain->distance);
    EXPECT_EQ(plain->firstTouch->id, 2);
    finger(2, TouchPhase::moved, 230, 100);
    // Measured from the first finger's start at 100 the pan would have been 130; the restart at
    // 200 makes it 30.
    EXPECT_DOUBLE_EQ(card->x, 160 + 30);  // a pan from the second finger
    EXPECT_DOUBLE_EQ(card->xScale, 1);
    finger(2, TouchPhase::ended, 230, 100);
    finger(1, TouchPhase::ended, 100, 100);
    EXPECT_EQ(Stage::getInstance().focus(1), nullptr);
}

}  // namespace
}  // namespace pellux::common
