/*
 * Builds the tutorial text view for several characters, positions and tap callbacks, then measures
 * where its frame, fill, text and tap label end up on the screen. Each test gets a reset stage
 * with one parent group, and make() creates the view in that group. Most checks compare bounds in
 * content coordinates, so they hold whatever groups lie between the parts. The last test sends
 * touches through the input system and advances the runtime after each tap, so that the tap
 * handling can run.
 */
#include "ui/components/tutorialv3/view_tutorialv3_text.h"

#include <gtest/gtest.h>

#include "pellux-ui-lib/layouts/layoutmanager.h"
#include "platform/display/stage.h"
#include "platform/input/input.h"
#include "platform/runtime/runtime.h"
#include "support/fixture.h"
#include "ui/layouts/layouts.h"

namespace ui::components::tutorialv3 {
namespace {

class TutorialTextTest : public support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The reset comes before the insertion below, so that parent_ hangs in the root that the
        // test goes on to use.
        platform::display::Stage::resetForTests();
        support::installSkinImageIndex();
        ui::layouts::loadLayouts();
        parent_ = platform::display::Group::create();
        platform::display::Stage::getInstance().root().insert(parent_);
    }
    // Left out, onTap is an empty function, and the view then carries no tap label, as the
    // position test checks.
    std::shared_ptr<ViewTutorialV3Text> make(game::tutorial::StepText text, std::function<void()> onTap = nullptr) {
        return ViewTutorialV3Text::create({parent_, std::move(text), std::move(onTap)});
    }
    platform::display::GroupPtr parent_;
};

TEST_F(TutorialTextTest, TheFrameSitsAtItsPositionAndTheTextBoxMakesRoomForTheCharacter) {
    const auto& layouts = pellux::layouts::LayoutManager::getInstance();
    struct Case {
        const char* position;
        const char* character;
        double bottomGap;  // from the frame's centre to the screen's bottom edge
        double textWidth;
        double textX;  // relative to the frame's centre
        bool characterShown;
    };
    // A shown character takes 60 points from the text's width (260 to 200) and moves its centre 35
    // to the right. The position bottom_menu lifts the frame by 65: its centre goes from 52.5 to
    // 117.5 above the screen's bottom, so the lower edge of the 95 high frame goes from 5 to 70.
    // The last row shows that an unknown position and an unknown character count as none given.
    const Case cases[] = {
        {"", "good", 52.5, 200, 35, true},
        {"bottom_menu", "bad", 117.5, 200, 35, true},
        {"bottom_menu", "", 117.5, 260, 0, false},
        {"top", "someone", 52.5, 260, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.position) + "/" + c.character);
        const auto view = make({c.character, "Welcome!", c.position});
        ASSERT_TRUE(view && view->frame() && view->textBox());
        const auto frame = view->frame();
        EXPECT_DOUBLE_EQ(frame->width(), 290);
        EXPECT_DOUBLE_EQ(frame->height(), 95);
        const auto centre = frame->getViewObject()->localToContent({0, 0});
        EXPECT_NEAR(centre.x, layouts.screenLeft() + layouts.screenWidth() / 2, 0.01);
        EXPECT_NEAR(layouts.screenBottom() - centre.y, c.bottomGap, 0.01);
        const auto text = view->textBox();
        EXPECT_DOUBLE_EQ(text->getWidth().value_or(0), c.textWidth);
        EXPECT_DOUBLE_EQ(text->getHeight().value_or(0), 90);
        EXPECT_NEAR(text->localToContent({0, 0}).x - centre.x, c.textX, 0.01);
        EXPECT_EQ(view->character() != nullptr, c.characterShown);
        EXPECT_EQ(view->tapLabel(), nullptr);
        // Takes the view off before the next row makes its own, so that the rows don't stack up in
        // parent_.
        view->getViewObject()->removeSelf();
    }
}

TEST_F(TutorialTextTest, TheTextAndTheFillStayInsideTheRoundedFrame) {
    // The fill stops short of the box's corners, so nothing square shows behind the rounded rim,
    // and a two-line text stands centred in its box, clear of the rim at the top.
    const auto view = make({"good", "Welcome, summoner! Your journey starts here.", ""});
    ASSERT_TRUE(view && view->frame() && view->textBox());
    const auto frame = view->frame();
    const auto inside = frame->piece("inside");
    ASSERT_TRUE(inside);
    const auto fill = inside->contentBounds();
    const auto box = frame->getViewObject()->contentBounds();
    // More than 5 points must stay free on each side, which a fill reaching the frame's bounds
    // would fail.
    EXPECT_GT(fill.xMin, box.xMin + 5);
    EXPECT_LT(fill.xMax, box.xMax - 5);
    EXPECT_GT(fill.yMin, box.yMin + 5);
    EXPECT_LT(fill.yMax, box.yMax - 5);
    const auto text = view->textBox()->contentBounds();
    // With more than 15 points free above and below, the measured text must be less than 65 high
    // in the frame of 95, although its box is 90 high.
    EXPECT_GT(text.yMin, box.yMin + 15);
    EXPECT_LT(text.yMax, box.yMax - 15);
}

TEST_F(TutorialTextTest, TapToContinueStandsInTheBottomRightCornerOfTheFill) {
    // 10 points in from the fill's corner wherever the frame stands, so never on the rounded rim
    // nor, above the menu bar, below the frame.
    for (const char* position : {"", "bottom_menu"}) {
        SCOPED_TRACE(position);
        const auto view = make({"good", "Welcome!", position}, [] {});
        ASSERT_TRUE(view && view->frame() && view->tapLabel() && view->frame()->piece("inside"));
        const auto fill = view->frame()->piece("inside")->contentBounds();
        const auto label = view->tapLabel()->contentBounds();
        // y grows downwards here, so xMax and yMax name the bottom right corner of both the label
        // and the fill.
        EXPECT_NEAR(label.xMax, fill.xMax - 10, 0.01);
        EXPECT_NEAR(label.yMax, fill.yMax - 10, 0.01);
        // The right edge alone would also fit a label that runs across the whole fill; this keeps
        // it in the right half.
        EXPECT_GT(label.xMin, (fill.xMin + fill.xMax) / 2);
        view->getViewObject()->removeSelf();
    }
}

TEST_F(TutorialTextTest, AStepThatWaitsForATapTakesEveryTouchAndAnswersOnce) {
    int taps = 0;
    const auto view = make({"", "Tap!", ""}, [&taps] { ++taps; });
    ASSERT_TRUE(view && view->tapLabel());
    auto& input = platform::input::Input::getInstance();
    // The second round repeats a complete tap after the first was answered. A callback that stayed
    // armed would bring the count to 2.
    for (int i = 0; i < 2; ++i) {
        input.touch(1, platform::display::TouchPhase::began, 20, 40);
        input.touch(1, platform::display::TouchPhase::ended, 20, 40);
        platform::runtime::Runtime::getInstance().advance(20);
    }
    EXPECT_EQ(taps, 1);
}

}  // namespace
}  // namespace ui::components::tutorialv3
