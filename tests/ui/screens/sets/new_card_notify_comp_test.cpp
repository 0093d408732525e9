/*
 * Runs a banner with a progress bar on the test runtime's clock, which moves only when a test
 * advances it. The fixture enters the banner with 5 of 8 cards and notes where it rests. The tests
 * then measure its slides from that place, count the calls of the callback, and check an early
 * exit and a partial update.
 */
#include "ui/screens/sets/new_card_notify_comp.h"

#include <gtest/gtest.h>

#include "platform/display/stage.h"
#include "platform/runtime/runtime.h"
#include "support/hud.h"
#include "util/gfxutil.h"

namespace ui::screens::sets {
namespace {

using platform::runtime::Runtime;

class NewCardNotifyCompTest : public support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        support::installHudBars();
        banner_ = NewCardNotifyComp::create({{{"x", 10}, {"y", 90}, {"width", 0}, {"height", 0}, {"alignment", "topCenter"}},
                                             &platform::display::Stage::getInstance().root()},
                                            {{"setName", "Elfen Recruits"}, {"cardsInSet", 8}, {"cardCount", 5}});
        banner_->enter();
        // Read after enter() and before any animation, so this is the resting place that the x
        // checks are measured from.
        home_ = banner_->getViewObject()->x;
    }
    void advance(double ms) { Runtime::getInstance().advance(ms); }
    double x() const { return banner_->getViewObject()->x; }
    double value() const { return banner_->progressBar()->getCurrentValue(); }
    // Counts the calls instead of setting a flag, so a second call shows up as well as a missing
    // one. The callback captures the fixture.
    std::function<void()> count() {
        return [this] { ++done_; };
    }

    std::shared_ptr<NewCardNotifyComp> banner_;
    double home_ = 0;
    int done_ = 0;
};

TEST_F(NewCardNotifyCompTest, ItSlidesInCountsOnHoldsAndSlidesOutInFiveAndAHalfSeconds) {
    const double width = util::gfxutil::getRealScreenWidth();
    banner_->animateProgress(2, 3, count());
    EXPECT_DOUBLE_EQ(x(), home_ - width) << "it starts one screen width to the left";
    EXPECT_DOUBLE_EQ(value(), 2);
    advance(NewCardNotifyComp::slideMs / 2);
    EXPECT_GT(x(), home_ - width);
    EXPECT_LT(x(), home_);
    // The steps land just beside each boundary: this one ends 1 ms after arrival, the next 1 ms
    // before the hold is over, and the last 1 ms after the slide out.
    advance(NewCardNotifyComp::slideMs / 2 + 1);
    EXPECT_NEAR(x(), home_, 1e-6);
    EXPECT_DOUBLE_EQ(value(), 3) << "the bar moves on arrival";
    advance(NewCardNotifyComp::holdMs - 2);
    EXPECT_NEAR(x(), home_, 1e-6) << "held";
    advance(NewCardNotifyComp::slideMs / 2);
    EXPECT_GT(x(), home_);
    EXPECT_EQ(done_, 0);
    advance(NewCardNotifyComp::slideMs / 2 + 2);
    EXPECT_NEAR(x(), home_ + width, 1e-6) << "it stays where it ended";
    EXPECT_EQ(done_, 1);
    advance(10000);
    EXPECT_EQ(done_, 1);
}

TEST_F(NewCardNotifyCompTest, ExitDuringTheHoldLeavesItInPlaceAndNeverCallsOnDone) {
    banner_->animateProgress(4, 4, count());
    advance(NewCardNotifyComp::slideMs + 1000);
    EXPECT_DOUBLE_EQ(value(), 4) << "from equal to to leaves the bar as it was";
    banner_->exit();
    advance(10000);
    EXPECT_NEAR(x(), home_, 1e-6);
    EXPECT_EQ(done_, 0);
}

TEST_F(NewCardNotifyCompTest, AnUpdateChangesOnlyWhatItGives) {
    banner_->update({{"setName", "Orks Veterans"}});
    // Only setName was given, so the 8 and the 5 from SetUp() must survive.
    EXPECT_EQ(banner_->progressBar()->getRange(), (std::pair<double, double>{0, 8}));
    EXPECT_DOUBLE_EQ(value(), 5);
    EXPECT_EQ(banner_->progressBar()->labelText(), "5/8");
}

}  // namespace
}  // namespace ui::screens::sets
