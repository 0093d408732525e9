/*
 * Tests an arrow that grows from a start widget to a target, pops its head and repeats, following
 * both objects while it pulses. The fixture builds the two objects and an empty layer on the
 * stage, creates the arrow inside the start widget and counts its lost-parent events. Positions
 * are compared in content coordinates, which stay comparable when the arrow changes parent. Tests
 * that remove the start widget first move the arrow out, as it would otherwise go along with it.
 */
#include "ui/effects/fx_tutorial_arrow.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/display/shapes.h"
#include "qvlib/eventlistener.h"
#include "support/log_recorder.h"
#include "ui/effects/effect_fixture.h"

namespace ui::effects {
namespace {

using platform::display::Group;
using platform::display::GroupPtr;

// A start widget scaled by 2 at (100, 100) and a target box at (100, 300), both on the stage; the
// arrow, like the tutorial's, is moved into a layer of its own above them.
class FxTutorialArrowTest : public EffectTest {
protected:
    void SetUp() override {
        EffectTest::SetUp();
        auto& root = platform::display::Stage::getInstance().root();
        from_ = Group::create(&root);
        // The square is centred on the group's origin, so the group's position is also its centre;
        // the two centres are 200 units apart, one straight below the other.
        platform::display::newRect(from_.get(), -10, -10, 20, 20);
        from_->x = from_->y = 100;
        from_->xScale = from_->yScale = 2;
        to_ = Group::create(&root);
        platform::display::newRect(to_.get(), -10, -10, 20, 20);
        to_->x = 100;
        to_->y = 300;
        layer_ = Group::create(&root);

        arrow_ = FxTutorialArrow::create({from_, to_, std::nullopt});
        ASSERT_TRUE(arrow_);
        view_ = arrow_->getViewObject();
        listener_.setHandler("lostParentHandler", [this](qvlib::EventDispatcher& sender, const Value& data) {
            EXPECT_EQ(&sender, arrow_.get());
            EXPECT_EQ(data.value("name", ""), "lostParent");
            ++lost_;
        });
        arrow_->addEventListener(FxTutorialArrow::lostParentEvent, listener_);
    }
    void moveToLayer() {
        // The position has to be read before the insert, since afterwards the same local point
        // maps through the layer. The layer is unmoved and unscaled, so content coordinates serve
        // as its local ones, and the scale of 0.5 that undid the start widget's 2 must become 1.
        const auto position = view_->localToContent({0, 0});
        layer_->insert(view_);
        view_->x = position.x;
        view_->y = position.y;
        view_->xScale = view_->yScale = 1;
    }
    platform::display::Point lineStart() const { return view_->localToContent({arrow_->line()->x, arrow_->line()->y}); }
    static void advance(double ms) { platform::runtime::Runtime::getInstance().advance(ms); }

    GroupPtr from_, to_, layer_, view_;
    std::shared_ptr<FxTutorialArrow> arrow_;
    qvlib::EventListener listener_;
    int lost_ = 0;
};

TEST_F(FxTutorialArrowTest, HiddenForASecondThenGrowsTowardsTheTargetAndPopsTheHead) {
    EXPECT_DOUBLE_EQ(view_->xScale, 0.5);  // the start widget's own scale is undone
    EXPECT_FALSE(view_->isVisible);
    const double t0 = startOnFrame();
    arrow_->pulse();
    advanceTo(t0, FxTutorialArrow::startDelayMs - 20);
    EXPECT_FALSE(view_->isVisible);

    advanceTo(t0, FxTutorialArrow::startDelayMs + 300);
    ASSERT_TRUE(view_->isVisible);
    // The sum treats height() as the line's height before yScale, so it gives the scale at which
    // the line spans the whole distance.
    const double fullScale = 200 / arrow_->line()->height();  // 200 units from centre to centre
    // At 300 ms after the delay the line is expected at half its length, give or take 6 percent of
    // the full scale for frame timing.
    EXPECT_NEAR(arrow_->line()->yScale, fullScale / 2, fullScale * 0.06);
    EXPECT_DOUBLE_EQ(arrow_->line()->rotation, 180);  // pointing down the screen
    EXPECT_FALSE(arrow_->isHeadTweenRunning());

    advanceTo(t0, FxTutorialArrow::startDelayMs + FxTutorialArrow::growMs + 40);
    EXPECT_NEAR(arrow_->line()->yScale, fullScale, 1e-9);
    EXPECT_TRUE(arrow_->isHeadTweenRunning());
    const auto headAt = view_->localToContent({arrow_->head()->x, arrow_->head()->y});
    EXPECT_NEAR(headAt.x, 100, 1e-6);
    EXPECT_NEAR(headAt.y, 300, 1e-6);

    // A second pulse while the head tween runs changes nothing, not even the arrow's stacking.
    view_->toFront();
    arrow_->pulse();
    // The arrow was never moved to the layer in this test, so it is still a child of the start
    // widget.
    EXPECT_EQ(from_->children().back(), view_);

    advanceTo(t0, FxTutorialArrow::startDelayMs + FxTutorialArrow::cycleMs + 40);
    EXPECT_LT(arrow_->line()->yScale, fullScale * 0.1);  // the next cycle grows from nothing
}

TEST_F(FxTutorialArrowTest, FollowsAMovedStartWidgetAndReportsItsRemovalOnce) {
    moveToLayer();
    arrow_->pulse();
    advance(FxTutorialArrow::startDelayMs + 100);
    EXPECT_NEAR(lineStart().x, 100, 1e-6);
    EXPECT_NEAR(lineStart().y, 100, 1e-6);

    from_->x = 40;
    from_->y = 250;
    // 20 ms is longer than a frame, so at least one update has run since the widget moved.
    advance(20);
    EXPECT_NEAR(lineStart().x, 40, 1e-6);
    EXPECT_NEAR(lineStart().y, 250, 1e-6);
    EXPECT_EQ(lost_, 0);

    from_->removeSelf();
    advance(20);
    EXPECT_EQ(lost_, 1);
    EXPECT_FALSE(arrow_->isPulsing());
    EXPECT_FALSE(view_->isVisible);
    // The pulse ended with the report, so further frames must not send the event again.
    advance(500);
    EXPECT_EQ(lost_, 1);
}

TEST_F(FxTutorialArrowTest, RemovingTheArrowItselfEndsItQuietly) {
    arrow_->pulse();
    advance(100);
    view_->removeSelf();
    advance(100);
    // The start widget is still on the stage, so the loss of the arrow's own view must not be
    // reported as a lost parent.
    EXPECT_EQ(lost_, 0);
    EXPECT_FALSE(arrow_->isPulsing());
}

TEST_F(FxTutorialArrowTest, AHiddenTargetHidesTheArrowUntilItShowsAgain) {
    support::LogRecorder log;
    arrow_->pulse();
    advance(FxTutorialArrow::startDelayMs + 100);
    // A hidden target does not end the pulse as a removed start widget does; the arrow comes back
    // without another call to pulse.
    to_->isVisible = false;
    advance(20);
    EXPECT_FALSE(view_->isVisible);
    EXPECT_TRUE(log.has(FxTutorialArrow::hiddenTargetLine));
    to_->isVisible = true;
    advance(20);
    EXPECT_TRUE(view_->isVisible);
}

TEST_F(FxTutorialArrowTest, UpdateWithOnlyATargetKeepsTheStartAndTheDirection) {
    const auto other = Group::create(&platform::display::Stage::getInstance().root());
    platform::display::newRect(other.get(), -10, -10, 20, 20);
    other->x = 300;
    other->y = 100;
    // Null objects and an empty direction mean "keep what is set": this call changes just the
    // direction, and the next one just the target.
    arrow_->update({nullptr, nullptr, "down"});
    arrow_->update({nullptr, other, std::nullopt});
    arrow_->pulse();
    advance(FxTutorialArrow::startDelayMs + FxTutorialArrow::growMs + 40);
    EXPECT_NEAR(lineStart().x, 100, 1e-6);
    // "down" keeps the line vertical: the target shares the start's height, so the line is a stub.
    EXPECT_NEAR(arrow_->line()->yScale, 0.01, 1e-9);
}

TEST_F(FxTutorialArrowTest, MissingObjectsAreRefusedWithALogLine) {
    support::LogRecorder log;
    EXPECT_FALSE(FxTutorialArrow::create({nullptr, to_, std::nullopt}));
    EXPECT_FALSE(FxTutorialArrow::create({from_, nullptr, std::nullopt}));
    EXPECT_TRUE(log.has("fx_tutorial_arrow"));
}

}  // namespace
}  // namespace ui::effects
