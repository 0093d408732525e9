/*
 * Drives the fullscreen card viewer through growing, zooming, completing and shrinking, on a clock
 * the tests advance by hand. The fixture keeps the tapped card, the viewer and a click counter,
 * and `open` connects them before the growth begins. The tests then move the clock past a glide
 * and read the busy flag, scale, visibility or click count it leaves.
 */
#include "ui/components/comp_cardfullscreen_v3.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/input.h"
#include "support/audio.h"
#include "ui/common/backbuttonmanager.h"
#include "ui/components/card_widget_fixture.h"
#include "util/util.h"

namespace {

using card_widget_tests::CardWidgetTest;
using ui::components::CompCardfullscreenV3;
using Strings = std::vector<std::string>;

// Glides end on the first frame after their time.
constexpr double afterGrowth = CompCardfullscreenV3::growMs + 50;
constexpr double afterZoom = CompCardfullscreenV3::zoomMs + 50;

std::string lastEffect() {
    const auto effects = support::playedEffects();
    return effects.empty() ? std::string() : effects.back();
}

class FullscreenCardTest : public CardWidgetTest {
protected:
    // The listener is connected before the growth starts, so a click let through while the card
    // grows would be counted too.
    void open(const game::CardPtr& data = record()) {
        source = widget();
        viewer = CompCardfullscreenV3::create({.parent = stage()});
        viewer->setCardData(data);
        listener.setHandler("cardClickedHandler", [this](qvlib::EventDispatcher&, const Value&) { ++clicks; });
        listener.subscribeTo(*viewer, "cardClicked");
        viewer->scaleUpFrom(source);
        viewer->enter();
    }
    static void tap() {
        auto& input = platform::input::Input::getInstance();
        input.touch(1, platform::display::TouchPhase::began, 160, 40);
        input.touch(1, platform::display::TouchPhase::ended, 160, 40);
    }
    static void backKey() { ui::common::BackButtonManager::getInstance().onBackKey(); }

    std::shared_ptr<ui::components::CompCardV3> source;
    std::shared_ptr<CompCardfullscreenV3> viewer;
    qvlib::EventListener listener;
    int clicks = 0;
};

TEST_F(FullscreenCardTest, TapsAndTheBackKeyAreSwallowedWhileTheCardGrows) {
    open();
    EXPECT_TRUE(viewer->isBusy());
    tap();
    backKey();
    advance(CompCardfullscreenV3::growMs / 2);
    tap();
    EXPECT_EQ(clicks, 0);
    // Together with the half above this makes 1.5 times growMs, well past the end of the growth.
    advance(CompCardfullscreenV3::growMs);
    EXPECT_FALSE(viewer->isBusy());
    EXPECT_EQ(source->getViewObject()->alpha, 0) << "the tapped card gave way";
    tap();
    EXPECT_EQ(clicks, 1);
    backKey();
    EXPECT_EQ(clicks, 2);
}

TEST_F(FullscreenCardTest, TheBackKeyZoomsOutBeforeAFurtherOneCloses) {
    open();
    advance(afterGrowth);
    const auto card = viewer->getCardWidget()->getViewObject();
    // Read only once the growth is over, since this is the size the zoom must exceed and later
    // return to.
    const double scale = card->xScale;
    viewer->getFrameBox()->emit("zoomCard", {{"name", "zoomCard"}});
    EXPECT_EQ(lastEffect(), "shop_shuffle_cards3");
    advance(afterZoom);
    EXPECT_TRUE(viewer->isZoomed());
    EXPECT_GT(card->xScale, scale);
    EXPECT_DOUBLE_EQ(card->x, 0);

    backKey();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(lastEffect(), "ui_button_card_showup");
    advance(afterZoom);
    EXPECT_FALSE(viewer->isZoomed());
    EXPECT_DOUBLE_EQ(card->xScale, scale);
    backKey();
    EXPECT_EQ(clicks, 1);
}

TEST_F(FullscreenCardTest, OnlySomePieceCountsHaveACompletionAnimation) {
    for (int pieces : {2, 4, 6, 10})
        EXPECT_EQ(CompCardfullscreenV3::completeAnimationFor(pieces),
                  util::getAnimationSrc("assets/animations/complete_cardpiece_" + std::to_string(pieces) + ".json"));
    // The count must be a number: the text "4" is refused although 4 is accepted, and so is an
    // empty value.
    for (const Value& pieces : {Value(3), Value(0), Value("4"), Value()}) EXPECT_FALSE(CompCardfullscreenV3::completeAnimationFor(pieces));

    open(record({{"pieces", 3}}));
    advance(afterGrowth);
    bool done = false;
    viewer->startCompleteAnimation([&done] { done = true; });
    // With 3 pieces there is nothing to play, so the viewer does not turn busy and the callback
    // stays uncalled.
    EXPECT_FALSE(viewer->isBusy());
    advance(5000);
    EXPECT_FALSE(done);
}

TEST_F(FullscreenCardTest, ShrinkingBackShowsTheTappedCardAgain) {
    open();
    advance(afterGrowth);
    bool done = false;
    viewer->scaleDownTo(source, [&done] { done = true; });
    // The tapped card comes back first and the callback follows later: not yet at growMs + 50, but
    // within the next 110 ms.
    advance(afterGrowth);
    EXPECT_EQ(source->getViewObject()->alpha, 1);
    EXPECT_FALSE(viewer->getCardWidget()->getViewObject()->isVisible);
    EXPECT_FALSE(done);
    advance(110);
    EXPECT_TRUE(done);
    EXPECT_FALSE(viewer->isBusy());
}

}  // namespace
