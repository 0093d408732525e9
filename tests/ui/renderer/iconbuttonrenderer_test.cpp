/*
 * Drives iconbuttonrenderer through real buttons and checks which layers it builds, how they
 * stack, and how press, lock and highlight change them. Buttons are created from image names that
 * carry their own size, so expected widths can be read off the test data. Layers are then looked
 * up by role in the button's renderer store. Animations run on a virtual clock that moves when a
 * test calls advance, so a step's effect is read after a chosen number of milliseconds.
 */
#include "ui/renderer/iconbuttonrenderer.h"

#include <gtest/gtest.h>

#include <array>

#include "pellux-ui-lib/common/sized_images.h"
#include "pellux-ui-lib/widgets/button.h"
#include "platform/display/shapes.h"
#include "platform/display/stage.h"
#include "platform/runtime/runtime.h"
#include "support/fixture.h"
#include "ui/layouts/layouts.h"

namespace ui::renderer {
namespace {

using pellux::widgets::ButtonPtr;
using pellux::widgets::Buttons;

class IconButtonRendererTest : public support::GameTest {
protected:
    void SetUp() override {
        support::GameTest::SetUp();
        // The stage is a singleton, so it is emptied to keep one test's buttons out of the next.
        platform::display::Stage::resetForTests();
        ui::layouts::loadLayouts();
        // Makes names such as size/80x40 stand for images of that many points, so no art is needed
        // and a size in an assertion points at the layer it came from.
        pellux::common::testing::installSizedImages();
    }

    ButtonPtr make(Value data, std::shared_ptr<platform::display::Group> parent = nullptr) {
        auto options = std::make_shared<WidgetOptions>();
        options->parent = parent;
        options->data = std::move(data);
        // A layout given by the test wins; the default centres the button at a fixed point, where
        // a change of size does not matter.
        if (!options->data.contains("layout"))
            options->data["layout"] = {{"x", 100}, {"y", 100}, {"alignment", "center"}};
        options->renderer = &iconbuttonrenderer;
        return Buttons::getInstance().createBtn(options);
    }

    void advance(double ms) { platform::runtime::Runtime::getInstance().advance(ms); }
    // Gives null for a role that was not built, which tests use to check that a layer is absent.
    static platform::display::ObjectPtr part(const ButtonPtr& button, const char* role) {
        return button->renderer.get(role);
    }
};

// Every size differs, even between the fill and its locked twin, so a button size identifies the
// layer that set it.
const Value fullButton = {{"fillImg", "size/80x40"},    {"lockImg", "size/80x41"},     {"borderImg", "size/90x50"},
                          {"activeIcn", "size/20x20"},  {"inactiveIcn", "size/21x21"}, {"glowImg", "size/100x60"}};

TEST_F(IconButtonRendererTest, LayersStackCentreGroupFrameGlowAndTheLastPlacedGivesTheSize) {
    const auto button = make(fullButton);
    const auto group = std::dynamic_pointer_cast<platform::display::Group>(part(button, "centerGroup"));
    ASSERT_TRUE(group);
    ASSERT_EQ(button->numChildren(), 3u);
    EXPECT_EQ(button->children()[0], group);
    EXPECT_EQ(button->children()[1], part(button, "borderImg"));
    EXPECT_EQ(button->children()[2], part(button, "glowImg"));
    ASSERT_EQ(group->numChildren(), 4u);
    // The group's order is also the drawing order: both fills lie under both icons, with the
    // locked variant after the normal one.
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(group->children()[i], part(button, std::array{"fillImg", "lockImg", "activeIcn", "inactiveIcn"}[i]));
    // The glow is placed last, so its 100 x 60 wins over the 90 x 50 frame and the 80 x 40 fill.
    EXPECT_EQ(button->getWidth(), 100);
    EXPECT_EQ(button->getHeight(), 60);
    EXPECT_TRUE(part(button, "fillImg")->isVisible);
    EXPECT_TRUE(part(button, "activeIcn")->isVisible);
    // Layers for the locked and highlighted states are created up front and kept hidden, so later
    // state changes merely switch visibility.
    for (const char* hidden : {"lockImg", "inactiveIcn", "glowImg"})
        EXPECT_FALSE(part(button, hidden)->isVisible) << hidden;
    EXPECT_DOUBLE_EQ(button->alpha, 1);
}

TEST_F(IconButtonRendererTest, ALayerNamedAgainIsReplacedOnTopAndAnIconKeepsSizeAndPlace) {
    const auto parent = platform::display::Group::create();
    // The rectangle gives the otherwise empty parent an extent for the topLeft alignment to work
    // with.
    platform::display::newRect(parent.get(), -100, -50, 200, 100);
    const auto button = make({{"fillImg", "size/80x40"}, {"activeIcn", "size/20x20"},
                              {"layout", {{"x", 0}, {"y", 0}, {"alignment", "topLeft"}}}},
                             parent);
    const auto group = std::dynamic_pointer_cast<platform::display::Group>(part(button, "centerGroup"));
    // Kept to show that the icon update leaves the button in place while the fill update moves it.
    const double x = button->x;
    WidgetOptions icon;
    icon.data = {{"activeIcn", "size/30x30"}};
    button->update(icon);
    // The 30 x 30 icon is placed last here, yet the width remains that of the 80-point fill: with
    // a fill present, an icon does not set the size.
    EXPECT_EQ(button->getWidth(), 80);
    EXPECT_DOUBLE_EQ(button->x, x);
    WidgetOptions fill;
    fill.data = {{"fillImg", "size/120x40"}};
    button->update(fill);
    EXPECT_EQ(group->children()[group->numChildren() - 1], part(button, "fillImg"));  // above the icon now
    EXPECT_EQ(button->getWidth(), 120);
    EXPECT_NE(button->x, x);  // anchored at its top left, the wider fill moves the button
}

TEST_F(IconButtonRendererTest, WithoutFillOrFrameTheIconsSitInTheButtonAndTheButtonShrinks) {
    const auto button = make({{"activeIcn", "size/20x20"}, {"layout", {{"x", 10}, {"y", 10}, {"width", 20},
                                                                       {"height", 20}, {"alignment", "center"}}}});
    // The centre group exists for a fill or a frame; with neither, the icon becomes a direct child
    // of the button.
    EXPECT_FALSE(part(button, "centerGroup"));
    EXPECT_EQ(part(button, "activeIcn")->parent(), button.get());
    // The press animation scales whatever getTransitionGrp returns. Without a centre group that is
    // the button itself, hence the check on the button's own scale below.
    EXPECT_EQ(getTransitionGrp(*button), button);
    iconbuttonrenderer.activateBtn(*button, *button->initOptions);
    advance(100);
    EXPECT_DOUBLE_EQ(button->xScale, 0.9);
}

// Press, release, lock and the glow on the virtual clock: each row is one step and what it leaves.
// Tweens step once per frame, so a value halfway through a tween is checked to within a frame.
TEST_F(IconButtonRendererTest, PhaseTable) {
    struct Row {
        const char* step;
        double after;  // ms advanced after the step
        double groupScale;
        bool glowVisible;
        double glowAlpha;
        bool locked;
    };
    const auto button = make(fullButton);
    const auto group = part(button, "centerGroup");
    const auto glow = part(button, "glowImg");
    // The rows imply an 80 ms press and release and a 300 ms glow fade. Halfway through the
    // release, outQuad has covered 1 - 0.5² = 0.75 of the way, so 0.9 + 0.1 · 0.75 = 0.975. The
    // glow that stood at 0.5 when locked goes on fading in: 0.5 + 100 / 300 = 0.83. The 340 ms
    // rows leave a margin past the end of the fade.
    const Row rows[] = {
        {"press", 40, 0.95, false, 1, false},          // halfway, linear
        {"none", 60, 0.9, false, 1, false},
        {"release", 40, 0.975, false, 1, false},       // outQuad: three quarters of the way back
        {"none", 60, 1, false, 1, false},
        {"highLightOn", 0, 1, true, 1, false},         // first highlight shows at full strength at once
        {"highLightOff", 150, 1, true, 0.5, false},
        {"highLightOn", 340, 1, true, 1, false},       // the fade out is cancelled with its hiding step
        {"press", 100, 0.9, true, 1, false},           // a visible glow shrinks with the group
        {"release", 100, 1, true, 1, false},
        {"highLightOff", 340, 1, false, 0, false},
        {"highLightOn", 150, 1, true, 0.5, false},     // after a fade out it fades in from 0
        {"lock", 0, 1, true, 0.5, true},
        {"press", 100, 1, true, 0.83, true},           // locked: no shrink, never dimmed
        {"unlock", 0, 1, true, 0.83, false},
    };
    // State carries over from row to row, so inserting or moving a row changes what the later ones
    // must expect.
    for (const Row& row : rows) {
        const std::string step = row.step;
        auto& options = *button->initOptions;
        // Press and release call the renderer directly, without a touch, so no button event or
        // callback takes part. A "none" step matches no branch and just lets time pass.
        if (step == "press") iconbuttonrenderer.activateBtn(*button, options);
        if (step == "release") iconbuttonrenderer.inActivateBtn(*button, options);
        if (step == "highLightOn") button->highLightOn();
        if (step == "highLightOff") button->highLightOff();
        if (step == "lock") button->lock();
        if (step == "unlock") button->unlock();
        advance(row.after);
        SCOPED_TRACE(step + " +" + std::to_string(row.after));
        // A frame of about 17 ms moves the 80 ms tween by roughly 0.021, just under this
        // tolerance; on the glow's 300 ms fade it is about 0.056, under the 0.06 below.
        EXPECT_NEAR(group->xScale, row.groupScale, 0.025);
        EXPECT_DOUBLE_EQ(group->yScale, group->xScale);
        EXPECT_EQ(glow->isVisible, row.glowVisible);
        EXPECT_NEAR(glow->alpha, row.glowAlpha, 0.06);
        EXPECT_EQ(buttonLocked(*button), row.locked);
        // Locking swaps both pairs at once: the inactive icon and lock fill show exactly while the
        // active icon and normal fill are hidden.
        EXPECT_EQ(part(button, "inactiveIcn")->isVisible, row.locked);
        EXPECT_EQ(part(button, "activeIcn")->isVisible, !row.locked);
        EXPECT_EQ(part(button, "lockImg")->isVisible, row.locked);
        EXPECT_EQ(part(button, "fillImg")->isVisible, !row.locked);
        // The lock is shown by swapped layers alone, so the button as a whole must not dim.
        EXPECT_DOUBLE_EQ(button->alpha, 1);
    }
}

TEST_F(IconButtonRendererTest, PressScaleOptionAndDisabledTransitionStillReleases) {
    struct Case {
        Value extra;
        double pressed;
    };
    // The second case, without options, pins the default press scale of 0.9.
    for (const Case& c : {Case{{{"pressedScale", 0.95}}, 0.95}, Case{Value::object(), 0.9},
                          Case{{{"transitionDisabled", true}}, 1}}) {
        Value data = {{"borderImg", "size/90x50"}};
        data.update(c.extra);
        const auto button = make(data);
        const auto group = part(button, "centerGroup");
        // A frame alone is enough to create the centre group, although nothing is put into it.
        EXPECT_EQ(std::dynamic_pointer_cast<platform::display::Group>(group)->numChildren(), 0u);
        iconbuttonrenderer.activateBtn(*button, *button->initOptions);
        advance(100);
        EXPECT_DOUBLE_EQ(group->xScale, c.pressed) << c.extra;
        EXPECT_DOUBLE_EQ(part(button, "borderImg")->xScale, 1);  // the frame stays
        // Set by hand so the release has something to undo even when the press was disabled;
        // transitionDisabled suppresses the shrink but not the return to 1.
        group->xScale = 0.5;
        iconbuttonrenderer.inActivateBtn(*button, *button->initOptions);
        advance(100);
        EXPECT_DOUBLE_EQ(group->xScale, 1) << c.extra;
    }
}

TEST_F(IconButtonRendererTest, ALockFillWithoutFillIsIgnoredAndARemovedButtonsGlowFadeNeverFires) {
    const auto button = make({{"lockImg", "size/10x10"}, {"glowImg", "size/10x10"}});
    // A lock fill is the counterpart of a normal fill and is not built without one.
    EXPECT_FALSE(part(button, "lockImg"));
    const auto glow = part(button, "glowImg");
    button->highLightOn();
    button->highLightOff();
    button->removeSelf();
    // Longer than the 300 ms fade, so the step that hides the glow would have run by now had it
    // survived the removal.
    advance(400);
    EXPECT_TRUE(glow->isVisible);  // the fade ended with its target, its hiding step never ran
}

}  // namespace
}  // namespace ui::renderer
