/*
 * Checks how layers follow a scroller's position and scale, each by its own factor, when the
 * runtime advances a frame. The tests set x, y or the scales on the scroller, run one frame and
 * read the layer elements. A frame applies the change since the last one it counted, not the
 * absolute value, and the cases for skipping, disabling and bounds all build on this.
 */
#include "pellux-ui-lib/components/comp_parallaxscroller.h"

#include <gtest/gtest.h>

#include "platform/display/shapes.h"
#include "platform/runtime/runtime.h"
#include "support/fixture.h"

namespace pellux::components {
namespace {

using platform::runtime::Runtime;

// Three layers at (10, 20) with the factors 0 (far), 0.5 and 1 (near).
class ParallaxScrollerTest : public support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        scroller = ParallaxScroller::create();
        for (int index = 1; index <= 3; ++index) {
            auto element = platform::display::newRect(nullptr, 0, 0, 100, 50);
            // With the reference point at the top left, x and y are the corner itself, and the
            // numbers expected under scaling are worked out from that.
            element->setReferencePoint(platform::display::ReferencePoint::TopLeft);
            element->x = 10;
            element->y = 20;
            scroller->addLayer(index, element, (index - 1) * 0.5);
        }
    }
    // Setting the scroller's values moves nothing by itself; the layers catch up when a frame
    // runs.
    static void frame() { Runtime::getInstance().advance(Runtime::frameMs); }
    const platform::display::DisplayObject& element(int index) const { return *scroller->layer.at(index).element; }

    ParallaxScrollerPtr scroller;
};

TEST_F(ParallaxScrollerTest, LayersFollowThePanelByTheirFactorAndSkipOnceWhenAsked) {
    EXPECT_EQ(scroller->getContainer()->numChildren(), 4u);  // the event layer and three layers
    scroller->x = -40;
    scroller->y = 10;
    frame();
    // Layers are numbered from 1 but this list counts from 0, so entry 1 is layer 2: 10 - 40 x 0.5
    // = -10.
    const auto positions = scroller->getLayerPositions();
    ASSERT_EQ(positions.size(), 3u);
    EXPECT_DOUBLE_EQ(positions[0].x, 10);
    EXPECT_DOUBLE_EQ(positions[1].x, -10);
    EXPECT_DOUBLE_EQ(positions[2].x, -30);
    EXPECT_DOUBLE_EQ(positions[2].y, 30);
    EXPECT_DOUBLE_EQ(positions[1].velocity, 0.5);

    // The flag holds for one frame, which clears it. The movement of -20 in that frame is lost to
    // layer 3 for good, while layer 2 takes its half.
    scroller->layer.at(3).skipIt = true;
    scroller->x = -60;
    frame();
    EXPECT_DOUBLE_EQ(element(3).x, -30);
    EXPECT_FALSE(scroller->layer.at(3).skipIt);
    EXPECT_DOUBLE_EQ(element(2).x, -20);
    scroller->x = -70;
    frame();
    // From -30 the layer moves by this frame's -10 alone; the skipped -20 is not made up.
    EXPECT_DOUBLE_EQ(element(3).x, -40);

    scroller->reset();
    EXPECT_DOUBLE_EQ(element(3).x, 10);
    EXPECT_DOUBLE_EQ(scroller->x, 0);
}

TEST_F(ParallaxScrollerTest, ScalingKeepsTheCentreInPlaceAndIsBoundedOnlyWhileTheScaleChanges) {
    scroller->setScalingCenter(110, 20);  // the layers' top right corner
    scroller->setBoundaries(-30, 100, -100, 100);
    // The factor weighs the change of scale as well: layer 2 gets 1 + (2 - 1) x 0.5 = 1.5. Layer 3
    // would land at 110 - 100 x 2 = -90 and is held at -30.
    scroller->xScale = scroller->yScale = 2;
    frame();
    EXPECT_DOUBLE_EQ(element(1).xScale, 1);  // factor 0 keeps its scale and place
    EXPECT_DOUBLE_EQ(element(1).x, 10);
    EXPECT_DOUBLE_EQ(element(2).xScale, 1.5);
    EXPECT_DOUBLE_EQ(element(2).x, -30);  // 110 - 100 x 1.5 = -40, held by the bounds
    EXPECT_DOUBLE_EQ(element(2).y, 20);
    EXPECT_DOUBLE_EQ(element(3).xScale, 2);
    EXPECT_DOUBLE_EQ(element(3).x, -30);

    // A move without a change of scale is not bounded.
    scroller->x = 100;
    frame();
    EXPECT_DOUBLE_EQ(element(3).x, 70);
    scroller->x = 200;
    frame();
    // The upper bound of 100 is still set here, yet 70 + 100 passes it.
    EXPECT_DOUBLE_EQ(element(3).x, 170);

    // The bounds function replaces the bounds in every frame.
    scroller->setConstantBoundingUpdate([] { return Boundings{-1000, 1000, -1000, 1000}; });
    scroller->xScale = scroller->yScale = 1;
    frame();
    EXPECT_DOUBLE_EQ(scroller->boundings->xMin, -1000);
    EXPECT_DOUBLE_EQ(element(3).xScale, 1);
}

TEST_F(ParallaxScrollerTest, ChangesWhileDisabledCountAsApplied) {
    scroller->disable();
    scroller->x = -50;
    // Both the move and the scale are swallowed while disabled, so the first frame after enabling
    // finds nothing to do.
    scroller->xScale = 1.5;
    frame();
    scroller->enable();
    frame();
    EXPECT_DOUBLE_EQ(element(3).x, 10);
    EXPECT_DOUBLE_EQ(element(3).xScale, 1);
    scroller->x = -60;
    frame();
    // The step counts from the swallowed -50, so going to -60 moves the layer by -10, from 10 to
    // 0.
    EXPECT_DOUBLE_EQ(element(3).x, 0);

    // The step ends with `destroy` and with the container's removal.
    scroller->destroy();
    scroller->x = -100;
    frame();
    EXPECT_DOUBLE_EQ(element(3).x, 0);
    // Starts the step again, so that the removal of the container is what ends it this time.
    scroller->init();
    scroller->getContainer()->removeSelf();
    frame();
    EXPECT_DOUBLE_EQ(element(3).x, 0);
}

}  // namespace
}  // namespace pellux::components
