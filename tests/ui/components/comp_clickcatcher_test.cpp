/*
 * Checks a touch catcher that swallows touches and calls back when they end, provided it is
 * active, entered and has a callback. The first test takes these conditions away one at a time and
 * sends whole taps straight to the catcher's view. The second looks at drawing and stacking order
 * among siblings in a parent group.
 */
#include "ui/components/comp_clickcatcher.h"

#include <gtest/gtest.h>

#include "platform/display/stage.h"
#include "support/fixture.h"
#include "ui/layouts/layouts.h"

namespace ui::components {
namespace {

using platform::display::TouchEvent;
using platform::display::TouchPhase;

class ClickCatcherTest : public support::GameTest {
protected:
    void SetUp() override {
        support::GameTest::SetUp();
        platform::display::Stage::resetForTests();
        ui::layouts::loadLayouts();
    }

    // Returns one flag per phase in the order began, moved, ended; true means the view consumed
    // that event. Dispatching to the view directly makes the touch position irrelevant.
    static std::vector<bool> tap(const std::shared_ptr<CompClickCatcher>& catcher) {
        std::vector<bool> swallowed;
        for (TouchPhase phase : {TouchPhase::began, TouchPhase::moved, TouchPhase::ended}) {
            TouchEvent event;
            event.phase = phase;
            event.target = catcher->getViewObject();
            swallowed.push_back(catcher->getViewObject()->dispatchTouch(event));
        }
        return swallowed;
    }
};

TEST_F(ClickCatcherTest, SwallowsEveryPhaseAndCallsBackOnEndedOnlyWhileActiveWithACallbackAndEntered) {
    int calls = 0;
    const auto catcher = CompClickCatcher::create({}, {.callback = [&] { ++calls; }});
    ASSERT_TRUE(catcher);
    catcher->enter();
    catcher->enter();  // a second enter adds no second listener
    EXPECT_EQ(tap(catcher), (std::vector<bool>{false, false, false}));  // inactive: touches pass
    catcher->setActive(true);
    EXPECT_EQ(tap(catcher), (std::vector<bool>{true, true, true}));
    // One call for three swallowed phases, despite two enters: a duplicate listener would show up
    // here as a second call.
    EXPECT_EQ(calls, 1);
    catcher->exit();
    EXPECT_EQ(tap(catcher), (std::vector<bool>{false, false, false}));
    catcher->enter();
    catcher->setActive(false);
    EXPECT_EQ(tap(catcher), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(calls, 1);

    const auto blocker = CompClickCatcher::create({}, {.active = true});
    blocker->enter();
    EXPECT_EQ(tap(blocker), (std::vector<bool>{false, false, false}));  // no callback: touches pass
}

TEST_F(ClickCatcherTest, OnlyACatcherWithAColourIsDrawnAndActivatingBringsItToTheFront) {
    auto parent = platform::display::Group::create();
    const auto plain = CompClickCatcher::create({.parent = parent});
    const auto dimming =
        CompClickCatcher::create({.color = {{"r", 0}, {"g", 0}, {"b", 0}, {"a", 128}}, .parent = parent});
    EXPECT_FALSE(plain->getViewObject()->isVisible);
    // Not being drawn must not stop the catcher from receiving touches, hence the separate
    // hit-test flag.
    EXPECT_TRUE(plain->getViewObject()->isHitTestable);
    plain->setActive(true);
    EXPECT_FALSE(plain->getViewObject()->isVisible);
    EXPECT_TRUE(plain->isActive());
    // The last child of a group is drawn on top, so being last means being in front.
    EXPECT_EQ(parent->children().back(), plain->getViewObject());
    // `plain` moved to the front just before, so `dimming` has to overtake it, this time through
    // update instead of setActive.
    dimming->update({.active = true});
    EXPECT_TRUE(dimming->getViewObject()->isVisible);
    EXPECT_EQ(parent->children().back(), dimming->getViewObject());
    dimming->setActive(false);
    EXPECT_FALSE(dimming->getViewObject()->isVisible);
    EXPECT_FALSE(dimming->isActive());
}

}  // namespace
}  // namespace ui::components
