/*
 * Creates the empty component, controller, singleton and screen templates on a fresh stage and
 * checks how they enter, leave and end. The fixture resets the stage and loads the layouts before
 * a test body runs. Views are then put under the stage's root and taken away with removeSelf,
 * which has to end the entered state too.
 */
#include <gtest/gtest.h>

#include "platform/display/stage.h"
#include "support/fixture.h"
#include "templates/comp_empty.h"
#include "templates/ctrl_empty.h"
#include "templates/empty_singleton.h"
#include "templates/screen_empty.h"
#include "ui/layouts/layouts.h"

namespace templates {
namespace {

class TemplatesTest : public support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        platform::display::Stage::resetForTests();
        ui::layouts::loadLayouts();
    }
    static platform::display::GroupPtr stage() {
        // root() gives a reference, while create() and insert() work with shared pointers, so the
        // owning pointer is fetched from the object itself.
        return std::static_pointer_cast<platform::display::Group>(
            platform::display::Stage::getInstance().root().shared_from_this());
    }
};

TEST_F(TemplatesTest, TheComponentEntersOnceLeavesOnceAndEndsWithItsView) {
    const auto component = CompEmpty::create({.parent = stage()});
    ASSERT_TRUE(component && component->getViewObject());
    // Leaving before the first enter must do no harm.
    component->exit();
    EXPECT_FALSE(component->isEntered());
    component->enter();
    component->enter();
    EXPECT_TRUE(component->isEntered());
    component->update(Value::object());
    // There is no exit() here: the removal of the view alone has to clear the entered state.
    component->getViewObject()->removeSelf();
    EXPECT_FALSE(component->isEntered());
}

TEST_F(TemplatesTest, TheControllerSitsInItsParent) {
    const auto controller = CtrlEmpty::create({.parent = stage()});
    ASSERT_TRUE(controller && controller->getViewObject());
    EXPECT_EQ(controller->getViewObject()->parent(), stage().get());
    controller->enter();
    controller->getViewObject()->removeSelf();
}

TEST_F(TemplatesTest, TheSingletonIsTheSameObjectOnEveryCall) {
    EXPECT_EQ(&EmptySingleton::getInstance(), &EmptySingleton::getInstance());
}

TEST_F(TemplatesTest, TheScreenEntersOnceAndItsRemovalLeavesIt) {
    const auto screen = ScreenEmpty::create();
    stage()->insert(screen);
    screen->exit();
    EXPECT_FALSE(screen->isEntered());
    screen->enter();
    screen->enter();
    EXPECT_TRUE(screen->isEntered());
    screen->removeSelf();
    EXPECT_FALSE(screen->isEntered());
}

}  // namespace
}  // namespace templates
