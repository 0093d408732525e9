/*
 * Exercises imagesheetbuttonrenderer, whose buttons are built from sheet frames: a main image,
 * optional active and highlight overlays with side caps, icons, and a label with a shadow. Tests
 * create a button through make, change its state through the button or the renderer, move the
 * virtual clock and read single parts by role. Roles are dotted for the layered images, such as
 * main.centerImg or highlightOverlay.leftImg. Label tests rest on installed text metrics with a
 * fixed width per byte, so fitted font sizes can be worked out by hand.
 */
#include "ui/renderer/imagesheetbuttonrenderer.h"

#include <gtest/gtest.h>

#include "pellux-ui-lib/common/table_metrics.h"
#include "pellux-ui-lib/widgets/button.h"
#include "platform/display/stage.h"
#include "platform/runtime/runtime.h"
#include "qvlib/display/autohd.h"
#include "qvlib/logging/debuglogger.h"
#include "support/fixture.h"
#include "support/log_recorder.h"
#include "ui/layouts/layouts.h"

namespace ui::renderer {
namespace {

using pellux::widgets::ButtonPtr;
using pellux::widgets::Buttons;
using pellux::widgets::WidgetOptions;

// Frames of one sheet (60 x 40 points each) and an icon of another.
const std::string fill = "assets/gfx/hud/commons/button_default_fill.png";
const std::string activeFill = "assets/gfx/hud/commons/button_default_green_fill.png";
const std::string highlightFill = "assets/gfx/hud/commons/button_special_fill.png";
// Has the same 60-point width as the fill, so caps and centre add up in multiples of 60.
const std::string capImage = "assets/gfx/hud/commons/button_default_frame.png";
// Lies on another sheet and is 32 points wide, which lets a test tell its size from the fill's 60.
const std::string otherSheetIcon = "assets/gfx/hud/icons/coin_icon.png";

class ImageSheetButtonRendererTest : public support::GameTest {
protected:
    void SetUp() override {
        support::GameTest::SetUp();
        platform::display::Stage::resetForTests();
        ui::layouts::loadLayouts();
        // Provides the index that tells which sheet a frame belongs to and how large it is; the
        // icon and cap tests depend on both.
        support::installSkinImageIndex();
        // Replaces real font measurement by fixed widths, so the label tests do not vary with
        // installed fonts.
        metrics = pellux::common::testing::installTableMetrics();
    }

    ButtonPtr make(Value data) {
        auto options = std::make_shared<WidgetOptions>();
        options->data = std::move(data);
        // Any layout in the data is overwritten: these tests look at parts inside the button,
        // never at its place.
        options->data["layout"] = {{"x", 100}, {"y", 100}, {"alignment", "center"}};
        options->renderer = &imagesheetbuttonrenderer;
        return Buttons::getInstance().createBtn(options);
    }

    void advance(double ms) { platform::runtime::Runtime::getInstance().advance(ms); }
    static platform::display::ObjectPtr part(const ButtonPtr& button, const std::string& role) {
        return button->renderer.get(role);
    }
    // Works for the label roles txt and txt2 alone; the cast gives null for an image part, which
    // would then be dereferenced.
    static double fontSize(const ButtonPtr& button, const char* role) {
        return std::dynamic_pointer_cast<platform::display::Text>(part(button, role))->fontSize();
    }

    // Held by the fixture so the installed metrics live as long as the test.
    std::shared_ptr<pellux::common::testing::TableMetrics> metrics;
};

// The album's kind of tab on the virtual clock: each row is one step and what it leaves.
TEST_F(ImageSheetButtonRendererTest, TabPhaseTable) {
    struct Row {
        const char* step;
        double after;
        double scale;           // the button's
        double activeAlpha;
        double highlightAlpha;
        bool overlaysShown;
    };
    const auto button = make({{"img", fill}, {"centerImgOverlayActive", activeFill},
                              {"centerImgOverlayHighlight", highlightFill}, {"txt", "Cards"}, {"fontSize", 14},
                              {"maxWidth", 80}, {"scale", 0.98}});
    const auto active = part(button, "activeOverlay.centerImg");
    const auto highlight = part(button, "highlightOverlay.centerImg");
    // The press runs 80 ms to the scale option: 40 ms give 1 - 0.02 / 2 = 0.99. The pulse falls
    // from 1 to 0.1 in 750 ms, so 375 ms leave 1 - 0.45 = 0.55. Had the second pulsingOn restarted
    // it, the next row would not read 0.1. Stopping puts the alpha back to 1 at once.
    const Row rows[] = {
        {"none", 0, 1, 0, 1, true},             // the active overlay starts invisible
        {"highLightOn", 50, 1, 0.5, 1, true},
        {"none", 60, 1, 1, 1, true},            // full in 100 ms
        {"press", 40, 0.99, 1, 1, true},
        {"none", 60, 0.98, 1, 1, true},
        {"release", 100, 1, 1, 1, true},
        {"pulsingOn", 375, 1, 1, 0.55, true},   // towards 0.1 over 750 ms
        {"pulsingOn", 375, 1, 1, 0.1, true},    // a second start is ignored
        {"none", 375, 1, 1, 0.55, true},        // and back towards 1
        {"pulsingOff", 0, 1, 1, 1, true},
        {"none", 1000, 1, 1, 1, true},
        {"lock", 0, 1, 1, 1, false},
        {"unlock", 0, 1, 1, 1, true},           // still highlighted
        {"highLightOff", 100, 1, 0, 1, true},
        {"lock", 0, 1, 0, 1, false},
        {"unlock", 0, 1, 0, 1, true},           // still idle
    };
    // Rows build on each other's state; the last ones check that unlocking brings back the
    // highlighted or idle look the button had before the lock.
    for (const Row& row : rows) {
        const std::string step = row.step;
        if (step == "press") imagesheetbuttonrenderer.activateBtn(*button, *button->initOptions);
        if (step == "release") imagesheetbuttonrenderer.inActivateBtn(*button, *button->initOptions);
        if (step == "highLightOn") button->highLightOn();
        if (step == "highLightOff") button->highLightOff();
        if (step == "pulsingOn") button->pulsingOn();
        if (step == "pulsingOff") button->pulsingOff();
        // Lock and unlock go straight to the renderer here, while highlight and pulse go through
        // the button.
        if (step == "lock") imagesheetbuttonrenderer.lock(*button);
        if (step == "unlock") imagesheetbuttonrenderer.unlock(*button);
        advance(row.after);
        SCOPED_TRACE(step + " +" + std::to_string(row.after));
        EXPECT_NEAR(button->xScale, row.scale, 0.005);
        EXPECT_DOUBLE_EQ(button->yScale, button->xScale);
        EXPECT_NEAR(active->alpha, row.activeAlpha, 0.06);
        EXPECT_NEAR(highlight->alpha, row.highlightAlpha, 0.06);
        // Locking hides the overlays by visibility and leaves their alpha untouched, which is how
        // unlock can restore the former look without remembering it elsewhere.
        EXPECT_EQ(active->isVisible, row.overlaysShown);
        EXPECT_EQ(highlight->isVisible, row.overlaysShown);
        EXPECT_TRUE(part(button, "main.centerImg")->isVisible);
    }
    // A pulse that starts on a highlight below half its alpha first brightens it.
    highlight->alpha = 0.2;
    button->pulsingOn();
    // From 0.2 the first leg heads for 1, not 0.1: halfway it stands at 0.2 + 0.8 / 2 = 0.6.
    advance(375);
    EXPECT_NEAR(highlight->alpha, 0.6, 0.06);
    button->pulsingOff();
}

// Texts measure 10 points per byte at size 12, scaled with the size.
TEST_F(ImageSheetButtonRendererTest, TheLabelStepsDownFromItsSizeToTheWidthLimit) {
    struct Case {
        Value options;
        double size;
        double labelScale;
    };
    // "Collection" has 10 bytes and so measures 100 points at size 12. With a limit of 80 the size
    // may be at most 9.6, and whole steps down from 14 stop at 9. Against the 60-point slice the
    // bound is 7.2, giving 7. Doubling imgxscale lifts the limit to 120, and 100 · 14 / 12 ≈ 117
    // fits at once. A limit of 5 would need 0.6, so the floor of 1 applies and the text overflows.
    const Case cases[] = {
        {{{"fontSize", 14}, {"maxWidth", 80}, {"txt", "Collection"}}, 9, 1},   // 100·s/12 ≤ 80
        {{{"fontSize", 14}, {"maxWidth", 80}, {"txt", "Deck"}}, 14, 1},        // fits at once
        {{{"fontSize", 14}, {"txt", "Collection"}}, 7, 1},                     // limit: the 60-point slice
        {{{"fontSize", 14}, {"imgxscale", 2}, {"txt", "Collection"}}, 14, 1},  // limit doubled, label unscaled
        {{{"imgxscale", 2}, {"imgyscale", 0.5}, {"txt", "Hi"}}, 12, 0.5},      // the default style's size
        {{{"fontSize", 14}, {"maxWidth", 5}, {"txt", "Collection"}}, 1, 1},    // never below 1
    };
    for (const Case& c : cases) {
        Value options = c.options;
        options["img"] = fill;
        const auto button = make(options);
        SCOPED_TRACE(c.options.dump());
        EXPECT_EQ(fontSize(button, "txt"), c.size);
        // The shadow is a second text object and has to follow the fitted size, or it would show
        // around the label.
        EXPECT_EQ(fontSize(button, "txt2"), c.size);
        EXPECT_DOUBLE_EQ(part(button, "txt")->xScale, c.labelScale);
        // The shadow sits one unit to the right of and below the label, whatever the label's
        // scale.
        EXPECT_DOUBLE_EQ(part(button, "txt")->x + 1, part(button, "txt2")->x);
        EXPECT_DOUBLE_EQ(part(button, "txt")->y + 1, part(button, "txt2")->y);
    }
}

// An update changes text and colour for that update alone: values it leaves out come from the
// creation options, not from the previous update.
TEST_F(ImageSheetButtonRendererTest, AnUpdateRefitsFromTheCreationSizeAndColour) {
    const auto button = make({{"img", fill}, {"txt", "Deck"}, {"fontSize", 14}, {"maxWidth", 80},
                              {"txtColor", {{"r", 255}, {"g", 0}, {"b", 0}}}});
    WidgetOptions longer;
    longer.data = {{"txt", "Collection"}, {"txtColor", {{"r", 0}, {"g", 255}, {"b", 0}}}};
    button->update(longer);
    // The longer text goes from 14 down to 9, as in the table above.
    EXPECT_EQ(fontSize(button, "txt"), 9);
    WidgetOptions shorter;
    shorter.data = {{"txt", "Deck"}};
    button->update(shorter);
    // Fitting starts again from 14; starting from the current 9 would let a label shrink but never
    // grow back.
    EXPECT_EQ(fontSize(button, "txt"), 14);
    const auto& colour = std::dynamic_pointer_cast<platform::display::Text>(part(button, "txt"))->fill;
    EXPECT_FLOAT_EQ(colour.r, 1);  // the creation colour again
    EXPECT_FLOAT_EQ(colour.g, 0);
    // The label's red does not reach the shadow, which keeps its own colour.
    const auto& shadow = std::dynamic_pointer_cast<platform::display::Text>(part(button, "txt2"))->fill;
    EXPECT_FLOAT_EQ(shadow.r, 0);
}

TEST_F(ImageSheetButtonRendererTest, IconsOfTheSheetJoinTheImageGroupOthersSitAboveWithAWarning) {
    qvlib::logging::DebugLogger::getInstance().setDebugBuild(true);  // the lines are debug lines
    support::LogRecorder log;
    const auto group = [](const ButtonPtr& b) { return part(b, "imageGroup").get(); };
    // Here the icon and the text icon come from the fill's sheet, so both can live in the image
    // group and no warning is due.
    const auto same = make({{"img", fill}, {"icn", capImage}, {"txt", "A"}, {"txtIcn", activeFill}});
    EXPECT_EQ(part(same, "icn")->parent(), group(same));
    EXPECT_EQ(part(same, "txtIcn")->parent(), group(same));
    EXPECT_FALSE(log.has("WARNING"));
    EXPECT_EQ(same->getWidth(), 60);  // the icon's size

    const auto other = make({{"img", fill}, {"icn", otherSheetIcon}, {"txt", "A"}, {"txtIcn", otherSheetIcon}});
    // An icon from another sheet cannot join the group, so it becomes a direct child of the button
    // and a warning names the image.
    EXPECT_EQ(part(other, "icn")->parent(), other.get());
    EXPECT_EQ(part(other, "txtIcn")->parent(), other.get());
    EXPECT_TRUE(log.has("WARNING: Icon " + otherSheetIcon + " not in imagegroup of default center image"));
    EXPECT_TRUE(log.has("WARNING: TextIcon " + otherSheetIcon + " not in imagegroup of default center image"));
    // The width is the icon's 32 and not the fill's 60; the same-sheet button above could not show
    // this, as both its frames are 60 wide.
    EXPECT_EQ(other->getWidth(), 32);
    const auto label = part(other, "txt");
    // The text icon is placed 5 units left of the label's left edge, which is the label's centre
    // less half its width.
    EXPECT_DOUBLE_EQ(part(other, "txtIcn")->x, label->x - label->width() / 2 - 5);
    // Display order: the icon of another sheet, the shadow, the label, the text icon on top.
    const auto& children = other->children();
    ASSERT_GE(children.size(), 4u);
    // Counted from the end, since the last child is drawn on top; the shadow has to come directly
    // before the label to lie beneath it.
    EXPECT_EQ(children[children.size() - 1], part(other, "txtIcn"));
    EXPECT_EQ(children[children.size() - 2], label);
    EXPECT_EQ(children[children.size() - 3], part(other, "txt2"));

    make({{"txt", "no image"}});
    EXPECT_TRUE(log.has("ERROR, no center default img given"));
}

TEST_F(ImageSheetButtonRendererTest, CapsAbutTheCentreAndAnOverlayPressShrinksOnlyTheHighlightAndLabel) {
    const auto button = make({{"img", fill}, {"leftImg", capImage}, {"rightImg", capImage},
                              {"centerImgOverlayHighlight", highlightFill}, {"leftImgOverlayHighlight", capImage},
                              {"rightImgOverlayHighlight", capImage}, {"txt", "Go"}, {"overlayBtn", true},
                              {"scale", 0.9}});
    // Five frames of 60 make 300: the centre, two main caps and two highlight caps. The highlight
    // caps count although they lie over the main ones.
    EXPECT_EQ(button->getWidth(), 300);  // the centre and every cap, unscaled
    // Half the centre plus half a cap, 30 + 30, puts the cap's middle 60 from the button's.
    EXPECT_DOUBLE_EQ(part(button, "main.leftImg")->x, -60);
    EXPECT_DOUBLE_EQ(part(button, "main.rightImg")->x, 60);
    imagesheetbuttonrenderer.activateBtn(*button, *button->initOptions);
    advance(100);
    // With overlayBtn the press leaves the button and its main image at full size and scales the
    // highlight parts and both texts one by one.
    EXPECT_DOUBLE_EQ(button->xScale, 1);
    EXPECT_DOUBLE_EQ(part(button, "main.centerImg")->xScale, 1);
    EXPECT_DOUBLE_EQ(part(button, "highlightOverlay.centerImg")->xScale, 0.9);
    EXPECT_DOUBLE_EQ(part(button, "highlightOverlay.leftImg")->xScale, 0.9);
    // Each part shrinks about its own middle, so the offset has to shrink too: 60 · 0.9 = 54,
    // which is half the shrunken centre plus half the shrunken cap, 27 + 27.
    EXPECT_DOUBLE_EQ(part(button, "highlightOverlay.leftImg")->x, -54);  // still abutting, about the centre
    EXPECT_DOUBLE_EQ(part(button, "txt")->xScale, 0.9);
    EXPECT_DOUBLE_EQ(part(button, "txt2")->xScale, 0.9);
    imagesheetbuttonrenderer.inActivateBtn(*button, *button->initOptions);
    advance(100);
    // Release must restore the offset along with the scale, or the caps would overlap the centre.
    EXPECT_DOUBLE_EQ(part(button, "highlightOverlay.rightImg")->x, 60);
    EXPECT_DOUBLE_EQ(part(button, "txt")->xScale, 1);
}

TEST_F(ImageSheetButtonRendererTest, ADisabledTransitionStillReleasesToScaleOne) {
    const auto button = make({{"img", fill}, {"transitionDisabled", true}});
    imagesheetbuttonrenderer.activateBtn(*button, *button->initOptions);
    advance(100);
    EXPECT_DOUBLE_EQ(button->xScale, 1);
    // The disabled press left the scale at 1, so a smaller one is forced to prove that the release
    // itself sets it back.
    button->xScale = button->yScale = 0.5;
    imagesheetbuttonrenderer.inActivateBtn(*button, *button->initOptions);
    advance(100);
    EXPECT_DOUBLE_EQ(button->xScale, 1);
}

}  // namespace
}  // namespace ui::renderer
