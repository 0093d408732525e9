/*
 * Builds buttons through the shared button factory with the sliced renderer and checks the parts
 * it draws: centre image, caps, overlay groups and the label with its second text. Parts are
 * looked up by role name, and a dotted role reaches into an overlay group. Animations run on the
 * virtual clock, so a test triggers a step, advances some milliseconds and then reads scale, alpha
 * or visibility. Pictures and text get known sizes from test helpers installed before a button is
 * made, which is what makes the expected positions and font sizes computable.
 */
#include "ui/renderer/slicedbuttonrenderer.h"

#include <gtest/gtest.h>

#include "pellux-ui-lib/common/assets.h"
#include "pellux-ui-lib/common/sized_images.h"
#include "pellux-ui-lib/common/table_metrics.h"
#include "pellux-ui-lib/widgets/button.h"
#include "platform/display/stage.h"
#include "platform/display/text.h"
#include "platform/runtime/runtime.h"
#include "support/fixture.h"
#include "ui/layouts/layouts.h"

namespace ui::renderer {
namespace {

using pellux::widgets::ButtonPtr;
using pellux::widgets::Buttons;
using pellux::widgets::WidgetOptions;

// Each test starts on a fresh stage with layouts, sized pictures and table text metrics in place.
class SlicedButtonRendererTest : public support::GameTest {
protected:
    // The base set-up runs first and the stage is reset before layouts are loaded. The picture and
    // metrics helpers must be in place before make(), since the tests expect sizes taken from
    // names like "size/60x40".
    void SetUp() override {
        support::GameTest::SetUp();
        platform::display::Stage::resetForTests();
        ui::layouts::loadLayouts();
        pellux::common::testing::installSizedImages();
        metrics = pellux::common::testing::installTableMetrics();
    }

    // The layout is written after the caller's data is moved in, so a "layout" passed by a test is
    // replaced. The renderer is handed over by address, and the button later exposes the drawn
    // parts through its own renderer member.
    ButtonPtr make(Value data) {
        auto options = std::make_shared<WidgetOptions>();
        options->data = std::move(data);
        options->data["layout"] = {{"x", 100}, {"y", 100}, {"alignment", "center"}};
        options->renderer = &slicedbuttonrenderer;
        return Buttons::getInstance().createBtn(options);
    }

    void advance(double ms) { platform::runtime::Runtime::getInstance().advance(ms); }
    static platform::display::ObjectPtr part(const ButtonPtr& button, const std::string& role) {
        // Gives a null pointer for a role that was not drawn, which the tests use to prove that a
        // part is absent.
        return button->renderer.get(role);
    }
    // The size a label of the text has at 16, drawn by the display.
    static std::pair<double, double> labelSize(const std::string& text) {
        // The probe has no parent group, so measuring leaves the button under test untouched.
        const auto probe = pellux::common::Assets::getInstance().getText(nullptr, text, 0, 0, std::nullopt,
                                                                        std::nullopt, "", 16);
        return {probe->width(), probe->height()};
    }
    // std::to_string writes a double with six decimals, for example "size/60.000000x40.000000". A
    // computed size is therefore rounded slightly, and tests using it compare with a tolerance.
    static std::string sized(double w, double h) {
        return "size/" + std::to_string(w) + "x" + std::to_string(h);
    }

    // Held as a member so that the metrics object lives as long as the test.
    std::shared_ptr<pellux::common::testing::TableMetrics> metrics;
};

// The overlays are uneven on purpose of the checks below: the highlight has a centre and a left
// cap, the active one has a centre only, and neither names a right cap.
const Value overlays = {{"img", "size/60x40"},
                        {"leftImg", "size/10x40"},
                        {"rightImg", "size/10x40"},
                        {"centerImgOverlayHighlight", "size/60x40"},
                        {"leftImgOverlayHighlight", "size/10x40"},
                        {"centerImgOverlayActive", "size/60x40"},
                        {"txt", "Go"}};

// One button goes through all rows in turn, so every row starts from the state the previous row
// left. Inserting or reordering rows changes what the later ones must expect.
TEST_F(SlicedButtonRendererTest, PhaseTable) {
    struct Row {
        const char* step;
        double after;
        double scale;
        double activeAlpha;
        double highlightAlpha;
        bool groupsShown;
    };
    // A default scale other than 1 shows that a press multiplies the resting scale instead of
    // setting 0.95 outright, and that a release returns to 0.8.
    Value data = overlays;
    data["defaultScale"] = 0.8;
    const auto button = make(data);
    button->xScale = button->yScale = 0.8;  // its owner rests it at its default scale
    // The names cross over: highLightOn and highLightOff fade the activeOverlay group, while
    // pulsingOn and pulsingOff drive the alpha of the highlightOverlay group.
    const auto active = part(button, "activeOverlay");
    const auto highlight = part(button, "highlightOverlay");
    // Pulse values are linear between 1 and 0.1 over 1000 ms. Halfway down is 1 - 0.9 × 0.5 =
    // 0.55, and a restart from 0.55 reaches 0.55 - 0.45 × 0.5 = 0.325 after 500 ms. Locking hides
    // both groups but leaves their alphas alone, so unlocking shows them as they were.
    const Row rows[] = {
        {"none", 0, 0.8, 0, 1, true},
        {"press", 100, 0.76, 0, 1, true},          // 0.8 × 0.95
        {"release", 100, 0.8, 0, 1, true},
        {"highLightOn", 250, 0.8, 0.5, 1, true},   // 500 ms fades
        {"none", 250, 0.8, 1, 1, true},
        {"pulsingOn", 500, 0.8, 1, 0.55, true},    // 1000 ms towards 0.1
        {"none", 500, 0.8, 1, 0.1, true},
        {"none", 500, 0.8, 1, 0.55, true},         // then back towards 1
        {"pulsingOn", 500, 0.8, 1, 0.325, true},   // a restart takes the next step at once: to 0.1
        {"pulsingOff", 0, 0.8, 1, 1, true},
        {"pulsingOn", 500, 0.8, 1, 0.55, true},    // after a stop, towards 0.1 again
        {"pulsingOff", 0, 0.8, 1, 1, true},
        {"lock", 0, 0.8, 1, 1, false},
        {"unlock", 0, 0.8, 1, 1, true},
        {"highLightOff", 500, 0.8, 0, 1, true},
    };
    for (const Row& row : rows) {
        // Copied into a std::string so that == compares the text; two const char pointers would
        // compare addresses.
        const std::string step = row.step;
        // Press and release call the renderer directly with the button's initial options, so no
        // touch input is involved. A step named "none" matches no branch and only lets time pass.
        if (step == "press") slicedbuttonrenderer.activateBtn(*button, *button->initOptions);
        if (step == "release") slicedbuttonrenderer.inActivateBtn(*button, *button->initOptions);
        if (step == "highLightOn") button->highLightOn();
        if (step == "highLightOff") button->highLightOff();
        if (step == "pulsingOn") button->pulsingOn();
        if (step == "pulsingOff") button->pulsingOff();
        if (step == "lock") slicedbuttonrenderer.lock(*button);
        if (step == "unlock") slicedbuttonrenderer.unlock(*button);
        // An advance of 0 checks that the step took effect at once, as stopping a pulse and
        // locking must.
        advance(row.after);
        SCOPED_TRACE(step + " +" + std::to_string(row.after));
        EXPECT_NEAR(button->xScale, row.scale, 1e-9);
        // The tolerances allow for a fade being slightly ahead or behind: 0.04 of a 500 ms fade is
        // 20 ms, and 0.03 of the pulse is about 33 ms.
        EXPECT_NEAR(active->alpha, row.activeAlpha, 0.04);
        EXPECT_NEAR(highlight->alpha, row.highlightAlpha, 0.03);
        EXPECT_EQ(active->isVisible, row.groupsShown);
        EXPECT_EQ(highlight->isVisible, row.groupsShown);
    }
}

// Covers the width sum, where caps stand, the stacking of the parts and the press of a button
// whose data sets "overlayBtn".
TEST_F(SlicedButtonRendererTest, SizeOrderAndTheOverlayPress) {
    Value data = overlays;
    data["overlayBtn"] = true;
    const auto button = make(data);
    // Centre, two overlay centres and three caps, unscaled.
    EXPECT_EQ(button->getWidth(), 60 + 60 + 60 + 10 + 10 + 10);
    // A cap's centre lies half the centre image plus half its own width from the middle: -(60 / 2
    // + 10 / 2) = -35. The highlight's cap must land on the same spot.
    EXPECT_DOUBLE_EQ(part(button, "leftImg")->x, -35);
    EXPECT_DOUBLE_EQ(part(button, "highlightOverlay.leftImg")->x, -35);
    EXPECT_FALSE(part(button, "activeOverlay.leftImg"));  // not named
    const auto& children = button->children();
    // Listed from the lowest to the topmost, so the label is above its second text and both are
    // above the overlays.
    const std::vector<platform::display::ObjectPtr> top = {part(button, "highlightOverlay"), part(button, "activeOverlay"),
                                                          part(button, "txt2"), part(button, "txt")};
    // Guards the unsigned subtraction in the loop below, which would wrap around with fewer than
    // four children.
    ASSERT_GE(children.size(), top.size());
    for (std::size_t i = 0; i < top.size(); ++i) EXPECT_EQ(children[children.size() - top.size() + i], top[i]) << i;

    // With "overlayBtn" the button itself keeps its scale; the highlight overlay and both texts
    // shrink instead, and the active overlay stays at 1.
    slicedbuttonrenderer.activateBtn(*button, *button->initOptions);
    advance(100);
    EXPECT_DOUBLE_EQ(button->xScale, 1);
    EXPECT_DOUBLE_EQ(part(button, "highlightOverlay")->xScale, 0.95);
    EXPECT_DOUBLE_EQ(part(button, "txt")->xScale, 0.95);
    EXPECT_DOUBLE_EQ(part(button, "txt2")->yScale, 0.95);
    EXPECT_DOUBLE_EQ(part(button, "activeOverlay")->xScale, 1);
    slicedbuttonrenderer.inActivateBtn(*button, *button->initOptions);
    advance(100);
    EXPECT_DOUBLE_EQ(part(button, "highlightOverlay")->xScale, 1);
}

// Picture sizes are derived from the measured label, so the ratios hold whatever metrics are
// installed.
TEST_F(SlicedButtonRendererTest, AutoScaleStretchesTheSlicesToTheLabel) {
    struct Case {
        double widthRatio;   // label width / centre width
        double heightRatio;  // label height / centre height
        double xStretch;
        double yStretch;
    };
    // Must use the same text and font size as the button made below, or the ratios would not
    // describe its label.
    const auto [labelWidth, labelHeight] = labelSize("Stretch");
    // The first label is 1.5 times as wide as the centre and stretches it by 1.5 across; its
    // height ratio of 0.3 needs no stretch. The second is 0.75 of the height and stretches it by
    // 1.5, while a width ratio of 0.5 does not shrink the centre below 1.
    for (const Case& c : {Case{1.5, 0.3, 1.5, 1}, Case{0.5, 0.75, 1, 1.5}}) {
        const double centreWidth = labelWidth / c.widthRatio;
        const double centreHeight = labelHeight / c.heightRatio;
        const auto button = make({{"img", sized(centreWidth, centreHeight)},
                                  {"leftImg", sized(10, centreHeight)},
                                  {"centerImgOverlayBasic", sized(centreWidth, centreHeight)},
                                  {"leftImgOverlayBasic", sized(10, centreHeight)},
                                  {"txt", "Stretch"}, {"fontSize", 16}, {"autoScaleForText", true}});
        SCOPED_TRACE(c.widthRatio);
        const auto centre = part(button, "img");
        EXPECT_NEAR(centre->xScale, c.xStretch, 1e-3);
        EXPECT_NEAR(centre->yScale, c.yStretch, 1e-3);
        EXPECT_NEAR(part(button, "basicOverlay.centerImg")->xScale, c.xStretch, 1e-3);
        const auto cap = part(button, "leftImg");
        // A cap takes the vertical stretch on its horizontal scale too, so it keeps its
        // proportions and a wide label alone does not widen it.
        EXPECT_NEAR(cap->xScale, c.yStretch, 1e-3);
        // Joined to the stretched centre.
        EXPECT_NEAR(cap->x, -(centre->width() * centre->xScale / 2 + 10 * cap->xScale / 2), 1e-3);
        EXPECT_DOUBLE_EQ(part(button, "basicOverlay.leftImg")->x, cap->x);
    }
}

TEST_F(SlicedButtonRendererTest, TheLabelIsFittedOnlyForAButtonMadeWithText) {
    const auto button = make({{"img", "size/60x40"}, {"txt", "Deck"}, {"fontSize", 14}, {"maxWidth", 80}});
    // Looks the text up again on each call, so the check also holds if an update were to replace
    // the object.
    const auto size = [&] {
        return std::dynamic_pointer_cast<platform::display::Text>(part(button, "txt"))->fontSize();
    };
    EXPECT_EQ(size(), 14);
    WidgetOptions longer;
    longer.data = {{"txt", "Collection"}};
    button->update(longer);
    // Size 9 gives 100 × 9 / 12 = 75, which fits into 80; size 10 would give about 83.
    EXPECT_EQ(size(), 9);  // 100·s/12 ≤ 80
    EXPECT_EQ(std::dynamic_pointer_cast<platform::display::Text>(part(button, "txt2"))->fontSize(), 9);
    EXPECT_EQ(std::dynamic_pointer_cast<platform::display::Text>(part(button, "txt2"))->text(), "Collection");

    // Without "txt" at creation no text part exists, and a later update does not add one.
    const auto silent = make({{"img", "size/60x40"}});
    WidgetOptions text;
    text.data = {{"txt", "late"}};
    silent->update(text);
    EXPECT_FALSE(part(silent, "txt"));
}

// The centre image decides whether the picture parts are drawn: with no "img", a named cap and
// icon are left out too.
TEST_F(SlicedButtonRendererTest, WithoutImageOnlyTheLabelIsDrawn) {
    const auto button = make({{"leftImg", "size/10x40"}, {"icn", "size/20x20"}, {"txt", "A"}});
    EXPECT_FALSE(part(button, "leftImg"));
    EXPECT_FALSE(part(button, "icn"));
    EXPECT_TRUE(part(button, "txt"));
}

}  // namespace
}  // namespace ui::renderer
