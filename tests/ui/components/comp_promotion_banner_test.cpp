/*
 * Tests the promotion banner and the micro banner that shares its countdown: the label's text over
 * time, taps, heights, the placeholder and a server layout in place of the picture. The fixture
 * hangs every banner on the stage's root and counts clicked events through one listener. Timeouts
 * are absolute times in seconds, built from the runtime's wall clock, and advance moves that
 * clock, so a test decides exactly how much time is left. A banner ticks and takes taps only
 * between enter and exit.
 */
#include "ui/components/comp_promotion_banner.h"

#include <gtest/gtest.h>

#include "pellux-ui-lib/common/assets.h"
#include "platform/display/stage.h"
#include "platform/runtime/runtime.h"
#include "qvlib/eventlistener.h"
#include "support/fixture.h"
#include "support/log_recorder.h"
#include "ui/components/component_types.h"
#include "ui/components/microbanner_comp.h"
#include "ui/layouts/layouts.h"

namespace {

using platform::runtime::Runtime;
using ui::components::CompPromotionBanner;

constexpr const char* picture = "assets/gfx/hud/icons/badge.png";

class CompPromotionBannerTest : public support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        support::installSkinImageIndex();
        ui::layouts::loadLayouts();
        ui::components::registerComponentTypes();
        root_ = std::static_pointer_cast<platform::display::Group>(
            platform::display::Stage::getInstance().root().shared_from_this());
        // The handler is found by the event's name followed by "Handler", and it must be set for
        // the clicks that banner() subscribes to.
        listener_.setHandler("clickedHandler", [this](qvlib::EventDispatcher&, const Value&) { ++clicks_; });
    }
    static double now() { return static_cast<double>(Runtime::getInstance().wallClockSeconds()); }
    std::shared_ptr<CompPromotionBanner> banner(CompPromotionBanner::Options options) {
        options.parent = root_;
        auto made = CompPromotionBanner::create(options);
        // A failed creation returns null to the test, whose own assertion reports it, instead of
        // crashing here.
        if (made) listener_.subscribeTo(*made, CompPromotionBanner::clickedEvent);
        return made;
    }
    // A touch on the banner that ends `moved` points from where it began; without `began` it
    // began elsewhere.
    static void touch(const CompPromotionBanner& banner, double moved = 0, bool began = true) {
        using platform::display::TouchPhase;
        for (auto phase : {TouchPhase::began, TouchPhase::ended}) {
            if (phase == TouchPhase::began && !began) continue;
            platform::display::TouchEvent event;
            event.phase = phase;
            // The touch begins at 0 and only its end is shifted, so moved is the whole distance of
            // the drag.
            event.x = phase == TouchPhase::ended ? moved : 0;
            event.target = banner.getViewObject();
            banner.getViewObject()->dispatchTouch(event);
        }
    }

    platform::display::GroupPtr root_;
    qvlib::EventListener listener_;
    int clicks_ = 0;
};

TEST_F(CompPromotionBannerTest, TheCountdownShowsAtOnceTicksEverySecondWhileEnteredAndEndsFinished) {
    const auto comp = banner({.img = picture, .timeout = now() + 3});
    ASSERT_TRUE(comp);
    comp->enter();
    EXPECT_EQ(comp->labelText(), "0:00:03");
    Runtime::getInstance().advance(1000);
    EXPECT_EQ(comp->labelText(), "0:00:02");
    // Four seconds have now passed against a timeout of three, so the countdown must stop at its
    // final text and not run below zero.
    Runtime::getInstance().advance(3000);
    EXPECT_EQ(comp->labelText(), "FINISHED");

    // Stopped, the label keeps its last text although the time moves on.
    const auto later = banner({.img = picture, .timeout = now() + 60});
    later->enter();
    later->exit();
    Runtime::getInstance().advance(5000);
    EXPECT_EQ(later->labelText(), "0:01:00");
    // countdownText is worked out from the clock when asked: 60 - 5 = 55 seconds. The label above
    // shows only what the last tick wrote.
    EXPECT_EQ(later->countdownText(), "0:00:55");
    // Without a timeout the label stays empty.
    EXPECT_EQ(banner({.img = picture})->labelText(), "");
}

TEST_F(CompPromotionBannerTest, TheMicroBannerSharesTheCountdown) {
    const auto micro = ui::components::MicroBannerComp::create({{"image", picture}, {"timeout", now() + 2}}, root_,
                                                               "default.center");
    ASSERT_TRUE(micro);
    micro->enter();
    Runtime::getInstance().advance(3000);
    EXPECT_EQ(micro->countdownText(), "FINISHED");
}

TEST_F(CompPromotionBannerTest, ATapWhileEnteredEmitsClicked) {
    const auto comp = banner({.img = picture, .timeout = now() + 60});
    touch(*comp);
    // Before enter the banner does not listen, so a full tap goes unheard.
    EXPECT_EQ(clicks_, 0);
    comp->enter();
    comp->enter();  // a second enter listens once
    touch(*comp);
    EXPECT_EQ(clicks_, 1);
    touch(*comp, 30);  // a drag
    touch(*comp, 0, false);  // the end of a touch that began on something closed since
    EXPECT_EQ(clicks_, 1);
    comp->exit();
    touch(*comp);
    EXPECT_EQ(clicks_, 1);
}

TEST_F(CompPromotionBannerTest, TheLabelFollowsItsLayoutFromThePicturesCentreAndTheHeightReachesIt) {
    const double pictureHeight = pellux::common::Assets::getInstance().getImage(picture)->height();
    ASSERT_GT(pictureHeight, 0);
    const auto big = banner({.img = picture, .timeout = now() + 60});
    ASSERT_TRUE(big);
    // Rules out the placeholder first, since the heights below are computed from the real picture.
    EXPECT_FALSE(big->showsPlaceholder());
    // "promotion.timeoutLabel" lies 66 below the picture's centre and is 30 high.
    EXPECT_DOUBLE_EQ(big->height(), pictureHeight / 2 + 66 + 15);
    // "promotion.timeoutLabel_smallBanner" lies 13 below it.
    const auto small = banner({.txtLayout = "promotion.timeoutLabel_smallBanner", .img = picture, .timeout = now() + 60});
    // The label's lower edge lies 13 + 15 = 28 below the centre, so it decides the height only for
    // pictures less than 56 high. A picture of 40 gives 20 + 28 = 48, while one of 100 keeps its
    // own 100.
    EXPECT_DOUBLE_EQ(small->height(), std::max(pictureHeight, pictureHeight / 2 + 13 + 15));
}

TEST_F(CompPromotionBannerTest, APictureThatCannotBeShownIsLoggedAndAPlaceholderKeepsItsPlace) {
    // An empty name, a file that does not exist and a remote picture must all end the same way: a
    // banner that still exists, takes up room and counts down.
    for (const char* image : {"", "assets/gfx/hud/icons/no_such_banner.png", "remoteAsset://cdn.test/banner"}) {
        // A fresh recorder for each picture, so that a message logged for one cannot satisfy the
        // check for the next.
        support::LogRecorder log;
        const auto comp = banner({.img = image, .timeout = now() + 60});
        ASSERT_TRUE(comp) << image;
        EXPECT_TRUE(comp->showsPlaceholder()) << image;
        EXPECT_GE(comp->height(), CompPromotionBanner::placeholderHeight) << image;
        EXPECT_TRUE(log.has("cannot be shown")) << image;
        comp->enter();
        EXPECT_EQ(comp->labelText(), "0:01:00") << image;
    }
}

TEST_F(CompPromotionBannerTest, AServerLayoutTakesThePlaceOfThePicture) {
    // The panel is 80 high and centred, which the height checks below use as 40 above and 40 below
    // the centre.
    const Value loa = {{"id", "L1"},
                       {"layout",
                        {{"panel",
                          {{"type", "default_rect"},
                           {"layout", {{"x", 0}, {"y", 0}, {"width", 300}, {"height", 80}, {"alignment", "center"}}}}}}},
                       {"actions", Value::object()}};
    const auto comp = banner({.img = picture, .timeout = now() + 60, .loa = loa});
    ASSERT_TRUE(comp);
    EXPECT_FALSE(comp->showsPlaceholder());
    // Half the panel, then the label's offset and half its height: 40 + 66 + 15 = 121. The picture
    // passed alongside must not count.
    EXPECT_DOUBLE_EQ(comp->height(), 40 + 66 + 15);

    // The micro banner builds the same layout above its countdown, instead of its picture.
    const auto micro = ui::components::MicroBannerComp::create({{"image", picture}, {"loa", loa}, {"timeout", now() + 2}},
                                                               root_, "default.center");
    ASSERT_TRUE(micro);
    // Here the layout stands on top of the countdown part, so its full 80 is added and not half of
    // it.
    EXPECT_DOUBLE_EQ(micro->height(), 80 + ui::components::MicroBannerComp::plainHeight);
    micro->enter();
    Runtime::getInstance().advance(3000);
    EXPECT_EQ(micro->countdownText(), "FINISHED");
    micro->exit();
}

}  // namespace
