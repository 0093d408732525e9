/*
 * Covers labeledbuttonrenderer and alphabuttonrenderer side by side, since both put an image, an
 * icon and a label on a button but differ in label placement and press effect. The tests pass the
 * renderer to make, then act on the button or call the renderer's press methods directly. Time is
 * virtual and moves through advance, so scale and alpha are read at chosen moments of a tween.
 * Sized image names supply known dimensions without art.
 */
#include <gtest/gtest.h>

#include "pellux-ui-lib/common/sized_images.h"
#include "pellux-ui-lib/widgets/button.h"
#include "platform/display/shapes.h"
#include "platform/display/stage.h"
#include "platform/display/text.h"
#include "platform/runtime/runtime.h"
#include "support/fixture.h"
#include "ui/layouts/layouts.h"
#include "ui/renderer/alphabuttonrenderer.h"
#include "ui/renderer/labeledbuttonrenderer.h"

namespace ui::renderer {
namespace {

using pellux::widgets::ButtonPtr;
using pellux::widgets::Buttons;
using pellux::widgets::WidgetOptions;

class LabeledButtonRenderersTest : public support::GameTest {
protected:
    void SetUp() override {
        support::GameTest::SetUp();
        platform::display::Stage::resetForTests();
        ui::layouts::loadLayouts();
        // Image names of the form size/80x20 now resolve to that many points, which the size
        // checks below rely on.
        pellux::common::testing::installSizedImages();
    }

    // Takes the renderer as an argument so one table can run both kinds of button; the button gets
    // its address, so it must outlive the button.
    static ButtonPtr make(const pellux::renderer::Renderer& renderer, Value data,
                          std::shared_ptr<platform::display::Group> parent = nullptr) {
        auto options = std::make_shared<WidgetOptions>();
        options->parent = parent;
        options->data = std::move(data);
        if (!options->data.contains("layout"))
            options->data["layout"] = {{"x", 100}, {"y", 100}, {"alignment", "center"}};
        options->renderer = &renderer;
        return Buttons::getInstance().createBtn(options);
    }

    void advance(double ms) { platform::runtime::Runtime::getInstance().advance(ms); }
    static platform::display::ObjectPtr part(const ButtonPtr& button, const char* role) {
        return button->renderer.get(role);
    }
};

TEST_F(LabeledButtonRenderersTest, AButtonWithoutImageKeepsItsEntryUntilAnImageAnchorsIt) {
    const auto parent = platform::display::Group::create();
    // Gives the parent an extent, so that anchoring at its top left differs from using the
    // layout's raw coordinates.
    platform::display::newRect(parent.get(), -100, -50, 200, 100);
    const auto button = make(labeledbuttonrenderer,
                             {{"layout", {{"x", 30}, {"y", 40}, {"width", 50}, {"height", 60},
                                          {"alignment", "topLeft"}}}},
                             parent);
    const auto label = std::dynamic_pointer_cast<platform::display::Text>(part(button, "txt"));
    ASSERT_TRUE(label);
    // The label exists even without a text option, so a later update can fill it in.
    EXPECT_EQ(label->text(), "");
    // With no image to measure, size and place come straight from the layout entry, and the
    // topLeft alignment is not applied yet.
    EXPECT_EQ(button->getWidth(), 50);
    EXPECT_EQ(button->getHeight(), 60);
    EXPECT_DOUBLE_EQ(button->x, 30);
    EXPECT_DOUBLE_EQ(button->y, 40);
    WidgetOptions image;
    image.data = {{"img", "size/80x20"}, {"icn", "size/10x12"}, {"imgxscale", 2}, {"txt", "Card"}};
    button->update(image);
    // The icon's width replaces the image's 80 as the button's size, and imgxscale does not enter
    // into it.
    EXPECT_EQ(button->getWidth(), 10);  // the icon's size
    EXPECT_NE(button->x, 30);           // anchored at the parent's top left with the image's size
    EXPECT_DOUBLE_EQ(part(button, "icn")->xScale, 2);  // the image's scale
    // The image and icon arrive after the label was made, yet the label must end up last among the
    // children to stay on top of them.
    EXPECT_EQ(button->children().back(), label);
    EXPECT_EQ(label->text(), "Card");
}

TEST_F(LabeledButtonRenderersTest, TheLabelTakesTheLayoutsPlaceElseTheOptionsOnTheLabeledButtonOnly) {
    const Value data = {{"img", "size/80x20"}, {"txt", "A"}, {"textX", 7}, {"textY", 3}};
    // The default layout has no textX or textY, so the labeled button falls back to those in the
    // options.
    const auto labeled = make(labeledbuttonrenderer, data);
    EXPECT_DOUBLE_EQ(part(labeled, "txt")->x, 7);
    EXPECT_DOUBLE_EQ(part(labeled, "txt")->y, 3);
    // The alpha button gets the same data but ignores the text offsets in the options, leaving its
    // label at 0.
    const auto alpha = make(alphabuttonrenderer, data);
    EXPECT_DOUBLE_EQ(part(alpha, "txt")->x, 0);
    Value placed = data;
    // The options still hold 7 and 3, so the result shows that the layout's values take
    // precedence.
    placed["layout"] = {{"x", 0}, {"y", 0}, {"textX", -4}, {"textY", 5}};
    const auto fromLayout = make(labeledbuttonrenderer, placed);
    EXPECT_DOUBLE_EQ(part(fromLayout, "txt")->x, -4);
    EXPECT_DOUBLE_EQ(part(fromLayout, "txt")->y, 5);
}

// Press and release on the virtual clock: each row is one step and the scale and alpha it leaves.
TEST_F(LabeledButtonRenderersTest, PressTables) {
    struct Row {
        const char* step;
        double scale;
        double alpha;
    };
    struct Case {
        const pellux::renderer::Renderer* renderer;
        Value options;
        double startScale;
        std::vector<Row> rows;
    };
    // Without a scale option the press factor is 0.95: from 0.5 it gives 0.475. The alpha button
    // with scale 0.9 and defaultScale 0.5 goes to 0.45, back to 0.5 on release, and drops to alpha
    // 0.6 while pressed. The odd start scale of 0.74 shows that a labeled button with its
    // transition disabled is left alone on release as well, not reset to a fixed scale.
    const Case cases[] = {
        {&labeledbuttonrenderer, Value::object(), 0.5, {{"press", 0.475, 1}, {"release", 0.5, 1}}},
        {&labeledbuttonrenderer, {{"transitionDisabled", true}}, 0.74, {{"press", 0.74, 1}, {"release", 0.74, 1}}},
        {&alphabuttonrenderer, {{"scale", 0.9}, {"defaultScale", 0.5}}, 0.5, {{"press", 0.45, 0.6}, {"release", 0.5, 1}}},
        {&alphabuttonrenderer, Value::object(), 1, {{"press", 0.95, 0.6}, {"release", 1, 1}}},
        {&alphabuttonrenderer, {{"transitionDisabled", true}}, 1, {{"press", 1, 1}}},
    };
    for (const Case& c : cases) {
        Value data = c.options;
        data["img"] = "size/40x40";
        const auto button = make(*c.renderer, data);
        // Set after creation, so each case starts from its own scale whatever the renderer gave
        // the button.
        button->xScale = button->yScale = c.startScale;
        for (const Row& row : c.rows) {
            const std::string step = row.step;
            if (step == "press") c.renderer->activateBtn(*button, *button->initOptions);
            if (step == "release") c.renderer->inActivateBtn(*button, *button->initOptions);
            // Long enough for the press or release to finish, so final values can be compared
            // exactly.
            advance(100);
            SCOPED_TRACE(c.options.dump() + " " + step);
            EXPECT_DOUBLE_EQ(button->xScale, row.scale);
            EXPECT_DOUBLE_EQ(button->yScale, row.scale);
            EXPECT_DOUBLE_EQ(button->alpha, row.alpha);
        }
    }
}

// Both buttons share one renderer object, so the pulse has to be kept per button. Starting the
// second 500 ms late makes any shared state show up as a wrong alpha.
TEST_F(LabeledButtonRenderersTest, AlphaButtonsPulseIndependently) {
    const auto first = make(alphabuttonrenderer, {{"img", "size/40x40"}});
    const auto second = make(alphabuttonrenderer, {{"img", "size/40x40"}});
    first->pulsingOn();
    advance(500);
    second->pulsingOn();
    advance(500);
    // One leg takes 1000 ms from 1 to 0.1: the first button is at its lowest, the second halfway
    // at 1 - 0.45 = 0.55.
    EXPECT_NEAR(first->alpha, 0.1, 0.02);
    EXPECT_NEAR(second->alpha, 0.55, 0.02);
    advance(500);
    EXPECT_NEAR(first->alpha, 0.55, 0.02);  // back towards 1
    first->pulsingOff();
    // Stopping jumps to full alpha with no time passing, and the next check makes sure that no
    // leftover tween moves it again.
    EXPECT_DOUBLE_EQ(first->alpha, 1);
    advance(500);
    EXPECT_DOUBLE_EQ(first->alpha, 1);
    // The second button has run 1500 ms by now and is halfway up again, untouched by the stop of
    // the first.
    EXPECT_NEAR(second->alpha, 0.55, 0.02);
    first->pulsingOn();
    advance(500);
    // A restarted pulse begins with the falling leg and does not resume the rising one it was
    // stopped in.
    EXPECT_NEAR(first->alpha, 0.55, 0.02);  // towards 0.1 again
}

TEST_F(LabeledButtonRenderersTest, LockingDimsAndHighlightingChangesNothing) {
    // The casts to the base type give the braced list a single element type, which the loop needs
    // to deduce it.
    for (const pellux::renderer::Renderer* renderer :
         {static_cast<const pellux::renderer::Renderer*>(&labeledbuttonrenderer),
          static_cast<const pellux::renderer::Renderer*>(&alphabuttonrenderer)}) {
        const auto button = make(*renderer, {{"img", "size/40x40"}});
        button->highLightOn();
        // Neither renderer draws a highlight of its own, so the call must be harmless and leave
        // the alpha at 1.
        EXPECT_DOUBLE_EQ(button->alpha, 1);
        button->lock();
        // These buttons have no lock layer to swap in; half alpha on the whole button marks the
        // locked state, and unlock restores 1.
        EXPECT_DOUBLE_EQ(button->alpha, 0.5);
        button->unlock();
        EXPECT_DOUBLE_EQ(button->alpha, 1);
    }
}

}  // namespace
}  // namespace ui::renderer
