/*
 * Tests the geometry helpers on a real stage: areas, scales and positions across nested groups,
 * then placing, flying and dragging of widgets. Most expected numbers come from turning local
 * coordinates into screen ones, or back, through the groups' offsets and scales. Flights run on a
 * clock moved by hand, and drags on touches fed into the input. The fixture builds the scaled
 * frames and widgets they share.
 */
#include "util/gfxutil.h"

#include <gtest/gtest.h>

#include "pellux-ui-lib/widgets/container.h"
#include "platform/display/shapes.h"
#include "platform/display/stage.h"
#include "platform/input/input.h"
#include "platform/runtime/runtime.h"
#include "support/fixture.h"
#include "support/log_recorder.h"

namespace {

using namespace util::gfxutil;
using platform::display::Group;
using platform::display::Rect;
using platform::display::Stage;
using platform::display::TouchPhase;
using platform::input::Input;
using platform::runtime::Runtime;
using pellux::widgets::WidgetPtr;

class GfxUtilTest : public support::GameTest {
protected:
    static Group& root() { return Stage::getInstance().root(); }

    void SetUp() override {
        support::GameTest::SetUp();
        // widget() refers to "t.spot", so this layout must be set before the first widget is made.
        pellux::layouts::LayoutManager::getInstance().setLayout({{"t", {{"spot", {{"x", 0}, {"y", 0}}}}}});
    }

    // A group that shifts by (x, y) and scales by `scale`.
    std::shared_ptr<Group> frame(Group* parent, double x, double y, double scale) {
        auto group = Group::create(parent);
        group->x = x;
        group->y = y;
        group->xScale = group->yScale = scale;
        return group;
    }

    // A container widget at (x, y) holding a centred w x h rectangle.
    WidgetPtr widget(const std::shared_ptr<Group>& parent, double x, double y, double w, double h) {
        auto options = std::make_shared<pellux::widgets::WidgetOptions>();
        options->data = {{"layout", "t.spot"}};
        options->parent = parent;
        auto result = pellux::widgets::createContainer(options);
        // Starting at minus half its size puts the rectangle's centre on the widget's origin, so
        // the widget's position is also the centre of what is seen.
        platform::display::newRect(result.get(), -w / 2, -h / 2, w, h);
        result->x = x;
        result->y = y;
        return result;
    }
};

// Its rectangle is 10 x 10 while its own area says 3 x 4, so a result of 4 proves that the
// object's own answer goes before its bounds.
class OwnArea : public Rect, public ContentAreaSource {
public:
    OwnArea() : Rect(10, 10) {}
    ContentArea getContentArea() const override { return {1, 2, 3, 4}; }
};

TEST_F(GfxUtilTest, ContentAreaFollowsScaledNestedGroups) {
    const auto outer = frame(&root(), 100, 50, 2);
    const auto inner = frame(outer.get(), 10, 20, 0.5);  // content = 100 + 2 * (10 + 0.5 * local)
    const auto rect = platform::display::newRect(inner.get(), 30, 40, 40, 20);  // centred at (50, 50)
    // The area gives the centre and the full size on screen: x = 100 + 2 * (10 + 0.5 * 50) = 170,
    // y = 50 + 2 * (20 + 0.5 * 50) = 140, and the scales 2 and 0.5 cancel out, leaving 40 x 20.
    const auto area = getContentArea(rect);
    ASSERT_TRUE(area);
    EXPECT_DOUBLE_EQ(area->x, 170);
    EXPECT_DOUBLE_EQ(area->y, 140);
    EXPECT_DOUBLE_EQ(area->dx, 40);
    EXPECT_DOUBLE_EQ(area->dy, 20);

    const auto quad = getContentArea(widget(outer, 0, 0, 20, 10));  // half extents 20 and 10 on screen
    ASSERT_TRUE(quad);
    EXPECT_DOUBLE_EQ(quad->x, 100);
    EXPECT_DOUBLE_EQ(quad->dx, 40);
    EXPECT_DOUBLE_EQ(quad->dy, 20);

    const auto own = getContentArea(std::make_shared<OwnArea>());
    ASSERT_TRUE(own);
    EXPECT_DOUBLE_EQ(own->dy, 4);
}

TEST_F(GfxUtilTest, AbsentObjectWarnsAndGivesNothing) {
    support::LogRecorder recorder;
    EXPECT_FALSE(getContentArea(nullptr));
    // One absent object is enough, even when the other one is valid.
    EXPECT_FALSE(getScaleFactorFromToDisplayObjects(platform::display::newRect(&root(), 0, 0, 5, 5), nullptr));
    EXPECT_FALSE(getPositionRelativeToContainer(nullptr, Group::create(&root())));
    const std::string out = recorder.take();
    EXPECT_NE(out.find("Display object is nil in getContentArea"), std::string::npos);
    EXPECT_NE(out.find("gfxutil_test.cpp"), std::string::npos);  // the caller's place
    // The log has already been taken, so only the empty result is checked here, not a warning.
    EXPECT_FALSE(getWidthAndHeightFromDispObject(nullptr));
}

TEST_F(GfxUtilTest, ScalesAndPositionsBetweenObjects) {
    const auto scaled = frame(&root(), 0, 0, 2);
    const auto small = platform::display::newRect(scaled.get(), 0, 0, 10, 20);  // 20 x 40 on screen
    small->xScale = 0.5;                                                         // 10 x 40
    const auto big = platform::display::newRect(&root(), 100, 100, 30, 80);
    // The plain factors compare sizes on screen: 30 / 10 = 3 and 80 / 40 = 2.
    const auto factors = getScaleFactorFromToDisplayObjects(small, big);
    ASSERT_TRUE(factors);
    EXPECT_DOUBLE_EQ(factors->x, 3);
    EXPECT_DOUBLE_EQ(factors->y, 2);
    // This one includes the scale the object already has: 3 * 0.5 = 1.5 and 2 * 1 = 2. Set as the
    // scale of small, these values make it as large as big, where the plain factor 3 would make it
    // twice too wide.
    const auto cover = getAbsoluteScaleFromTo(small, big);
    ASSERT_TRUE(cover);
    EXPECT_DOUBLE_EQ(cover->x, 1.5);
    EXPECT_DOUBLE_EQ(cover->y, 2);

    const auto container = frame(&root(), 40, 60, 4);
    // Offset first, then scale: (115 - 40) / 4 = 18.75 and (140 - 60) / 4 = 20.
    const auto position = getPositionRelativeToContainer(big, container);  // big's centre (115, 140)
    ASSERT_TRUE(position);
    EXPECT_DOUBLE_EQ(position->x, 18.75);
    EXPECT_DOUBLE_EQ(position->y, 20);

    const auto size = getWidthAndHeightFromDispObject(small);
    ASSERT_TRUE(size);
    EXPECT_DOUBLE_EQ(size->width, 10);
    EXPECT_DOUBLE_EQ(size->height, 40);
    // Bounds are plain values that cannot be absent, so the factors come back without an optional.
    const auto boundsFactors = getScaleFactorFromToContentBounds(small->contentBounds(), big->contentBounds());
    EXPECT_DOUBLE_EQ(boundsFactors.x, 3);
    EXPECT_DOUBLE_EQ(boundsFactors.y, 2);
}

struct ScreenCase {
    int pixelWidth, pixelHeight;
    double width, height;
};

TEST_F(GfxUtilTest, RealScreenSizeAddsBothLetterboxMargins) {
    // With content of 320 x 480 the smaller of the two pixel ratios sets the scale. For 640 x 1200
    // that is 2, so the height is 600 units, 60 more than the content at either end; for 960 x 960
    // it is also 2, and the width grows to 480.
    const ScreenCase cases[] = {{320, 480, 320, 480}, {640, 1200, 320, 600}, {960, 960, 480, 480}};
    for (const ScreenCase& c : cases) {
        Stage::getInstance().setScreenSize(c.pixelWidth, c.pixelHeight);
        EXPECT_DOUBLE_EQ(getRealScreenWidth(), c.width) << c.pixelWidth << "x" << c.pixelHeight;
        EXPECT_DOUBLE_EQ(getRealScreenHeight(), c.height) << c.pixelWidth << "x" << c.pixelHeight;
    }
}

TEST_F(GfxUtilTest, PlacingBelowAndCentring) {
    const auto upper = platform::display::newRect(&root(), 0, 80, 10, 40);  // y 100
    const auto lower = platform::display::newRect(&root(), 0, 0, 10, 20);
    // The lower edge of upper is at 100 + 20 = 120; the gap of 5 and half of lower's height, 10,
    // put its centre at 135. Without a gap it is 130, and an absent upper leaves lower where it
    // was.
    positionDispObjectBelowDisplayObject(upper, lower, 5);
    EXPECT_DOUBLE_EQ(lower->y, 135);
    positionDispObjectBelowDisplayObject(upper, lower);
    EXPECT_DOUBLE_EQ(lower->y, 130);
    positionDispObjectBelowDisplayObject(nullptr, lower, 5);
    EXPECT_DOUBLE_EQ(lower->y, 130);

    const auto group = Group::create(&root());
    platform::display::newRect(group.get(), 10, 10, 40, 20);
    setCenterReferencePoint(group);
    setCenterReferencePoint(nullptr);
    EXPECT_DOUBLE_EQ(group->x, 30);  // the centre, without moving on screen
    EXPECT_DOUBLE_EQ(group->y, 20);
    EXPECT_DOUBLE_EQ(group->contentBounds().xMin, 10);
    // The left edge goes to 30 - 2 * 20 = -10; scaled about its former origin it would have gone
    // to 20.
    group->xScale = 2;  // now scales about its centre
    EXPECT_DOUBLE_EQ(group->contentBounds().xMin, -10);
}

// Container, reward and target hang in three frames with different offsets and scales, so a flight
// lands right only if each position is converted through the screen.
class FlightTest : public GfxUtilTest {
protected:
    std::shared_ptr<Group> container;
    WidgetPtr reward;
    platform::display::ObjectPtr target;
    int calls = 0;
    bool removedBeforeCallback = false;

    void SetUp() override {
        GfxUtilTest::SetUp();
        container = frame(&root(), 20, 0, 2);
        reward = widget(frame(&root(), 0, 100, 1), 60, 0, 10, 10);    // on screen at (60, 100)
        target = platform::display::newRect(frame(&root(), 200, 300, 3).get(), 0, 0, 4, 4);  // origin (206, 306)
    }
    void fly(std::optional<FlightOptions> options = std::nullopt) {
        auto done = [this] {
            ++calls;
            // Read inside the callback, since a look afterwards could not tell whether the removal
            // came first.
            removedBeforeCallback = reward->_quorvel_object_removed();
        };
        // Without options the argument is left out, so that the function's own default times are
        // tested.
        if (options) moveObjectToCustomTarget(container, reward, target, done, *options);
        else moveObjectToCustomTarget(container, reward, target, done);
    }
};

// The reward moves into the container without a visible jump: (60 - 20) / 2 = 20, 100 / 2 = 50,
// and scale 0.5 undoes the container's 2. It then has 73 and 103 units to go.
TEST_F(FlightTest, FlightEndsOnTargetThenRemovesAndCallsBack) {
    fly();
    EXPECT_EQ(reward->parent(), container.get());
    EXPECT_DOUBLE_EQ(reward->x, 20);  // same place and size on screen
    EXPECT_DOUBLE_EQ(reward->y, 50);
    EXPECT_DOUBLE_EQ(reward->xScale, 0.5);
    // The goal is (93, 153) in the container; the flight covers 400 / 550 of the way there.
    Runtime::getInstance().advance(400);
    EXPECT_NEAR(reward->x, 20 + 73.0 * 400 / 550, 1e-6);
    EXPECT_NEAR(reward->y, 50 + 103.0 * 400 / 550, 1e-6);
    EXPECT_NEAR(reward->xScale, 0.75, 1e-6);
    EXPECT_NEAR(reward->alpha, 1, 1e-6);
    // 540 ms are just short of the 550 the flight takes; the next 20 go past its end.
    Runtime::getInstance().advance(140);
    EXPECT_EQ(calls, 0);
    Runtime::getInstance().advance(20);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(removedBeforeCallback);
    EXPECT_DOUBLE_EQ(reward->x, 93);
    EXPECT_DOUBLE_EQ(reward->y, 153);
    EXPECT_NEAR(reward->xScale, 0.01, 1e-9);
    EXPECT_NEAR(reward->alpha, 0, 1e-9);
}

TEST_F(FlightTest, OptionsSplitTheWayByTheirTimes) {
    // The first part takes 150 of 450 ms and so covers a third of the way. The callback is still
    // due at 430 ms and has come by 470.
    fly(FlightOptions{150, 300});
    Runtime::getInstance().advance(150);
    EXPECT_NEAR(reward->x, 20 + 73.0 / 3, 1e-6);
    Runtime::getInstance().advance(280);
    EXPECT_EQ(calls, 0);
    Runtime::getInstance().advance(40);
    EXPECT_EQ(calls, 1);
}

TEST_F(FlightTest, MissingTargetEndsAtOnceAndRemovedObjectNeverCallsBack) {
    // With no target there is nothing to wait for: the callback runs before the call returns, and
    // the reward is removed all the same.
    moveObjectToCustomTarget(container, reward, nullptr, [this] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(reward->_quorvel_object_removed());

    reward = widget(container, 0, 0, 10, 10);
    fly();
    Runtime::getInstance().advance(100);
    // Removed in mid-flight: the count stays at 1 although the clock runs well past the flight's
    // end.
    reward->removeSelf();
    Runtime::getInstance().advance(1000);
    EXPECT_EQ(calls, 1);
}

TEST_F(GfxUtilTest, DraggingMovesTheWidgetUnderTheFinger) {
    const auto parent = frame(&root(), 100, 100, 2);
    const auto dragged = widget(parent, 10, 20, 20, 10);  // on screen: 40 x 20 around (120, 140)
    dragged->xScale = dragged->yScale = 1.5;             // 60 x 30
    makeWidgetDraggable(dragged, std::string("hud"));
    // The overlay is the last child, so it lies on top of the widget's content; it must cover the
    // widget as scaled, 60 wide.
    const auto overlay = std::dynamic_pointer_cast<Rect>(dragged->children().back());
    ASSERT_TRUE(overlay);
    EXPECT_DOUBLE_EQ(overlay->contentWidth(), 60);
    EXPECT_NEAR(overlay->fill.a, 60.0 / 255, 1e-6);

    auto& input = Input::getInstance();
    input.touch(1, TouchPhase::began, 140, 145);  // off the widget's centre
    // The overlay takes the focus of this touch, so later moves reach it even when the finger
    // leaves the widget.
    EXPECT_EQ(Stage::getInstance().focus(1), overlay);
    // Only the parent's scale of 2 divides the finger's way. Dividing by the widget's own 1.5 as
    // well would leave it behind the finger.
    input.touch(1, TouchPhase::moved, 240, 125);  // 100 and -20 on screen: 50 and -10 in the parent
    EXPECT_DOUBLE_EQ(dragged->x, 60);
    EXPECT_DOUBLE_EQ(dragged->y, 10);
    support::LogRecorder recorder;
    input.touch(1, TouchPhase::ended, 240, 125);
    EXPECT_TRUE(recorder.has("hud x 60 y 10"));
    EXPECT_EQ(Stage::getInstance().focus(1), nullptr);

    // The end point lies on the widget, which now covers 190 to 250 across and 105 to 135 down,
    // but a touch that began elsewhere must not pick it up.
    input.touch(1, TouchPhase::began, 10, 10);   // begins beside it, then slides over it
    input.touch(1, TouchPhase::moved, 240, 125);
    EXPECT_DOUBLE_EQ(dragged->x, 60);
}

}  // namespace
