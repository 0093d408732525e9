/*
 * Drives one wait banner through a simulated clock and checks how it opens, folds and swaps its
 * extra content. Most tests schedule a text, advance the runtime by exact milliseconds and compare
 * visibility, activity and scales. Delay 0 opens the banner at full size at once, so tests of the
 * text, progress bar and custom text use it to skip the unfolding. Times add up inside a test:
 * each step continues from where the previous one stopped.
 */
#include "ui/components/comp_server_wait.h"

#include <gtest/gtest.h>

#include <functional>

#include "pellux-ui-lib/common/table_metrics.h"
#include "platform/display/stage.h"
#include "platform/runtime/runtime.h"
#include "support/fixture.h"
#include "ui/layouts/layouts.h"

namespace ui::components {
namespace {

class ServerWaitTest : public support::GameTest {
protected:
    // The banner is created last, so it starts from the reset stage with the skin index, layouts
    // and table metrics already installed.
    void SetUp() override {
        support::GameTest::SetUp();
        platform::display::Stage::resetForTests();
        support::installSkinImageIndex();
        ui::layouts::loadLayouts();
        pellux::common::testing::installTableMetrics();
        banner_ = CompServerWait::create();
        ASSERT_TRUE(banner_);
    }
    // Static because the lambdas in the case table capture nothing and could not call a member
    // that needs the fixture object.
    static void advance(double ms) { platform::runtime::Runtime::getInstance().advance(ms); }

    // What the banner looks like: hidden ("closed"), or active with its scales.
    struct Look {
        bool visible;
        bool active;
        double xScale, yScale;
    };
    Look look() const {
        const auto view = banner_->getViewObject();
        return {view->isVisible, banner_->isActive(), view->xScale, view->yScale};
    }
    // Advances to each moment (ms after the start) and compares the look there.
    void expectTimeline(const std::vector<std::pair<double, Look>>& timeline, double& clock) {
        // The clock belongs to the caller, so a second table can continue the first. Moments must
        // ascend: after a row at 100, a row at 301 advances by 201.
        for (const auto& [at, expected] : timeline) {
            advance(at - clock);
            clock = at;
            const Look actual = look();
            SCOPED_TRACE("at " + std::to_string(at) + " ms");
            EXPECT_EQ(actual.visible, expected.visible);
            EXPECT_EQ(actual.active, expected.active);
            // Scales of a hidden banner are not compared; the zeros in the hidden rows only fill
            // the fields.
            if (!expected.visible) continue;
            EXPECT_NEAR(actual.xScale, expected.xScale, 0.01);
            EXPECT_NEAR(actual.yScale, expected.yScale, 0.01);
        }
    }

    std::shared_ptr<CompServerWait> banner_;
};

// The scale both axes have at the moment of opening. The width keeps it until the height has
// unfolded.
constexpr double closed = CompServerWait::closedScale;

// The banner stands on the middle of the visible screen and its strip spans the screen's width,
// also once the HUD has moved it into a layer group of its own.
TEST_F(ServerWaitTest, TheBannerStandsCentredAcrossTheScreen) {
    const auto view = banner_->getViewObject();
    const auto layer = platform::display::Group::create();
    layer->insert(view);
    // Opening with delay 0 gives the strip its full width before the bounds are measured.
    banner_->scheduleTimer(0, "Please wait ...");
    const auto bounds = view->contentBounds();
    const auto& stage = platform::display::Stage::getInstance();
    EXPECT_NEAR((bounds.xMin + bounds.xMax) / 2, platform::display::Stage::contentWidth / 2, 1);
    EXPECT_NEAR((bounds.yMin + bounds.yMax) / 2, platform::display::Stage::contentHeight / 2, 1);
    // Only the left edge is compared; with the centre checked above, the right edge follows.
    EXPECT_NEAR(bounds.xMin, stage.screenOriginX(), 1);
}

TEST_F(ServerWaitTest, ScheduledOpeningUnfoldsHeightThenWidthAndAbortFoldsBack) {
    double clock = 0;
    banner_->scheduleTimer(100, "Loading");
    expectTimeline({{99, {false, false, 0, 0}},
                    {100, {true, true, closed, closed}},
                    {301, {true, true, closed, 1}},
                    {601, {true, true, 1, 1}}},
                   clock);
    EXPECT_EQ(banner_->shownText(), "Loading");
    // One turn takes 5000 ms. The banner opened at 100 and the clock stands at 601, so 501 ms give
    // about 36 degrees.
    EXPECT_NEAR(banner_->icon()->rotation, 360 * 501.0 / 5000, 2);  // turning since the opening
    banner_->abort();
    // The text is emptied at the abort itself, before the fold has run.
    EXPECT_EQ(banner_->text(), "");
    // The abort fell at 601, so the row at 802 looks 201 ms into the fold: the height has shrunk
    // while the width is still full.
    expectTimeline({{802, {true, true, 1, CompServerWait::foldedHeight}},
                    {1140, {false, false, 0, 0}}},  // frames step the tweens
                   clock);
    EXPECT_EQ(banner_->shownText(), "");
    const double angle = banner_->icon()->rotation;
    advance(1000);
    EXPECT_DOUBLE_EQ(banner_->icon()->rotation, angle);  // the icon stopped with the fold
}

TEST_F(ServerWaitTest, OpeningAtOnceAbortDuringTheUnfoldAndAnAbortedDelay) {
    struct Case {
        const char* name;
        std::function<void(CompServerWait&)> act;
        std::vector<std::pair<double, Look>> timeline;
    };
    const Case cases[] = {
        {"delay 0 opens at full size",
         [](CompServerWait& banner) { banner.scheduleTimer(0, "Loading"); },
         {{0, {true, true, 1, 1}}, {5000, {true, true, 1, 1}}}},
        {"abort during the unfold lets it finish, then folds",
         [](CompServerWait& banner) {
             banner.scheduleTimer(1, "Loading");
             advance(100);
             banner.abort();
         },
         {{350, {true, true, 1, 1}}, {1100, {false, false, 0, 0}}}},
        {"abort before the delay never shows it",
         [](CompServerWait& banner) {
             banner.scheduleTimer(2000, "Loading");
             advance(1999);
             banner.abort();
         },
         {{2000, {false, false, 0, 0}}, {5000, {false, false, 0, 0}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new banner for each case, so no case inherits an open or folding state.
        banner_ = CompServerWait::create();
        c.act(*banner_);
        // Row times count from the end of the case's action. In the second case 100 ms have
        // already passed, so its row at 350 is 450 ms after scheduling.
        double clock = 0;
        expectTimeline(c.timeline, clock);
    }
}

TEST_F(ServerWaitTest, SchedulingWhileOpenOrFoldingChangesNothing) {
    banner_->scheduleTimer(0, "Loading");
    // The banner is already open, so this call must not replace the text.
    banner_->scheduleTimer(0, "Matching enemy ...");
    EXPECT_EQ(banner_->shownText(), "Loading");
    banner_->abort();
    advance(100);
    banner_->scheduleTimer(0, "Matching enemy ...");  // still folding
    EXPECT_EQ(banner_->text(), "");
    // Now 600 ms after the abort the fold is over, and only from here is a new schedule accepted.
    advance(500);
    EXPECT_FALSE(banner_->isActive());
    banner_->scheduleTimer(0, "Matching enemy ...");
    EXPECT_EQ(banner_->shownText(), "Matching enemy ...");
}

TEST_F(ServerWaitTest, TheIconStandsLeftOfTheText) {
    banner_->scheduleTimer(0, "Loading");
    const double iconWidth = banner_->icon()->width();
    // The icon's place depends on the rendered width of the text, so it is read from the label's
    // own text field.
    const double textWidth = banner_->label()->renderer.lists["txtFields"].front()->width();
    EXPECT_GT(textWidth, 0);
    EXPECT_DOUBLE_EQ(banner_->label()->x, iconWidth / 4);
    // For an icon 40 wide and a text 100 wide, the label stands at 10 and the icon at 10 - 50 - 24
    // = -64.
    EXPECT_NEAR(banner_->icon()->x, iconWidth / 4 - textWidth / 2 - 0.6 * iconWidth, 1e-9);
}

TEST_F(ServerWaitTest, ProgressGrowsTheBackgroundThenFadesTheBarIn) {
    banner_->setProgress(5);  // before the bar exists: nothing
    banner_->setMaxProgress(10);
    EXPECT_FALSE(banner_->progressBar());
    banner_->scheduleTimer(0, "Please wait ...");
    banner_->activateProgress();
    const auto bg = banner_->background();
    const auto bar = banner_->progressBar()->getViewObject();
    EXPECT_FALSE(bar->isVisible);
    // The bar must stay hidden until the background has grown to make room, which is done after
    // 301 ms.
    advance(301);
    EXPECT_NEAR(bg->yScale, CompServerWait::grownScale, 1e-9);
    EXPECT_NEAR(bg->y, CompServerWait::grownY, 1e-9);
    EXPECT_TRUE(bar->isVisible);
    // 401 ms after activation the fade is about half way; the next 101 ms complete it.
    advance(100);
    EXPECT_NEAR(bar->alpha, 0.5, 0.1);
    advance(101);
    banner_->setMaxProgress(40);
    banner_->setProgress(10);
    // The percentage is progress over maximum, 10 of 40, and is appended to the banner's own text.
    EXPECT_EQ(banner_->shownText(), "Please wait ... Updating: 25%");

    banner_->deactivateProgress();
    // The order is reversed on the way out: the bar has faded by 240 ms, and the background is
    // back to its size by 240 + 150 + 190 = 580 ms.
    advance(240);
    EXPECT_DOUBLE_EQ(bar->alpha, 0);
    EXPECT_EQ(banner_->shownText(), "Please wait ...");
    advance(150);
    EXPECT_GT(bg->yScale, 1.4);  // inExpo: slow at first
    advance(190);
    EXPECT_DOUBLE_EQ(bg->yScale, 1);
    EXPECT_DOUBLE_EQ(bg->y, 0);
}

TEST_F(ServerWaitTest, CustomTextFadesInAfterTheBackgroundGrewAndReplacesTheBar) {
    banner_->scheduleTimer(0, "Please wait ...");
    banner_->activateProgress();
    // Lets the background grow and the bar fade in fully, so the custom text has a visible bar to
    // replace.
    advance(600);
    banner_->activateCustomText("Back soon");
    EXPECT_FALSE(banner_->progressBar()->getViewObject()->isVisible);
    const auto custom = banner_->customLabel();
    EXPECT_FALSE(custom->isVisible);
    advance(301);
    EXPECT_TRUE(custom->isVisible);
    // 801 ms after activation the text is half faded in, a much slower fade than the bar's.
    advance(500);
    EXPECT_NEAR(custom->alpha, 0.5, 0.05);
    advance(501);
    EXPECT_EQ(banner_->shownText(), "Please wait ... Back soon");

    banner_->deactivateCustomText();
    advance(240);
    EXPECT_FALSE(custom->isVisible);
    advance(340);
    EXPECT_DOUBLE_EQ(banner_->background()->yScale, 1);

    banner_->activateProgress();
    advance(600);
    banner_->abort();  // the fold resets the grown background and the bar
    advance(600);
    EXPECT_FALSE(banner_->getViewObject()->isVisible);
    EXPECT_DOUBLE_EQ(banner_->background()->yScale, 1);
    EXPECT_DOUBLE_EQ(banner_->background()->y, 0);
    EXPECT_FALSE(banner_->progressBar()->getViewObject()->isVisible);
    // Alpha must return to 0 along with the visibility, so that a later activation can fade the
    // bar in from nothing.
    EXPECT_DOUBLE_EQ(banner_->progressBar()->getViewObject()->alpha, 0);
}

TEST_F(ServerWaitTest, ARemovedBannerRunsNoTimerOrTween) {
    banner_->scheduleTimer(500, "Loading");
    banner_->activateCustomText("Back soon");
    // The view goes while the opening is still pending. The fixture's pointer keeps the component
    // alive, so its state can still be asked for afterwards.
    banner_->getViewObject()->removeSelf();
    // Runs well past the 500 ms at which the banner would have opened.
    advance(2000);
    EXPECT_FALSE(banner_->isActive());
    EXPECT_FALSE(banner_->getViewObject()->isVisible);
}

}  // namespace
}  // namespace ui::components
