/*
 * Pins down when removal hooks run, in what order, and what they keep alive. An object has a
 * single slot, _quorvel_remove, and a list filled by addRemovalHook(); the tests record the names
 * of hooks as they run and use weak pointers to see when objects are freed. The last two tests
 * cover own(), which ties a component's lifetime to its view.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/display_object.h"
#include "platform/display/shapes.h"
#include "platform/display/stage.h"
#include "support/fixture.h"

namespace {

using namespace platform::display;

class RemovalHooksTest : public support::GameTest {
protected:
    Group& stage() { return Stage::getInstance().root(); }
    std::vector<std::string> order;
    // The closure keeps a pointer to the fixture, so it may run only while the test object exists.
    std::function<void()> hook(const std::string& name) {
        return [this, name] { order.push_back(name); };
    }
};

TEST_F(RemovalHooksTest, ChildrenFirstThenTheSlotThenTheAddedHooksInOrderEachOnce) {
    auto group = Group::create(&stage());
    auto child = newRect(group.get(), 0, 0, 1, 1);
    group->addRemovalHook(hook("added 1"));
    group->_quorvel_remove = hook("slot");
    group->addRemovalHook(hook("added 2"));
    child->addRemovalHook(hook("child added"));
    child->_quorvel_remove = hook("child slot");

    group->removeSelf();
    // The repeated call must add no names to the list compared below.
    group->removeSelf();
    // The slot runs ahead of the added hooks although it was set between them.
    EXPECT_EQ(order, (std::vector<std::string>{"child slot", "child added", "slot", "added 1", "added 2"}));
}

TEST_F(RemovalHooksTest, AHookAddedDuringRemovalRunsInItsTurnAndOneAddedAfterRunsAtOnce) {
    auto rect = newRect(&stage(), 0, 0, 1, 1);
    rect->addRemovalHook([&] {
        order.push_back("first");
        // This hook joins the list while the list is being run, so it goes behind "second" and
        // still gets its turn.
        rect->addRemovalHook(hook("added while removing"));
    });
    rect->addRemovalHook(hook("second"));
    rect->removeSelf();
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "added while removing"}));

    // The removal is over and nothing would trigger the hook later, so it runs within this call.
    rect->addRemovalHook(hook("after"));
    EXPECT_EQ(order.back(), "after");
}

TEST_F(RemovalHooksTest, HooksHoldingTheirObjectAreDroppedOnceTheyRan) {
    std::weak_ptr<Rect> weak;
    {
        auto rect = newRect(&stage(), 0, 0, 1, 1);
        weak = rect;
        // Both closures own the rect that stores them, a cycle that would keep it alive for good
        // unless removal lets go of them after running.
        rect->addRemovalHook([rect] { (void)rect; });
        rect->_quorvel_remove = [rect] { (void)rect; };
        rect->removeSelf();
    }
    EXPECT_TRUE(weak.expired());
}

// Counts its destructions in the caller's variable, which must outlive it. The link back to the
// view is weak because the view owns the component, and a shared_ptr would tie the two in a cycle.
struct Component {
    explicit Component(int& destroyed) : destroyed(destroyed) {}
    ~Component() { ++destroyed; }
    int& destroyed;
    std::weak_ptr<Group> view;
};

TEST_F(RemovalHooksTest, AnOwnedComponentLivesExactlyAsLongAsItsView) {
    int destroyed = 0;
    std::weak_ptr<Group> weakView;
    std::weak_ptr<Component> weakComponent;
    {
        auto view = Group::create(&stage());
        auto component = view->own(std::make_shared<Component>(destroyed));
        component->view = view;
        weakView = view;
        weakComponent = component;
    }
    // The parent keeps the view, and the view its component.
    ASSERT_FALSE(weakComponent.expired());
    {
        // A handle to the component keeps the removed view, and so the component, alive.
        const auto handle = weakComponent.lock();
        handle->view.lock()->removeSelf();
        // The parent has let go and the component's own link is weak, so what still holds the view
        // is the handle: it shares ownership with the view.
        EXPECT_FALSE(weakView.expired());
        EXPECT_EQ(destroyed, 0);
    }
    EXPECT_TRUE(weakView.expired());
    EXPECT_TRUE(weakComponent.expired());
    EXPECT_EQ(destroyed, 1);
}

TEST_F(RemovalHooksTest, AViewDroppedWithoutRemovalReleasesItsComponent) {
    int destroyed = 0;
    {
        auto view = Group::create();
        // This view has no parent and is never removed, so the component is released when the last
        // pointer to the view goes out of scope.
        view->own(std::make_shared<Component>(destroyed))->view = view;
    }
    EXPECT_EQ(destroyed, 1);
}

}  // namespace
