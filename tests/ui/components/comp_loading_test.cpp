#include "ui/components/comp_loading.h"

#include <gtest/gtest.h>

#include "platform/display/stage.h"
#include "platform/runtime/runtime.h"
#include "support/fixture.h"
#include "ui/layouts/layouts.h"

namespace ui::components {
namespace {

class LoadingTest : public support::GameTest {
protected:
    void SetUp() override {
        support::GameTest::SetUp();
        platform::display::Stage::resetForTests();
        ui::layouts::loadLayouts();
    }
    static void advance(double ms) { platform::runtime::Runtime::getInstance().advance(ms); }
};

TEST_F(LoadingTest, TheTurnsRepeatUntilExitWhichLeavesTheSpinnerWhereItStands) {
    const auto spinner = CompLoading::create({.layout = "default.center"});
    ASSERT_TRUE(spinner && spinner->glow() && spinner->icon());
    advance(500);
    EXPECT_DOUBLE_EQ(spinner->icon()->rotation, 0);  // nothing turns before enter
    spinner->getViewObject()->alpha = 0.3;
    spinner->enter();
    EXPECT_DOUBLE_EQ(spinner->getViewObject()->alpha, 1);
    advance(1000);
    EXPECT_NEAR(spinner->icon()->rotation, 180, 1);
    EXPECT_NEAR(spinner->glow()->rotation, -20, 1);
    advance(2000);  // past one full turn: the icon started again from 0
    EXPECT_NEAR(spinner->icon()->rotation, 180, 10);
    spinner->exit();
    const double angle = spinner->icon()->rotation;
    advance(1000);
    EXPECT_DOUBLE_EQ(spinner->icon()->rotation, angle);
    EXPECT_TRUE(spinner->getViewObject()->isVisible);
}

TEST_F(LoadingTest, TheBackdropSwallowsTouchesAndARemovedSpinnerStopsTurning) {
    const auto spinner = CompLoading::create({.layout = "default.center", .bg = true});
    const auto view = spinner->getViewObject();
    ASSERT_EQ(view->numChildren(), 3u);
    platform::display::TouchEvent touch;
    const auto backdrop = std::static_pointer_cast<pellux::widgets::Widget>(view->children().front());
    touch.target = backdrop->renderer.get("rect");
    EXPECT_TRUE(touch.target->dispatchTouch(touch));
    spinner->enter();
    advance(500);
    const auto icon = spinner->icon();
    view->removeSelf();
    const double angle = icon->rotation;
    advance(5000);  // the turns end with the view
    EXPECT_DOUBLE_EQ(icon->rotation, angle);
}

}  // namespace
}  // namespace ui::components
