/*
 * Plays result banners for victory, defeat and draw and compares their glow, centre and blur
 * images with a timeline in milliseconds. The fixture resets the stage, loads the layouts and
 * gives the banners a parent group; banner() fills in that parent, and count() supplies a callback
 * that raises a shared counter. Times are absolute within a test, with a local clock passed to
 * advanceTo. Further tests interrupt or restart runs and check where a banner is placed.
 */
#include "ui/effects/fx_wonlost.h"

#include <gtest/gtest.h>

#include "pellux-ui-lib/layouts/layoutmanager.h"
#include "platform/display/stage.h"
#include "platform/runtime/runtime.h"
#include "support/fixture.h"
#include "ui/layouts/layouts.h"

namespace ui::effects {
namespace {

using Part = FxWonLost::Part;

// What one image shows: hidden, or shown at an alpha and a scale.
struct Look {
    // The defaults let a hidden image be written as {false}; its alpha and scale are then not
    // compared.
    bool shown = false;
    double alpha = 0;
    double scale = 0;
};

class FxWonLostTest : public support::GameTest {
protected:
    void SetUp() override {
        support::GameTest::SetUp();
        // The stage is reset before the parent is inserted, so that the parent hangs in the root
        // the tests go on to use.
        platform::display::Stage::resetForTests();
        support::installSkinImageIndex();
        ui::layouts::loadLayouts();
        parent_ = platform::display::Group::create();
        platform::display::Stage::getInstance().root().insert(parent_);
    }

    std::shared_ptr<FxWonLost> banner(const std::string& result) {
        auto options = FxWonLost::optionsFor(result);
        options.parent = parent_;
        return FxWonLost::create(options);
    }
    // Turns an absolute time into the step the runtime needs and records it in the caller's clock,
    // so calls must come in rising order: from 660 to 899 it advances 239 ms.
    static void advanceTo(double& now, double at) {
        platform::runtime::Runtime::getInstance().advance(at - now);
        now = at;
    }
    static void expectLook(const FxWonLost& banner, Part part, const Look& look) {
        const auto& image = *banner.image(part);
        EXPECT_EQ(image.isVisible, look.shown) << "image " << part;
        // A hidden image may hold any alpha and scale here; the exit test checks the rest alpha
        // separately.
        if (!look.shown) return;
        EXPECT_NEAR(image.alpha, look.alpha, 0.05) << "image " << part;
        EXPECT_NEAR(image.xScale, look.scale, 0.1) << "image " << part;
        EXPECT_DOUBLE_EQ(image.xScale, image.yScale);
    }
    std::function<void()> count() {
        return [this] { ++called_; };
    }

    platform::display::GroupPtr parent_;
    int called_ = 0;
};

TEST_F(FxWonLostTest, TheVictoryTimelineLandsFlaresFadesAndCallsBackAt3660) {
    struct Row {
        double at;
        Look glow, center, blur;
        int calls;
    };
    // The centre lands over 900 ms, from scale 3 to 1: at 660 its alpha is 660 / 900 = 0.73 and
    // its scale 3 - 2 * 0.73 = 1.53. The glows hold until 660, then fade and grow towards scale 6
    // over 3000 ms: at 2200 they are 1540 / 3000 = 0.51 of the way, so alpha is 0.49 and scale
    // about 3.08.
    const Row rows[] = {
        {0, {true, 1, 0.01}, {true, 0, 3}, {true, 0, 1}, 0},
        {450, {true, 1, 0.01}, {true, 0.5, 2}, {true, 0, 1}, 0},
        {660, {true, 1, 0.01}, {true, 0.73, 1.53}, {true, 0, 1}, 0},
        {899, {true, 0.92, 0.47}, {true, 1, 1}, {true, 0, 1}, 0},
        {1503, {true, 0.72, 1.69}, {true, 0.71, 1}, {true, 0.35, 2.5}, 0},
        {2200, {true, 0.49, 3.08}, {true, 0.39, 1}, {false}, 0},
        {3060, {true, 0.2, 4.8}, {false}, {false}, 0},
        {3640, {true, 0.01, 5.96}, {false}, {false}, 0},
        {3700, {false}, {false}, {false}, 1},
        {8000, {false}, {false}, {false}, 1},
    };
    const auto victory = banner("victory");
    ASSERT_TRUE(victory);
    // Without a sibling above it the banner would already be last, and the check at the end would
    // prove nothing.
    parent_->insert(platform::display::Group::create());  // something above the banner
    victory->start(count());
    double now = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.at);
        advanceTo(now, row.at);
        for (Part glow : {Part::glowBack, Part::glowFront}) expectLook(*victory, glow, row.glow);
        expectLook(*victory, Part::center, row.center);
        expectLook(*victory, Part::blur, row.blur);
        EXPECT_EQ(called_, row.calls);
    }
    EXPECT_EQ(parent_->children().back().get(), victory->getViewObject().get()) << "brought to the front";
}

TEST_F(FxWonLostTest, DefeatAndDrawGlowFromHalfTheirFinalScaleAlike) {
    const auto defeat = banner("defeat");
    const auto draw = banner("draw");
    defeat->start();
    draw->start();
    double now = 0;
    // These glows start at scale 3 and grow to 6. At 2160 they are 1500 ms into the 3000 ms fade,
    // halfway, hence 4.5 and an alpha of 0.5.
    const std::pair<double, double> glowScales[] = {{0, 3}, {660, 3}, {2160, 4.5}};
    for (const auto& [at, glowScale] : glowScales) {
        SCOPED_TRACE(at);
        advanceTo(now, at);
        for (const auto& result : {defeat, draw}) {
            expectLook(*result, Part::glowFront, {true, at <= 660 ? 1 : 0.5, glowScale});
            EXPECT_DOUBLE_EQ(result->image(Part::center)->alpha, defeat->image(Part::center)->alpha);
        }
    }
}

TEST_F(FxWonLostTest, ExitAndRestartCancelARunWithoutItsCallback) {
    struct Row {
        const char* what;
        double exitAt;     // when `exit` runs; 0 for none
        double restartAt;  // when the second start runs; 0 for none
        double callbackAt;  // when the only callback comes; 0 for none
    };
    // A run calls back 3660 ms after its start, so a restart at 1000 gives 4660 and one at 2000
    // gives 5660. The exit at 3600 comes 60 ms before the callback was due.
    const Row rows[] = {
        {"exit at 1500", 1500, 0, 0},
        {"exit just before the end", 3600, 0, 0},
        {"a second start 1000 ms later", 0, 1000, 4660},
        {"exit, then a start", 1500, 2000, 5660},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const auto victory = banner("victory");
        // The counter belongs to the fixture and outlives a row, so it must be cleared before the
        // next run.
        called_ = 0;
        double now = 0;
        victory->start(count());
        if (row.exitAt) {
            advanceTo(now, row.exitAt);
            victory->exit();
            for (Part part : {Part::glowBack, Part::glowFront, Part::center, Part::blur}) {
                expectLook(*victory, part, {false});
                EXPECT_EQ(victory->image(part)->alpha, 0) << "at rest";
            }
        }
        if (row.restartAt) {
            advanceTo(now, row.restartAt);
            victory->start(count());
            // The restart goes back to the first frame of the landing, whatever the earlier run
            // had reached.
            expectLook(*victory, Part::center, {true, 0, 3});
        }
        if (row.callbackAt) {
            // In the third row this is 4630 ms, well past 3660, so a zero count also shows that
            // the first run's callback was cancelled.
            advanceTo(now, row.callbackAt - 30);
            EXPECT_EQ(called_, 0);
        }
        advanceTo(now, 12000);
        EXPECT_EQ(called_, row.callbackAt ? 1 : 0);
        // The parent is shared by the rows, so the banner is taken out before the next one is
        // made.
        victory->getViewObject()->removeSelf();
    }
}

TEST_F(FxWonLostTest, WithoutAResultImageThereIsNoBannerAndWithoutAParentItSitsOnTheStage) {
    // Default options name no result image, and creation then gives null instead of an empty
    // banner.
    EXPECT_EQ(FxWonLost::create({}), nullptr);
    const auto loose = FxWonLost::create(FxWonLost::optionsFor("victory"));
    ASSERT_TRUE(loose);
    EXPECT_EQ(loose->getViewObject()->parent(), &platform::display::Stage::getInstance().root());
    loose->start();
    platform::runtime::Runtime::getInstance().advance(4000);  // no callback: it ends quietly
    EXPECT_FALSE(loose->image(Part::glowFront)->isVisible);
}

// The callers hold their banners in layers centred on the screen: the banner stands where its
// layout puts it on the screen, not a second screen's half off towards the bottom right.
TEST_F(FxWonLostTest, TheBannerStandsOnItsLayoutInALayerCentredOnTheScreen) {
    const auto& layouts = pellux::layouts::LayoutManager::getInstance();
    const platform::display::Point middle{layouts.screenWidth() / 2, layouts.screenHeight() / 2};
    const auto layer = platform::display::Group::create();
    layer->x = middle.x;
    layer->y = middle.y;
    platform::display::Stage::getInstance().root().insert(layer);
    // The second value is the expected offset from the middle of the screen; negative is up, so
    // the quest layout stands 20 units above it.
    const std::pair<std::string, double> cases[] = {{"quest.spawnCard", -20}, {"default.center", 0}};
    for (const auto& [layout, above] : cases) {
        SCOPED_TRACE(layout);
        auto options = FxWonLost::optionsFor("defeat");
        options.layout = layout;
        options.parent = layer;
        const auto defeat = FxWonLost::create(options);
        ASSERT_TRUE(defeat);
        // The conversion adds up the offsets of the layer, the banner and the image, so a screen
        // half counted twice would show here.
        const auto at = defeat->image(Part::center)->localToContent({0, 0});
        EXPECT_DOUBLE_EQ(at.x, middle.x);
        EXPECT_DOUBLE_EQ(at.y, middle.y + above);
    }
}

}  // namespace
}  // namespace ui::effects
