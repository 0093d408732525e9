/*
 * Drives the shine through opening, turning and closing on the virtual clock and checks its
 * callback, its images and whether it holds back touches. The opening takes 1000 ms and ends with
 * the callback, stop() begins a closing of 500 ms, and exit() cuts everything short at once.
 * Touches are judged from outside, by whether a tap reaches the probe that the base fixture lays
 * below the shine. Tests that need other options or missing images create a shine of their own
 * beside the shared one.
 */
#include "ui/effects/fx_card_enhance_shine.h"

#include <gtest/gtest.h>

#include "qvlib/display/autohd.h"
#include "support/log_recorder.h"
#include "ui/effects/card_effect_fixture.h"

namespace ui::effects {
namespace {

class EnhanceShineTest : public effect_tests::EffectTest {
protected:
    std::shared_ptr<FxCardEnhanceShine> shine_ = nullptr;
    int calls_ = 0;

    void SetUp() override {
        // Has to run first: it lays the touch probe on the stage, and the shine must come above it
        // to be able to block it.
        EffectTest::SetUp();
        shine_ = FxCardEnhanceShine::create({});
        // The point that tap() hits unless told otherwise.
        shine_->getViewObject()->x = 160;
        shine_->getViewObject()->y = 240;
    }
    // The six images of a shine, bottom to top.
    static std::vector<platform::display::ObjectPtr> images(const FxCardEnhanceShine& shine) {
        // Keeps the order of the children, which the title test relies on when it picks the halves
        // by index.
        std::vector<platform::display::ObjectPtr> found;
        for (const auto& child : shine.getViewObject()->children())
            if (std::dynamic_pointer_cast<qvlib::display::CountedImage>(child)) found.push_back(child);
        return found;
    }
    // Whether a tap reaches the screen below the shine.
    bool tapPasses() {
        // Compares with the count before the tap, so earlier taps of the same test do not matter.
        const int before = tapsBelow();
        tap();
        return tapsBelow() > before;
    }
};

TEST_F(EnhanceShineTest, CallsBackAtFullSizeAndSwallowsTouchesUntilTheClosingHasEnded) {
    // The shine at rest lets taps through. Without this check, a probe that never receives
    // anything would make the blocking checks below pass.
    EXPECT_TRUE(tapPasses());
    shine_->start([this] { ++calls_; });
    EXPECT_FALSE(tapPasses());
    advance(999);
    EXPECT_EQ(calls_, 0);
    advance(1);
    EXPECT_EQ(calls_, 1);
    advance(3 * FxCardEnhanceShine::turnMs);  // never stopped: it keeps turning and blocking
    EXPECT_FALSE(tapPasses());
    EXPECT_EQ(calls_, 1);
    shine_->stop();
    advance(499);
    EXPECT_FALSE(tapPasses());
    advance(1);
    EXPECT_TRUE(tapPasses());
    EXPECT_EQ(calls_, 1);
}

TEST_F(EnhanceShineTest, ExitDuringTheOpeningReturnsToRestAtOnceWithoutTheCallback) {
    // The times cover an exit before any time has passed, one in mid-opening and one a millisecond
    // before the callback is due. The same shine is started again in each pass.
    for (const double at : {0.0, 250.0, 999.0}) {
        SCOPED_TRACE(at);
        calls_ = 0;
        shine_->start([this] { ++calls_; });
        advance(at);
        shine_->exit();
        EXPECT_TRUE(tapPasses());
        EXPECT_FALSE(shine_->blocksTouches());
        for (const auto& image : images(*shine_)) EXPECT_FALSE(image->isVisible);
        // Runs well past the 1000 ms at which the callback was due, so a timer left behind by
        // exit() would show.
        advance(2000);
        EXPECT_EQ(calls_, 0);
    }
}

TEST_F(EnhanceShineTest, TheTitleHalvesMeetOnTheCentreLineAfterSlidingIn150Points) {
    struct Case {
        const char* name;
        FxCardEnhanceShine::Options options;
        const char* lower;
    };
    for (const Case& c : {Case{"enhance", {}, "hud_enhance02"}, Case{"evolve", {.evolve = true}, "hud_evolve02"},
                          Case{"level-up", {.levelup = true}, "hud_levelup01"},
                          Case{"evolve wins over level-up", {.evolve = true, .levelup = true}, "hud_evolve02"}}) {
        SCOPED_TRACE(c.name);
        const auto shine = FxCardEnhanceShine::create(c.options);
        const auto parts = images(*shine);
        ASSERT_EQ(parts.size(), 6u);
        // Indices 3 and 4 are the lower and upper title half in the stacking order, so a change to
        // that order or to the number of images must be carried over here.
        const auto& lower = parts[3];
        const auto& upper = parts[4];
        EXPECT_NE(std::static_pointer_cast<qvlib::display::CountedImage>(lower)->filename().find(c.lower),
                  std::string::npos);
        shine->start();
        // The positions are the images' middles. For a half 40 high and a slide of 150, the lower
        // one starts at 20 + 150 = 170 and ends at 20, the upper one goes from -170 to -20, and
        // their edges meet at 0.
        EXPECT_DOUBLE_EQ(lower->y, lower->height() / 2 + FxCardEnhanceShine::slideDistance);
        EXPECT_DOUBLE_EQ(upper->y, -upper->height() / 2 - FxCardEnhanceShine::slideDistance);
        advance(300);
        EXPECT_DOUBLE_EQ(lower->y - lower->height() / 2, 0);  // top edge on the centre line
        EXPECT_DOUBLE_EQ(upper->y + upper->height() / 2, 0);  // bottom edge on the centre line
        shine->exit();
    }
}

TEST_F(EnhanceShineTest, MissingImagesAreLoggedAndTheCallbackComesAtOnce) {
    // Empties the image data after SetUp, so only the shine created below lacks its images. The
    // recorder is in place before create() to catch what is logged there as well as in start().
    qvlib::display::AutoHD::getInstance().setImageData(Value::object());
    support::LogRecorder log;
    const auto shine = FxCardEnhanceShine::create({});
    shine->start([this] { ++calls_; });
    // Runs what is already due without moving the clock; with its images present the shine would
    // call back only after 1000 ms.
    advance(0);
    EXPECT_TRUE(log.has("missing image"));
    EXPECT_EQ(calls_, 1);
}

}  // namespace
}  // namespace ui::effects
