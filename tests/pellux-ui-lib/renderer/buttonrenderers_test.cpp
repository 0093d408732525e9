/*
 * Runs the five button renderers through touch, lock, highlight and update, and compares the
 * resulting look with short strings. Most state tests use run, which performs an action, moves the
 * clock on and then describes the button, so the steps of one list build on each other. The other
 * tests check sizes and positions worked out from the two image sizes, the label parts, the touch
 * area and the handling of missing layouts. Stage, layouts and animation data are shared by the
 * whole process, so the fixture sets them up for each test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "pellux-ui-lib/common/animationdata.h"
#include "pellux-ui-lib/common/animatedobject.h"
#include "pellux-ui-lib/renderer/animatedbuttonrenderer.h"
#include "pellux-ui-lib/renderer/imagebuttonrenderer.h"
#include "pellux-ui-lib/renderer/labeledbuttonrenderer.h"
#include "pellux-ui-lib/renderer/rectbuttonrenderer.h"
#include "pellux-ui-lib/renderer/rendering.h"
#include "pellux-ui-lib/renderer/tabrenderer.h"
#include "pellux-ui-lib/widgets/button.h"
#include "pellux-ui-lib/widgets/container.h"
#include "platform/display/stage.h"
#include "platform/runtime/runtime.h"
#include "qvlib/display/autohd.h"
#include "qvlib/display/colors.h"
#include "qvlib/logging/debuglogger.h"
#include "support/fixture.h"
#include "support/log_recorder.h"
#include "ui/animations/bird.h"

namespace pellux::renderer {
namespace {

using platform::display::TouchEvent;
using platform::display::TouchPhase;
using widgets::Button;
using widgets::ButtonPtr;
using widgets::WidgetOptions;

const char* const face = "assets/gfx/hud/topbar/moneybar_glow.png";  // 95 x 47
const char* const icon = "assets/gfx/animation/bird/anim_birdie.png";  // 24 x 24

class ButtonRendererTest : public support::GameTest {
protected:
    void SetUp() override {
        support::GameTest::SetUp();
        // The stage is a single shared object; without the reset, buttons inserted by an earlier
        // test could turn up in a later hit test.
        platform::display::Stage::resetForTests();
        support::installSkinImageIndex();
        ui::animations::bird::registerAnimation();
        // The press and release animations use separate frames and last 100 ms each, so the clock
        // step in run covers one full pass.
        common::registerAnimationData(
            "test.button", {{"sheet", icon},
                            {"length", 7},
                            {"namedAnimations",
                             {{"activateAnim", {{"startFrame", 1}, {"length", 2}, {"time", 100}}},
                              {"inactivateAnim", {{"startFrame", 3}, {"length", 2}, {"time", 100}}}}}});
        // "btn" has no alignment and suits tests that care about looks, while "corner" is anchored
        // and carries text, icon and iteration offsets for the placement tests.
        layouts::LayoutManager::getInstance().setLayout(
            {{"b",
              {{"btn", {{"x", 100}, {"y", 100}, {"width", 60}, {"height", 30}}},
               {"corner",
                {{"x", 10}, {"y", 20}, {"width", 60}, {"height", 30}, {"alignment", "topLeft"}, {"textY", -1},
                 {"icnY", 4}, {"iterationOffsetX", 30}}}}}});
    }

    static WidgetOptions options(Value data) {
        WidgetOptions call;
        call.data = std::move(data);
        return call;
    }
    static ButtonPtr make(const Renderer& renderer, Value data, platform::display::GroupPtr parent = nullptr) {
        // The options are held by a shared pointer and the renderer by its address, so the
        // renderer has to outlive the button.
        auto creation = std::make_shared<WidgetOptions>(options(std::move(data)));
        creation->renderer = &renderer;
        creation->parent = std::move(parent);
        return widgets::Buttons::getInstance().createBtn(creation);
    }
    // A 200 x 100 container at the screen's top-left corner; the caller holds it.
    static widgets::WidgetPtr panel() {
        auto creation = std::make_shared<WidgetOptions>(options({{"layout", {{"x", 0}, {"y", 0}}}, {"width", 200},
                                                                 {"height", 100}}));
        return widgets::createContainer(creation);
    }
    static void touch(const ButtonPtr& button, TouchPhase phase) {
        TouchEvent event;
        event.phase = phase;
        // Began and ended carry the same id and the same point, the button's own position, so
        // together they form one touch that stays on the button.
        event.id = 1;
        event.x = event.xStart = button->x;
        event.y = event.yStart = button->y;
        event.target = button;
        button->dispatchTouch(event);
    }
    static void advance(double ms) { platform::runtime::Runtime::getInstance().advance(ms); }
    static bool shown(const Button& button, const char* role) {
        // A part that was never created counts as hidden, so a look string cannot tell a missing
        // image from an invisible one.
        const auto part = button.renderer.get(role);
        return part && part->isVisible;
    }

    // The look is the text expected after the action and the clock step, not straight after the
    // action.
    struct Step {
        const char* name;
        std::function<void(const ButtonPtr&)> act;
        std::string look;
    };
    // Runs the steps in order on one button, each followed by the 80 ms of its feedback.
    static void run(const ButtonPtr& button, const std::vector<Step>& steps,
                    const std::function<std::string(const Button&)>& look) {
        for (const Step& step : steps) {
            SCOPED_TRACE(step.name);
            step.act(button);
            // The step is longer than the feedback, so the look is read once the scaling has come
            // to rest.
            advance(100);
            EXPECT_EQ(look(*button), step.look);
        }
    }
    static void press(const ButtonPtr& b) { touch(b, TouchPhase::began); }
    static void release(const ButtonPtr& b) { touch(b, TouchPhase::ended); }
    static void lock(const ButtonPtr& b) { b->lock(); }
    static void unlock(const ButtonPtr& b) { b->unlock(); }
    static void highLightOn(const ButtonPtr& b) { b->highLightOn(); }
    static void highLightOff(const ButtonPtr& b) { b->highLightOff(); }

    // Scale and alpha: the looks of the renderers whose feedback is scaling.
    static std::string scaled(const Button& button) {
        // The stream prints whole numbers without decimals, which is why the resting look reads
        // "scale 1/1 alpha 1".
        std::ostringstream out;
        out << "scale " << button.xScale << "/" << button.yScale << " alpha " << button.alpha;
        return out.str();
    }
    static std::vector<Step> scalingSteps(const char* pressed) {
        const std::string rest = "scale 1/1 alpha 1";
        // The look just after the press is a parameter, because a button without animation keeps
        // its full size. Locking halves the alpha and leaves the scale alone, and each later step
        // returns to rest. The text is copied into the step, so the pointer need not outlive this
        // call.
        return {{"press", press, pressed},
                {"release", release, rest},
                {"lock dims without a hook", lock, "scale 1/1 alpha 0.5"},
                {"unlock", unlock, rest},
                {"highlight does nothing", highLightOn, rest},
                {"highlight off", highLightOff, rest}};
    }
};

TEST_F(ButtonRendererTest, ScalingRenderersShrinkWhilePressedAndDimWhenLocked) {
    const std::string pressed = "scale 0.95/0.95 alpha 1";
    run(make(labeledbuttonrenderer, {{"layout", "b.btn"}, {"txt", "Go"}}), scalingSteps(pressed.c_str()), scaled);
    run(make(rectbuttonrenderer, {{"layout", "b.btn"}}), scalingSteps(pressed.c_str()), scaled);
    // With noAnim the press leaves the scale at 1, but locking still dims the button.
    run(make(rectbuttonrenderer, {{"layout", "b.btn"}, {"noAnim", true}}), scalingSteps("scale 1/1 alpha 1"), scaled);
    run(make(tabrenderer, {{"layout", "b.btn"}, {"inActiveImg", face}, {"activeImg", icon}}),
        scalingSteps(pressed.c_str()), scaled);
}

TEST_F(ButtonRendererTest, LabeledButtonScalesItsAnimationTarget) {
    auto creation = std::make_shared<WidgetOptions>(options({{"layout", "b.btn"}, {"txt", "Go"}}));
    creation->renderer = &labeledbuttonrenderer;
    // A separate group takes the scaling here. The options stay in a local variable, so the test
    // can read the group's scale after the press.
    creation->animationTarget = platform::display::Group::create();
    const auto button = widgets::Buttons::getInstance().createBtn(creation);
    press(button);
    advance(100);
    EXPECT_DOUBLE_EQ(creation->animationTarget->xScale, 0.95);
    EXPECT_DOUBLE_EQ(button->xScale, 1);
}

TEST_F(ButtonRendererTest, ImageButtonStatesKeepTheActiveImageWhileHighlighted) {
    // Each letter stands for a visible image and a dash for a hidden or missing one. Alpha is
    // multiplied by ten and cut to a whole number, so 1 reads as 10 and 0.5 would read as 5.
    const auto look = [](const Button& b) {
        return std::string(shown(b, "inActiveImg") ? "I" : "-") + (shown(b, "activeImg") ? "A" : "-") +
               (shown(b, "lockImg") ? "L" : "-") + " alpha " + std::to_string(static_cast<int>(b.alpha * 10));
    };
    // The active and the lock image share one picture. The look goes by role and not by file, so
    // they can still be told apart.
    const Value images = {{"layout", "b.btn"}, {"inActiveImg", face}, {"activeImg", icon}, {"lockImg", icon}};
    // The order matters, since the highlight set in the fifth step lasts until the last one. While
    // it is on, release and lock both leave the active image in place; before it, the same two
    // actions showed the inactive and the lock image.
    run(make(imagebuttonrenderer, images), {{"press", press, "-A- alpha 10"},
                                            {"release", release, "I-- alpha 10"},
                                            {"lock", lock, "--L alpha 10"},
                                            {"unlock", unlock, "I-- alpha 10"},
                                            {"highlight", highLightOn, "-A- alpha 10"},
                                            {"press highlighted", press, "-A- alpha 10"},
                                            {"release highlighted", release, "-A- alpha 10"},
                                            {"lock highlighted", lock, "-A- alpha 10"},
                                            {"unlock highlighted", unlock, "-A- alpha 10"},
                                            {"highlight off", highLightOff, "I-- alpha 10"}},
        look);
    // Once the lock image is taken out, locking neither hides the inactive image nor dims the
    // button: alpha stays at 10.
    Value withoutLock = images;
    withoutLock.erase("lockImg");
    run(make(imagebuttonrenderer, withoutLock), {{"lock looks unlocked", lock, "I-- alpha 10"},
                                                 {"unlock", unlock, "I-- alpha 10"}},
        look);
}

TEST_F(ButtonRendererTest, TabSlidesDownWhileActiveAndBackOnAnyOtherUpdate) {
    const auto look = [](const Button& b) {
        return std::string(shown(b, "inActiveImg") ? "I" : "-") + (shown(b, "activeImg") ? "A" : "-") + " y " +
               std::to_string(static_cast<int>(b.y)) + (tabActive(b) ? " active" : "");
    };
    const auto update = [](Value data) {
        // The data is captured by value, because the step runs after this function has returned.
        return [data](const ButtonPtr& b) { b->update(options(data)); };
    };
    const auto tab = make(tabrenderer, {{"layout", "b.btn"}, {"inActiveImg", face}, {"activeImg", icon}});
    EXPECT_EQ(tab->getWidth(), 24);  // the last image given
    // The shift of 5 is measured from the resting place, so a second active update stays at 105
    // and does not reach 110. An update that does not mention active counts as inactive and brings
    // the tab back to 100, whatever else it changes.
    run(tab, {{"created", [](const ButtonPtr&) {}, "I- y 100"},
              {"active", update({{"active", true}}), "-A y 105 active"},
              {"active again stays 5 below", update({{"active", true}, {"xScale", -1}}), "-A y 105 active"},
              {"an update without active", update({{"alpha", 0.5}}), "I- y 100"},
              {"a new image", update({{"inActiveImg", icon}, {"active", true}}), "-A y 105 active"}},
        look);
    // Both values were set by earlier steps, the mirroring in the third and the alpha in the
    // fourth, and must survive the updates that followed.
    EXPECT_DOUBLE_EQ(tab->renderer.get("activeImg")->xScale, -1);
    EXPECT_DOUBLE_EQ(tab->alpha, 0.5);
}

TEST_F(ButtonRendererTest, AnimatedButtonPlaysItsPressAnimations) {
    const auto look = [](const Button& b) {
        // A button without an animation and an animation with nothing playing both read as "none".
        const auto& name = b.renderer.anim ? b.renderer.anim->getCurrentAnimation() : std::nullopt;
        return name.value_or("none") + " alpha " + std::to_string(static_cast<int>(b.alpha * 10));
    };
    // The name of the release animation stays current after it has played, so the lock step still
    // shows it. The lock itself is visible just as the alpha of 0.5.
    run(make(animatedbuttonrenderer, {{"layout", "b.btn"}, {"anim", "test.button"}}),
        {{"press", press, "activateAnim alpha 10"},
         {"release", release, "inactivateAnim alpha 10"},
         {"lock dims", lock, "inactivateAnim alpha 5"},
         {"unlock", unlock, "inactivateAnim alpha 10"},
         {"highlight does nothing", highLightOn, "inactivateAnim alpha 10"}},
        look);
    // Without the press animations nothing plays; without an animation the hooks do nothing.
    run(make(animatedbuttonrenderer, {{"layout", "b.btn"}, {"anim", ui::animations::bird::modulePath}}),
        {{"press", press, "none alpha 10"}, {"release", release, "none alpha 10"}}, look);
    // This button has no animation object at all, so the press hook has to cope with a null
    // pointer.
    run(make(animatedbuttonrenderer, {{"layout", "b.btn"}}), {{"press", press, "none alpha 10"}}, look);
}

TEST_F(ButtonRendererTest, LabeledButtonStandsRawUntilAnImagePlacesIt) {
    // The container is kept in a variable for the whole test, as the anchored positions below
    // depend on its size.
    const auto parent = panel();
    const auto button = make(labeledbuttonrenderer, {{"layout", "b.corner"}, {"txt", "Go"}}, parent);
    EXPECT_DOUBLE_EQ(button->x, 10);  // raw, though the entry is anchored in its parent
    EXPECT_DOUBLE_EQ(button->y, 20);
    EXPECT_EQ(button->getWidth(), 60);
    const auto label = textPart(*button, "txt");
    EXPECT_DOUBLE_EQ(label->y, -1);  // the entry's textY

    // The first image changes how the button is placed: from the raw 10, 20 to an anchored spot
    // with the image's size. The parent's left edge is -100, so x = -100 + 10 + 47.5 = -42.5, and
    // y = -50 + 20 + 23.5 = -6.5.
    button->update(options({{"img", face}, {"imgOffsetX", 3}}));
    EXPECT_EQ(button->getWidth(), 95);
    EXPECT_DOUBLE_EQ(button->x, -100 + 10 + 95 / 2.0);  // anchored with the image's size
    EXPECT_DOUBLE_EQ(button->y, -50 + 20 + 47 / 2.0);
    EXPECT_DOUBLE_EQ(button->renderer.get("img")->x, 3);
    button->update(options({{"icn", icon}}));
    EXPECT_EQ(button->getWidth(), 24);
    EXPECT_DOUBLE_EQ(button->renderer.get("icn")->x, 3);  // the face's x, the entry's icnY
    EXPECT_DOUBLE_EQ(button->renderer.get("icn")->y, 4);
    // The last child is drawn on top, so the text must be moved there again after an image is
    // added.
    EXPECT_EQ(button->children().back(), label);

    // The textY of the call wins over the -1 of the layout entry.
    button->update(options({{"txt", "Longer"}, {"textY", 6}, {"txtIcn", icon}, {"isVisible", false}}));
    EXPECT_EQ(label->text(), "Longer");
    EXPECT_DOUBLE_EQ(label->y, 6);
    // The small icon sits 5 to the left of the text's left edge, which is the label's centre less
    // half its width. It has to be worked out after the new text is set, since a longer text moves
    // that edge.
    EXPECT_DOUBLE_EQ(button->renderer.get("txtIcn")->x, label->x - label->contentWidth() / 2 - 5);
    EXPECT_FALSE(button->isVisible);
}

TEST_F(ButtonRendererTest, LabelShadowTakesAColourRecordOrThreeNumbers) {
    // The expected channels go through the toolkit's own conversion, so they can be compared
    // exactly with the fill instead of within a tolerance.
    const auto grey = [](double v) { return qvlib::display::displayComponent(v); };
    // A missing colour and an unusable one both end in the grey of 50, but just the unusable one
    // is logged. Leaving the colour out is therefore a normal case and not an error.
    const struct {
        const char* name;
        Value shadowColor;
        float r, g, b;
        bool logged;
    } cases[] = {
        {"record", {{"r", 10}, {"g", 20}, {"b", 30}, {"a", 255}}, grey(10), grey(20), grey(30), false},
        {"three numbers", {200, 100, 0}, grey(200), grey(100), grey(0), false},
        {"absent", Value(), grey(50), grey(50), grey(50), false},
        {"neither", "dark", grey(50), grey(50), grey(50), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        support::LogRecorder recorder;
        Value data = {{"layout", "b.btn"}, {"txt", "Go"}, {"txtShadow", true}, {"shadowAlpha", 0.5}};
        // For the null row the key is left out altogether, so that row tests absence and not a
        // null value.
        if (!c.shadowColor.is_null()) data["shadowColor"] = c.shadowColor;
        const auto button = make(labeledbuttonrenderer, data);
        const auto shadow = textPart(*button, "txt2");
        const auto label = textPart(*button, "txt");
        ASSERT_TRUE(shadow);
        EXPECT_EQ(shadow->fill.r, c.r);
        EXPECT_EQ(shadow->fill.g, c.g);
        EXPECT_EQ(shadow->fill.b, c.b);
        EXPECT_DOUBLE_EQ(shadow->alpha, 0.5);
        // The shadow is offset by 2 in both directions and must lie beneath the label, which is
        // why the label has to be the last child.
        EXPECT_DOUBLE_EQ(shadow->x, label->x + 2);
        EXPECT_DOUBLE_EQ(shadow->y, label->y + 2);
        EXPECT_EQ(button->children().back(), label);
        EXPECT_EQ(recorder.has("shadowColor is neither"), c.logged);
    }
}

TEST_F(ButtonRendererTest, RectButtonWithoutColourIsAnInvisibleTouchArea) {
    // The x of the call replaces the entry's 100, while y still comes from the entry.
    const auto button = make(rectbuttonrenderer, {{"layout", "b.btn"}, {"x", 150}});
    ASSERT_TRUE(button);
    // The hit test searches the stage, so the button must be part of it.
    platform::display::Stage::getInstance().root().insert(button);
    EXPECT_DOUBLE_EQ(button->x, 150);
    EXPECT_DOUBLE_EQ(button->y, 100);
    const auto rect = button->renderer.get("rect");
    EXPECT_FALSE(rect->isVisible);
    // The button is 60 x 30 around 150, 100 and so covers 120 to 180 by 85 to 115. The two points
    // lie one unit inside opposite corners, and 182 lies just beyond the right edge. The rectangle
    // is hidden and must take touches all the same.
    for (const auto& point : {platform::display::Point{121, 86}, platform::display::Point{179, 114}}) {
        const auto hits = platform::display::Stage::getInstance().hitTest(point);
        EXPECT_NE(std::find(hits.begin(), hits.end(), button), hits.end());
    }
    EXPECT_TRUE(platform::display::Stage::getInstance().hitTest({182, 100}).empty());

    const auto coloured = make(rectbuttonrenderer, {{"layout", "b.btn"}, {"color", {{"r", 255}, {"g", 0}, {"b", 0}, {"a", 255}}}});
    EXPECT_TRUE(coloured->renderer.get("rect")->isVisible);
    support::LogRecorder recorder;
    // Without a size no rectangle can be built. The button still exists, so press and release must
    // work with that part missing.
    const auto sizeless = make(rectbuttonrenderer, {{"layout", {{"x", 0}, {"y", 0}}}});
    EXPECT_TRUE(recorder.has("rectbuttonrenderer needs a width and a height"));
    EXPECT_EQ(sizeless->renderer.get("rect"), nullptr);
    press(sizeless);
    release(sizeless);
}

TEST_F(ButtonRendererTest, ImageButtonIsSizedByItsInactiveImageAndPlacedOnEveryUpdate) {
    const auto parent = panel();
    const auto button = make(imagebuttonrenderer, {{"layout", "b.corner"}, {"inActiveImg", face}, {"activeImg", icon},
                                                  {"icn", icon}, {"imgxscale", 2}},
                             parent);
    // The width comes from the inactive image, 95, although the active one is 24 wide. The tab
    // renderer differs here and takes the size of the last image given.
    EXPECT_EQ(button->getWidth(), 95);
    EXPECT_DOUBLE_EQ(button->x, -100 + 10 + 95 / 2.0);
    EXPECT_DOUBLE_EQ(button->renderer.get("icn")->y, 4);
    // The scale from the call reaches the icon, yet the button's width stays at 95.
    EXPECT_DOUBLE_EQ(button->renderer.get("icn")->xScale, 2);
    EXPECT_EQ(button->children().back(), button->renderer.get("icn"));
    // The update does not name the layout again; the entry from creation is still in use. Index 3
    // adds two offsets of 30, so the first item of a row stays where it is and x goes from -42.5
    // to 17.5.
    button->update(options({{"iterationIndex", 3}, {"isVisible", false}}));
    EXPECT_DOUBLE_EQ(button->x, -100 + 10 + 95 / 2.0 + 60);
    EXPECT_TRUE(button->isVisible);  // visibility is not the image button's
}

TEST_F(ButtonRendererTest, AnIdThatNamesNothingIsLoggedAndTheButtonStillBuilt) {
    qvlib::logging::DebugLogger::getInstance().setDebugBuild(true);
    const Value images = {{"inActiveImg", face}, {"activeImg", icon}};
    // Each row refers to the renderer object itself, because make stores its address in the
    // options.
    const struct {
        const Renderer& renderer;
        Value data;
    } cases[] = {
        {labeledbuttonrenderer, {{"txt", "Go"}, {"img", face}}},
        {imagebuttonrenderer, images},
        {tabrenderer, images},
        {animatedbuttonrenderer, {{"anim", "test.button"}}},
    };
    for (const auto& c : cases) {
        // A new recorder for each row, set up before the button is made, keeps a message from one
        // renderer from passing the check for the next.
        support::LogRecorder recorder;
        Value data = c.data;
        data["layout"] = "nowhere.btn";
        const auto button = make(c.renderer, data);
        ASSERT_TRUE(button);
        EXPECT_TRUE(recorder.has("Layout is missing: nowhere.btn"));
        // The feedback has to run on a button that never got a position or size from a layout.
        press(button);
        release(button);
        advance(100);
        // With no entry to read from, x stays at 0.
        EXPECT_DOUBLE_EQ(button->x, 0);
    }
}

TEST_F(ButtonRendererTest, TheToolkitRegistersItsButtonRenderersUnderItsOwnPaths) {
    registerToolkitRenderers();
    const struct {
        const char* name;
        const Renderer& renderer;
    } cases[] = {
        {"labeledbuttonrenderer", labeledbuttonrenderer}, {"imagebuttonrenderer", imagebuttonrenderer},
        {"rectbuttonrenderer", rectbuttonrenderer},       {"tabrenderer", tabrenderer},
        {"animatedbuttonrenderer", animatedbuttonrenderer},
    };
    // The addresses are compared, so the lookup must return the shared renderer object and not a
    // copy of it.
    for (const auto& c : cases) EXPECT_EQ(findRenderer(std::string("pellux-ui-lib.renderer.") + c.name), &c.renderer);
}

}  // namespace
}  // namespace pellux::renderer
