/*
 * Follows one container widget while its animation is created, replaced and removed, and checks
 * that size, position and child groups keep up. An update that brings an animation swaps the old
 * one out, takes over the new size and places the widget again from its layout entry. The tests
 * hold on to the old animation or its group, so they can still inspect it after the widget has let
 * it go.
 */
#include "pellux-ui-lib/renderer/animatedcontainerrenderer.h"

#include <gtest/gtest.h>

#include "pellux-ui-lib/common/animationdata.h"
#include "pellux-ui-lib/common/animatedobject.h"
#include "pellux-ui-lib/widgets/container.h"
#include "platform/runtime/runtime.h"
#include "support/fixture.h"
#include "ui/animations/bird.h"

namespace pellux::renderer {
namespace {

using widgets::WidgetOptions;

class AnimatedContainerTest : public support::GameTest {
protected:
    void SetUp() override {
        support::GameTest::SetUp();
        support::installSkinImageIndex();
        ui::animations::bird::registerAnimation();
        common::registerAnimationData(
            "test.glow", {{"sheet", "assets/gfx/hud/topbar/moneybar_glow.png"},
                          {"length", 1},
                          {"namedAnimations", {{"idle", {{"frames", {1}}, {"time", 100}}}}}});
        // The entry has an anchor but no size, so any width the widget reports comes from its
        // animation.
        layouts::LayoutManager::getInstance().setLayout(
            {{"t", {{"corner", {{"x", 10}, {"y", 20}, {"alignment", "topLeft"}}}}}});
    }
    static WidgetOptions call(Value data) {
        WidgetOptions options;
        options.data = std::move(data);
        return options;
    }
    static widgets::WidgetPtr container(Value data) {
        auto options = std::make_shared<WidgetOptions>(call(std::move(data)));
        // The renderer is set on the options before creation, since the container gets its look
        // and its reactions from it.
        options->renderer = &animatedcontainerrenderer;
        return widgets::createContainer(options);
    }
};

TEST_F(AnimatedContainerTest, ANewAnimationReplacesTheOldAndSizesAndPlacesTheWidget) {
    const auto widget = container({{"layout", "t.corner"}, {"anim", ui::animations::bird::modulePath}});
    ASSERT_TRUE(widget);
    const auto bird = widget->renderer.anim;
    ASSERT_TRUE(bird);
    const auto birdGroup = bird->getDisplayGroup();
    EXPECT_EQ(birdGroup->parent(), widget.get());
    EXPECT_EQ(widget->getWidth(), 24);
    EXPECT_DOUBLE_EQ(widget->x, 10);  // on the screen the widget's size plays no part
    EXPECT_DOUBLE_EQ(widget->y, 20);

    widget->switchAnimation("fly");
    EXPECT_EQ(bird->getCurrentAnimation(), "fly");
    // Without an animation in the call the whole update is ignored, so even the alpha of 0.5 is
    // not applied.
    widget->update(call({{"alpha", 0.5}}));  // brings no animation: nothing changes
    EXPECT_EQ(widget->renderer.anim, bird);
    EXPECT_DOUBLE_EQ(widget->alpha, 1);

    // Moving the widget away first makes the later check meaningful: an x of 10 can then come just
    // from a new placement, not from the old value or from the 200 in the call.
    widget->x = 0;
    widget->update(call({{"frameAnim", "test.glow"}, {"x", 200}}));
    EXPECT_TRUE(birdGroup->_quorvel_object_removed());
    const auto glow = widget->renderer.anim;
    ASSERT_TRUE(glow && glow != bird);
    EXPECT_EQ(widget->getWidth(), 95);
    EXPECT_EQ(widget->getHeight(), 47);
    EXPECT_DOUBLE_EQ(widget->x, 10);  // placed anew, without the position override
    widget->stopAnimation();                  // a frame animation cannot pause: nothing happens

    // A frame animation's group stays, empty, when it is replaced.
    const auto glowGroup = glow->getDisplayGroup();
    widget->update(call({{"anim", ui::animations::bird::modulePath}}));
    EXPECT_FALSE(glowGroup->_quorvel_object_removed());
    EXPECT_EQ(glowGroup->numChildren(), 0u);
    EXPECT_EQ(widget->getWidth(), 24);
    // Sending the group to the back first ensures that it is the call to toFront that puts it last
    // among the children.
    widget->renderer.anim->getDisplayGroup()->toBack();
    widget->rendererModule()->toFront(*widget);
    EXPECT_EQ(widget->children().back(), widget->renderer.anim->getDisplayGroup());

    // Removing the widget takes the animation with it.
    const auto last = widget->renderer.anim->getDisplayGroup();
    // The group was fetched beforehand, because the check needs it after the widget is gone.
    widget->removeSelf();
    EXPECT_TRUE(last->_quorvel_object_removed());
}

TEST_F(AnimatedContainerTest, AnUnknownAnimationLeavesTheWidgetEmpty) {
    const auto widget = container({{"layout", "t.corner"}, {"anim", "ui.animations.none"}});
    ASSERT_TRUE(widget);
    EXPECT_EQ(widget->renderer.anim, nullptr);
    EXPECT_EQ(widget->getWidth(), std::nullopt);
    // With no animation both calls have nothing to act on and must return without failing.
    widget->switchAnimation("fly");
    widget->rendererModule()->toFront(*widget);
}

}  // namespace
}  // namespace pellux::renderer
