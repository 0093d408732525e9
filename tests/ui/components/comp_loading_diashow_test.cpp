/*
 * Checks a slideshow that fades pictures and texts in and out on the runtime clock. Two holders
 * take turns, so that a new picture can fade in over the old one. Tests start a show, advance to
 * chosen moments and read the slide, the holder and the text. Taps skip a slide once they are
 * enabled, and the first skip shortens the fades of all slideshows, because the fade time is
 * shared by the class.
 */
#include "ui/components/comp_loading_diashow.h"

#include <gtest/gtest.h>

#include "pellux-ui-lib/common/table_metrics.h"
#include "platform/display/stage.h"
#include "platform/display/text.h"
#include "platform/runtime/runtime.h"
#include "support/fixture.h"
#include "ui/layouts/layouts.h"

namespace ui::components {
namespace {

using Diashow = CompLoadingDiashow;

class LoadingDiashowTest : public support::GameTest {
protected:
    void SetUp() override {
        support::GameTest::SetUp();
        platform::display::Stage::resetForTests();
        ui::layouts::loadLayouts();
        pellux::common::testing::installTableMetrics();
    }
    static void advance(double ms) { platform::runtime::Runtime::getInstance().advance(ms); }

    // Three slides of 500 ms each.
    std::shared_ptr<Diashow> make(bool loop = false) {
        Diashow::Options options;
        options.spellCycle = "assets/gfx/hud/quest/fx_glow/glow01/fx_glow01.png";
        options.loop = loop;
        options.cb = [this] { ++calls_; };
        // The slides differ in their text alone. Each has two decorations, at corners 1 and 3 with
        // scales 0.5 and 2, so a holder's last child is the one at corner 3.
        for (int i = 1; i <= 3; ++i)
            options.diaShow.push_back({.img = "assets/gfx/hud/home/glow.png",
                                       .text = "Slide " + std::to_string(i),
                                       .time = 500,
                                       .spellPos = {1, 3},
                                       .scalePos = {0.5, 2}});
        return Diashow::create(options);
    }
    // Hands the end of a touch straight to the view, so no position or hit test is involved.
    static void tap(const Diashow& show) {
        platform::display::TouchEvent event;
        event.phase = platform::display::TouchPhase::ended;
        event.target = show.getViewObject();
        show.getViewObject()->dispatchTouch(event);
    }
    static std::string text(const Diashow& show) {
        const auto* drawn = dynamic_cast<const platform::display::Text*>(show.textLabel()->renderer.get("txt").get());
        return drawn ? drawn->text() : "";
    }

    // Counts callbacks from every show that the test makes.
    int calls_ = 0;
};

TEST_F(LoadingDiashowTest, SlidesTakeTheHoldersInTurnAndTheLastOneStays) {
    EXPECT_DOUBLE_EQ(Diashow::fadeTime(), Diashow::startFadeTime);
    const auto show = make();
    show->enter();
    show->start();
    // Picture 1000 ms, text 1000 ms, the slide's 500 ms, text out 1000 ms: 3500 ms a slide.
    struct Moment {
        double at;
        std::size_t slide;
        int holder;
        bool textShown;
    };
    // Slide n begins at (n - 1) * 3500 ms. Its text is full from 2000 ms on: 5700 is 2200 ms into
    // slide 2. Slide 1 already uses holder 2, so the holders run 2, 1, 2. At 20000 the third text
    // still stands, since the last slide does not fade out.
    const Moment moments[] = {
        {500, 1, 2, false},  {1500, 1, 2, false}, {2200, 1, 2, true},  {3700, 2, 1, false},
        {5700, 2, 1, true},  {7200, 3, 2, false}, {9200, 3, 2, true},  {20000, 3, 2, true},
    };
    double clock = 0;
    for (const Moment& m : moments) {
        advance(m.at - clock);
        clock = m.at;
        SCOPED_TRACE("at " + std::to_string(m.at));
        EXPECT_EQ(show->currentSlide(), m.slide);
        EXPECT_EQ(show->currentHolder(), m.holder);
        EXPECT_EQ(show->textLabel()->isVisible && show->textLabel()->alpha == 1, m.textShown);
    }
    EXPECT_TRUE(show->finished());
    EXPECT_EQ(text(*show), "Slide 3");
    EXPECT_TRUE(show->holder(2)->isVisible);
    EXPECT_FALSE(show->holder(1)->isVisible);  // faded out under slide 3
    const auto decoration = show->holder(2)->children().back();
    EXPECT_DOUBLE_EQ(decoration->xScale, 2);
    EXPECT_LT(decoration->x, 0);  // corner 3: left of the screen
    EXPECT_EQ(calls_, 0);  // tapping was never enabled
    show->enableTapping();
    // The show had already ended, so enabling taps runs the callback at once.
    EXPECT_EQ(calls_, 1);
}

TEST_F(LoadingDiashowTest, TapsSkipOnlyOnceEnabledAndBetweenSlideChanges) {
    EXPECT_DOUBLE_EQ(Diashow::fadeTime(), Diashow::startFadeTime);  // the fixture resets it
    const auto show = make();
    show->enter();
    show->start();
    advance(2100);  // slide 1 fully shown
    tap(*show);
    advance(300);
    // At 2400 ms, still within slide 1's own time.
    EXPECT_EQ(show->currentSlide(), 1u);  // not skipped
    advance(1200);
    // 3600 ms, just past the regular change at 3500.
    EXPECT_EQ(show->currentSlide(), 2u);  // its own time ran out
    show->enableTapping();
    advance(500);
    tap(*show);  // slide 2 is still fading in: a change is under way
    // Now 5700 ms, or 2200 ms into slide 2: its text is full and no change is under way, so the
    // next tap counts.
    advance(1600);
    EXPECT_EQ(show->currentSlide(), 2u);
    EXPECT_DOUBLE_EQ(Diashow::fadeTime(), Diashow::startFadeTime);
    tap(*show);
    EXPECT_DOUBLE_EQ(Diashow::fadeTime(), Diashow::skipFadeTime);
    advance(300);  // the text fades out in the shorter time
    EXPECT_EQ(show->currentSlide(), 3u);

    // Every later fade of every slideshow is short.
    const auto other = make();
    other->start();
    advance(300);
    // With the starting fade time this picture would need 1000 ms.
    EXPECT_DOUBLE_EQ(other->holder(2)->alpha, 1);

    advance(1000);
    EXPECT_TRUE(show->finished());
    EXPECT_EQ(calls_, 1);  // tapping enabled: the callback ran when the last slide ended
    tap(*show);
    // A tap after the end does not report a second time.
    EXPECT_EQ(calls_, 1);
}

TEST_F(LoadingDiashowTest, ALoopGoesOnAtTheFirstSlideAndExitStopsEverything) {
    const auto show = make(true);
    show->enter();
    show->start();
    // Three slides of 3500 ms and 200 ms of the next, so the exit falls into a picture's fade.
    advance(3 * 3500 + 200);
    EXPECT_EQ(show->currentSlide(), 1u);
    EXPECT_EQ(show->currentHolder(), 1);  // the fourth slide shown takes holder 1
    EXPECT_FALSE(show->finished());
    show->exit();
    EXPECT_EQ(show->currentSlide(), 0u);
    const double angle = show->holder(1)->children().back()->rotation;
    const double alpha = show->holder(1)->alpha;
    // Long enough for the fade to end and the decoration to turn, had either gone on.
    advance(5000);
    EXPECT_DOUBLE_EQ(show->holder(1)->children().back()->rotation, angle);
    EXPECT_DOUBLE_EQ(show->holder(1)->alpha, alpha);
    EXPECT_EQ(calls_, 0);
}

}  // namespace
}  // namespace ui::components
