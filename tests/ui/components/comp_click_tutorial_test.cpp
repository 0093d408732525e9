/*
 * Checks a tap hint, a ring with a hand, that appears after a stretch without button presses,
 * pulses while shown and fades out on the next press. Tests work with absolute times: advanceTo
 * moves the runtime by the distance from `now_`, which remembers where the clock stands. Presses
 * reach the hint through the shared UiEvents, while show and enable are called on it directly.
 * With the default timeout of 8 seconds, a hint entered at 0 is visible at 9000 ms.
 */
#include "ui/components/comp_click_tutorial.h"

#include <gtest/gtest.h>

#include <cmath>

#include "pellux-ui-lib/widgets/uievents.h"
#include "platform/display/stage.h"
#include "platform/runtime/runtime.h"
#include "platform/transition/transition.h"
#include "support/fixture.h"
#include "ui/common/imagesheet_helper.h"
#include "ui/layouts/layouts.h"

namespace ui::components {
namespace {

class ClickTutorialTest : public support::GameTest {
protected:
    void SetUp() override {
        support::GameTest::SetUp();
        platform::display::Stage::resetForTests();
        support::installSkinImageIndex();
        ui::layouts::loadLayouts();
        parent_ = platform::display::Group::create();
        platform::display::Stage::getInstance().root().insert(parent_);
    }

    std::shared_ptr<CompClickTutorial> hint(CompClickTutorial::Options options = {}) {
        options.parent = parent_;
        return CompClickTutorial::create(options);
    }
    // Times within a test must not go backwards, since the difference is handed to the runtime:
    // from 9500, advanceTo(17000) steps 7500 ms.
    void advanceTo(double at) {
        platform::runtime::Runtime::getInstance().advance(at - now_);
        now_ = at;
    }
    static void press(const char* type = "pressed") {
        pellux::widgets::UiEvent event;
        event.type = type;
        pellux::widgets::UiEvents::getInstance().fire(event);
    }
    static bool visible(const CompClickTutorial& hint) { return hint.getViewObject()->isVisible; }
    // At rest means hidden, fully transparent and back at restScale, so that a later fade and
    // pulse start from the same state as the first.
    static void expectRestLook(const CompClickTutorial& hint) {
        EXPECT_FALSE(visible(hint));
        for (const auto& image : {hint.ring(), hint.hand()}) {
            EXPECT_EQ(image->alpha, 0);
            EXPECT_EQ(image->xScale, CompClickTutorial::restScale);
        }
    }

    platform::display::GroupPtr parent_;
    double now_ = 0;
};

// Ring and hand are drawn from one image group of the ring's sheet, the hand at its layout place.
TEST_F(ClickTutorialTest, RingAndHandShareOneImageGroupOfTheRingsSheet) {
    const auto shown = hint();
    ASSERT_TRUE(shown->ring() && shown->hand());
    EXPECT_EQ(shown->ring()->parent(), shown->hand()->parent());
    // A shared parent could be a plain group; the cast makes sure it is an image group.
    EXPECT_TRUE(dynamic_cast<ui::common::imagesheet_helper::ImageGroup*>(shown->ring()->parent()));
    EXPECT_EQ(shown->hand()->x - shown->ring()->x, 17);
    EXPECT_EQ(shown->hand()->y - shown->ring()->y, 15);
}

TEST_F(ClickTutorialTest, ShowsOneSecondAfterTheTimeoutAndPulsesWhileShown) {
    struct Case {
        const char* what;
        std::optional<double> createdWith, setTo;
        double timeout;
    };
    const Case cases[] = {{"the default", std::nullopt, std::nullopt, 8}, {"setTimeout", std::nullopt, 3, 3},
                          {"the option", 5, std::nullopt, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Rounds up to a second and adds one, so the entry lies ahead of the clock: 0 gives 1000,
        // and 10320 gives 12000.
        const double entry = std::ceil(now_ / 1000) * 1000 + 1000;  // on a whole second
        advanceTo(entry);
        CompClickTutorial::Options options;
        if (c.createdWith) options.timeout = *c.createdWith;
        const auto tutorial = hint(options);
        if (c.setTo) tutorial->setTimeout(*c.setTo);
        expectRestLook(*tutorial);
        tutorial->enter();
        // Reaching the timeout itself is not enough: with 3 seconds the hint is still hidden at
        // entry + 3000 and visible at entry + 4000.
        advanceTo(entry + c.timeout * 1000);
        EXPECT_FALSE(visible(*tutorial));
        advanceTo(entry + (c.timeout + 1) * 1000);
        EXPECT_TRUE(visible(*tutorial));
        EXPECT_TRUE(tutorial->isShown());
        advanceTo(entry + (c.timeout + 1) * 1000 + CompClickTutorial::fadeMs + 20);
        EXPECT_NEAR(tutorial->ring()->alpha, CompClickTutorial::shownAlpha, 1e-9);
        EXPECT_NEAR(tutorial->hand()->alpha, CompClickTutorial::shownAlpha, 1e-9);
        // Each further stage gets a little more slack, 20, 40, then 60 ms, because the transitions
        // follow one another and may each start slightly late.
        advanceTo(entry + (c.timeout + 1) * 1000 + CompClickTutorial::fadeMs + CompClickTutorial::pulseMs + 40);
        EXPECT_NEAR(tutorial->hand()->xScale, CompClickTutorial::pulseScale, 0.01);
        advanceTo(entry + (c.timeout + 1) * 1000 + CompClickTutorial::fadeMs + 2 * CompClickTutorial::pulseMs + 60);
        EXPECT_NEAR(tutorial->hand()->xScale, CompClickTutorial::restScale, 0.01) << "and back";
        // Takes the finished hint off the shared parent before the next row creates its own.
        tutorial->getViewObject()->removeSelf();
    }
}

TEST_F(ClickTutorialTest, AButtonPressHidesItAndRestartsTheWait) {
    const auto tutorial = hint();
    tutorial->enter();
    tutorial->enter();  // one subscription, one check timer
    advanceTo(9500);
    ASSERT_TRUE(tutorial->isShown());
    press("pressBegan");
    EXPECT_TRUE(tutorial->isShown()) << "only presses count";
    press();
    EXPECT_FALSE(tutorial->isShown());
    // isShown turns false at the press itself, while the view stays visible until the fade has
    // run.
    EXPECT_TRUE(visible(*tutorial)) << "it fades out";
    advanceTo(9500 + CompClickTutorial::fadeMs + 20);
    expectRestLook(*tutorial);
    // The press at 9500 restarts the 8 seconds, which end at 17500. The hint is therefore still
    // hidden at 17000 and visible at 18000.
    advanceTo(17000);
    EXPECT_FALSE(visible(*tutorial));
    advanceTo(18000);
    EXPECT_TRUE(visible(*tutorial));
}

TEST_F(ClickTutorialTest, ShowTwiceStartsOnceAndDisablingRemovesItAtOnce) {
    const auto tutorial = hint();
    EXPECT_EQ(std::pair(tutorial->ring()->x, tutorial->ring()->y), std::pair(0.0, 0.0));
    EXPECT_EQ(std::pair(tutorial->hand()->x, tutorial->hand()->y), std::pair(17.0, 15.0)) << "right of and below";
    tutorial->enter();
    tutorial->show();
    // A second show that started its own fade or pulse would raise this count.
    const auto running = platform::transition::activeCount();
    tutorial->show();
    EXPECT_EQ(platform::transition::activeCount(), running);
    tutorial->enable(false);
    // Unlike a button press, disabling skips the fade, so the rest look is checked without
    // advancing the clock.
    expectRestLook(*tutorial);
    advanceTo(20000);
    EXPECT_FALSE(visible(*tutorial));
    tutorial->enable(true);
    // Enabling at 20000 begins a new wait: 8 seconds plus one gives 29000.
    advanceTo(29000);
    EXPECT_TRUE(visible(*tutorial));
}

}  // namespace
}  // namespace ui::components
