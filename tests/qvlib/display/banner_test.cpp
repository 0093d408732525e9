/*
 * Drives banners along the virtual clock and checks their queue, their slide and their clean-up. A
 * banner slides in for 400 ms, stays until 2000 ms and slides out until 2400 ms, when a waiting
 * one takes its place. Banner::current() becomes null as soon as the slide out begins, while the
 * leaving banner still has its objects.
 */
#include "qvlib/display/banner.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/display/stage.h"
#include "platform/runtime/runtime.h"
#include "qvlib/display/init.h"
#include "support/fixture.h"
#include "support/log_recorder.h"

namespace {

using platform::runtime::Runtime;
using qvlib::display::Banner;

class BannerTest : public support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        log = std::make_unique<support::LogRecorder>();
    }
    // Advances the virtual clock to `ms` after the test's start.
    static void at(double ms) { Runtime::getInstance().advance(ms - Runtime::getInstance().getTimer()); }

    std::unique_ptr<support::LogRecorder> log;
};

TEST_F(BannerTest, QueuedBannersSlideInStayAndLeaveOneAfterTheOther) {
    auto first = qvlib::display::showBanner("Welcome", "Signed in", "common/player.png");
    auto second = qvlib::display::showBanner("Achievement", "100 percent", "common/trophy.png");
    const auto& group = first->getViewObject();
    EXPECT_EQ(Banner::current(), first);
    EXPECT_TRUE(group->isVisible);
    EXPECT_EQ(group->x, 160);
    EXPECT_EQ(group->y, -50);
    EXPECT_EQ(group->xScale, 0.5);
    EXPECT_FALSE(second->getViewObject()->isVisible);

    struct Moment {
        double ms;
        std::shared_ptr<Banner> current;
        double firstY;
    };
    // Tweens move on each frame, so a moment is read a frame after its edge.
    const double frame = Runtime::frameMs;
    // The way from -50 to 36 is 86 units, so halfway in, at 200 ms, y is -50 + 43 = -7, and it is
    // -7 again halfway out at 2200 ms.
    for (const Moment& moment : {Moment{200, first, -50 + 86.0 / 2}, Moment{400 + frame, first, 36},
                                 Moment{1990, first, 36}, Moment{2200 + frame / 2, nullptr, 36 - 86.0 / 2},
                                 Moment{2400 + frame, second, -50}}) {
        at(moment.ms);
        SCOPED_TRACE(moment.ms);
        EXPECT_EQ(Banner::current(), moment.current);
        // The tolerance is the way covered in one frame, 86 * frame / 400 or about 3.6 units,
        // since y can lag the clock by up to a frame.
        EXPECT_NEAR(group->y, moment.firstY, 86.0 * frame / 400 + 1e-9);
    }
    EXPECT_EQ(first->background, nullptr);
    EXPECT_TRUE(group->_quorvel_object_removed());
    EXPECT_TRUE(second->getViewObject()->isVisible);
    // The second banner starts at 2400 ms and needs another 2400 ms; two frames are added because
    // each of the two runs may end a frame late.
    at(4800 + 2 * frame);
    EXPECT_EQ(Banner::current(), nullptr);
    EXPECT_TRUE(second->getViewObject()->_quorvel_object_removed());
}

// At 2100 ms the first banner is no longer current, so a new request need not wait for its slide
// to end, unlike a banner that was queued earlier.
TEST_F(BannerTest, ARequestDuringASlideOutStartsAtOnce) {
    auto first = qvlib::display::showBanner("One", "first", "common/player.png");
    at(2100);
    auto next = qvlib::display::showBanner("Two", "second", "common/player.png");
    EXPECT_EQ(Banner::current(), next);
    EXPECT_NE(first->background, nullptr);  // still sliding out
    at(2500);
    EXPECT_EQ(first->background, nullptr);
    EXPECT_EQ(Banner::current(), next);
}

TEST_F(BannerTest, MissingArtLeavesPlaceholdersOfTheBannersShape) {
    auto banner = qvlib::display::showBanner("Title", "Message", "common/nothing.png");
    // The placeholder is 58 units wide inside the group, whose scale of 0.5 makes that 29 on the
    // stage. Width, title and message positions below are in the group's own units.
    EXPECT_NEAR(banner->image->contentWidth(), 58 * 0.5, 1e-9);
    EXPECT_NEAR(banner->background->width(), 640, 1e-9);
    EXPECT_TRUE(log->has("the theme image common/nothing.png is missing"));
    EXPECT_EQ(banner->title->x, 460);
    EXPECT_EQ(banner->message->y, 60);
}

}  // namespace
