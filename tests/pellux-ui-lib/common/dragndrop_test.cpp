/*
 * Drives a drag and drop manager with synthetic touches over six containers and one widget. The
 * containers' callbacks append to a shared event list, so a test can compare the exact order in
 * which target, source and item are told about a drag. A typical test calls dragTo(), clears the
 * hover events this produced, ends or cancels the touch, and then reads the events, the target or
 * the widget's parent. The order in which SetUp adds the containers is their registration order
 * and decides ties.
 */
#include "pellux-ui-lib/common/dragndrop.h"

#include <gtest/gtest.h>

#include <set>

#include "pellux-ui-lib/components/parts.h"
#include "pellux-ui-lib/renderer/renderer.h"
#include "pellux-ui-lib/widgets/container.h"
#include "pellux-ui-lib/widgets/uievents.h"
#include "platform/display/stage.h"
#include "platform/runtime/runtime.h"
#include "qvlib/logging/debuglogger.h"
#include "support/fixture.h"
#include "support/log_recorder.h"

namespace pellux::common::dragndrop {
namespace {

using platform::display::Group;
using platform::display::TouchPhase;

// Nested containers on the stage: "source", "side" and "outer" at the top level (depth 2),
// "inner" inside "outer" (depth 3), and "twinA", "twinB" with the same area.
class DragNDropTest : public support::GameTest {
protected:
    void SetUp() override {
        support::GameTest::SetUp();
        qvlib::logging::DebugLogger::getInstance().setDebugBuild(true);
        // Comes before createContainer below, whose options ask for a renderer by name.
        renderer::registerToolkitRenderers();
        layouts::LayoutManager::getInstance().setLayout(Value::object());
        auto& root = platform::display::Stage::getInstance().root();
        source = add("source", Group::create(&root), {50, 50, 20, 20});
        side = add("side", Group::create(&root), {140, 140, 30, 30});
        outer = add("outer", Group::create(&root), {200, 200, 100, 100});
        // The group is created inside outer's view, which makes inner one level deeper. Its quad
        // is still given in the same coordinates as the others, not relative to outer.
        inner = add("inner", Group::create(outer->view.lock().get()), {250, 250, 20, 20});
        twinA = add("twinA", Group::create(&root), {50, 300, 20, 20});
        twinB = add("twinB", Group::create(&root), {50, 300, 20, 20});
        widget = widgets::createContainer(components::parts::options(
            {{"width", 20}, {"height", 20}, {"renderer", "pellux-ui-lib.renderer.rectrenderer"}}, source->view.lock()));
        // DragItem refers to its widget weakly, so the fixture's own widget pointer is what keeps
        // it alive whatever group it sits in.
        item = std::make_shared<DragItem>(DragItem{.widget = widget, .getDragNDropType = [] { return std::string("card"); }});
        item->dragEnded = [this](bool success) { events.push_back(std::string("item ended ") + (success ? "true" : "false")); };
    }
    DropContainerPtr add(const std::string& name, const platform::display::GroupPtr& view, Quad quad) {
        auto container = std::make_shared<DropContainer>();
        container->view = view;
        // The area is a fixed quad and does not depend on the view's own position or size; the
        // view only supplies the nesting depth and the parent for dropped widgets.
        container->getContentQuad = [quad] { return Value{{"x", quad.x}, {"y", quad.y}, {"dx", quad.dx}, {"dy", quad.dy}}; };
        // Looks the refusal up on each call, so a test can fill refusals after SetUp. An entry
        // refuses even when its message is null; only a missing entry accepts.
        container->acceptsDropable = [this, name](const DragItem&, const DropContainer&) {
            const auto refusal = refusals.find(name);
            return refusal == refusals.end() ? Acceptance{true, Value()} : Acceptance{false, refusal->second};
        };
        container->onDragOver = [this, name](bool isOver, double, double, const DragItem*) {
            events.push_back(name + (isOver ? " over" : " left"));
        };
        // Taking the widget over is the target's job, hence the insert. The value returned here is
        // what the source later receives in dragSucceeded.
        container->onDropedItem = [this, name, view](const DragItem& dropped) {
            events.push_back(name + " took");
            view->insert(dropped.widget.lock());
            return DropResult{name + " result", nullptr};
        };
        container->dragCancelled = [this, name](const DragItem&, const Value& message) {
            // A null message is written as "-", because get<std::string>() works only on a string.
            events.push_back(name + " cancelled " + (message.is_null() ? "-" : message.get<std::string>()));
        };
        container->dragSucceeded = [this, name](const DragItem&, const DropResult& result) {
            events.push_back(name + " succeeded " + result.value.get<std::string>());
        };
        // Registration comes after the callbacks are assigned, since a container lacking one such
        // as onDragOver is turned away.
        manager().registerDropContainer(container);
        names[container.get()] = name;
        return container;
    }
    // Asks for the manager by name every time instead of keeping a reference, because tests
    // destroy it and must then reach its successor.
    static Manager& manager() { return getInstance("scenes.test"); }
    static void nextFrame() {
        auto& runtime = platform::runtime::Runtime::getInstance();
        // Advances in steps of 1 until the frame counter changes, so a test can check the drift
        // frame by frame.
        const auto frame = runtime.frameCount();
        while (runtime.frameCount() == frame) runtime.advance(1);
    }
    static bool touch(TouchPhase phase, double x, double y) {
        platform::display::TouchEvent event;
        event.phase = phase;
        event.x = x;
        event.y = y;
        return manager().touchHandler(event);
    }
    // Starts the drag from the item's place in the source and moves the item's centre to (x, y).
    void dragTo(double x, double y, bool allowDropOnSource = false) {
        // Undoes whatever an earlier drag did to the widget, so the helper can be called
        // repeatedly within one test.
        source->view.lock()->insert(widget);
        widget->x = widget->y = 0;
        manager().startDragging(source, item, allowDropOnSource);
        const Quad at = quadOf(widget->getContentQuad());
        // The first move touches the item at its own centre, which leaves no offset between finger
        // and centre. The second move therefore puts the centre exactly at (x, y).
        touch(TouchPhase::moved, at.x, at.y);
        touch(TouchPhase::moved, x, y);
    }
    std::string targetName() const {
        const auto& target = manager().currentTarget();
        // names.at throws for a container that add() did not create, so an unexpected target
        // cannot pass unnoticed.
        return target ? names.at(target.get()) : "none";
    }

    DropContainerPtr source, side, outer, inner, twinA, twinB;
    widgets::WidgetPtr widget;
    std::shared_ptr<DragItem> item;
    std::map<std::string, Value> refusals;  // container → its refusal message (null: none)
    std::map<const DropContainer*, std::string> names;
    std::vector<std::string> events;
};

TEST_F(DragNDropTest, TheTargetIsTheDeepestThenTheLargestOverlapThenTheFirstRegistered) {
    EXPECT_EQ(manager().depthOf(outer), 2);
    EXPECT_EQ(manager().depthOf(inner), 3);
    // At (150, 150) side and outer have the same depth and side was registered first, so outer can
    // win only by its larger overlap. The twins tie on both counts and the earlier one is taken.
    // In the last case the item is 30 below the source's centre: the source's 20 plus half the
    // widget's height of 20, so the edges meet at 70 without overlapping.
    const struct {
        const char* what;
        double x, y;
        bool onSource;
        const char* target;
    } cases[] = {
        {"deeper with a smaller overlap", 245, 245, false, "inner"},
        {"equal depth, larger overlap", 150, 150, false, "outer"},
        {"equal overlap", 50, 300, false, "twinA"},
        {"the source is no target", 50, 50, false, "none"},
        {"unless dropping on it is allowed", 50, 50, true, "source"},
        {"touching is no overlap", 50, 80, true, "none"},
    };
    for (const auto& c : cases) {
        dragTo(c.x, c.y, c.onSource);
        const Quad at = quadOf(widget->getContentQuad());
        EXPECT_NEAR(at.x, c.x, 1e-9) << c.what;
        EXPECT_EQ(targetName(), c.target) << c.what;
        // Each round must end its drag, because startDragging refuses to run while one is active.
        touch(TouchPhase::cancelled, c.x, c.y);
        EXPECT_FALSE(manager().isDragNDropActive()) << c.what;
    }
}

TEST_F(DragNDropTest, ADropGivesTheItemToTheTargetAndFiresItsType) {
    std::vector<std::string> fired;
    const auto listener = widgets::UiEvents::makeListener([&](const widgets::UiEvent& event) {
        fired.push_back(event.type + " " + event.sourceRecord.value("eventid", ""));
    });
    widgets::UiEvents::getInstance().addListener(listener);
    dragTo(245, 245);
    // Drops the "inner over" entry that dragTo caused, so that the list holds the drop alone.
    events.clear();
    EXPECT_FALSE(touch(TouchPhase::ended, 245, 245));
    // The target takes the item first, as its result is passed on to the source; then the item is
    // told, and the hover ends last.
    EXPECT_EQ(events, (std::vector<std::string>{"inner took", "source succeeded inner result", "item ended true",
                                                "inner left"}));
    // The event id is "drag_succeeded_" followed by the item's type, here "card".
    EXPECT_EQ(fired, std::vector<std::string>{"pressed drag_succeeded_card"});
    EXPECT_EQ(widget->parent(), inner->view.lock().get());
    EXPECT_FALSE(manager().layer()->isVisible);
}

TEST_F(DragNDropTest, AManagerDestroyedByItsDropCallbackFinishesTheDropFirst) {
    // The manager is destroyed in the middle of its own touchHandler. The source, the item and the
    // hover callback must still be served, in the same order as in an ordinary drop.
    inner->onDropedItem = [this](const DragItem&) {
        events.push_back("inner took");
        manager().destroy();
        return DropResult{"inner result", nullptr};
    };
    dragTo(245, 245);
    events.clear();
    EXPECT_FALSE(touch(TouchPhase::ended, 245, 245));
    EXPECT_EQ(events, (std::vector<std::string>{"inner took", "source succeeded inner result", "item ended true",
                                                "inner left"}));
    // The manager asked for now is a new one, without the containers.
    EXPECT_EQ(manager().depthOf(inner), std::nullopt);
    EXPECT_FALSE(manager().isDragNDropActive());
}

TEST_F(DragNDropTest, TheAllowedCheckerIsAskedForTheItemThenForTheSource) {
    // Two ids can be asked for. The first joins item and target, card7 and slot, to
    // "drag_card7_slot"; only if that is refused does the second, "drag_from_hand_to_slot", name
    // source and target. One approval is enough, and without event ids the checker is not asked
    // and the drop goes through.
    const struct {
        const char* what;
        bool eventIds;
        std::set<std::string> allowed;
        std::vector<std::string> asked;
        bool dropped;
    } cases[] = {
        {"item move allowed", true, {"drag_card7_slot"}, {"drag_card7_slot"}, true},
        {"source move allowed", true, {"drag_from_hand_to_slot"}, {"drag_card7_slot", "drag_from_hand_to_slot"}, true},
        {"both refused", true, {}, {"drag_card7_slot", "drag_from_hand_to_slot"}, false},
        {"no event ids", false, {}, {}, true},
    };
    for (const auto& c : cases) {
        std::vector<std::string> asked;
        // Set anew for every case, since it writes to that round's list and reads that round's
        // allowed ids.
        setAllowedChecker([&](const std::string& id) {
            asked.push_back(id);
            return c.allowed.count(id) != 0;
        });
        item->eventid = c.eventIds ? Value("card7") : Value();
        inner->eventid = c.eventIds ? Value("slot") : Value();
        source->eventid = c.eventIds ? Value("hand") : Value();
        dragTo(245, 245);
        events.clear();
        touch(TouchPhase::ended, 245, 245);
        EXPECT_EQ(asked, c.asked) << c.what;
        EXPECT_EQ(!events.empty() && events.front() == "inner took", c.dropped) << c.what;
        // A refused drop must also put the widget back into the source's view.
        EXPECT_EQ(widget->parent(), (c.dropped ? inner : source)->view.lock().get()) << c.what;
    }
}

TEST_F(DragNDropTest, ACancelGivesTheItemBackWithTheLastRefusalMessage) {
    // "side" and then "outer" refuse with a message, "twinA" (registered later) without one.
    refusals = {{"side", "no room"}, {"outer", "too far"}, {"twinA", Value()}};
    dragTo(150, 150);
    EXPECT_EQ(targetName(), "none");
    events.clear();
    touch(TouchPhase::ended, 150, 150);
    // The message of outer replaces the earlier "no room" of side, and the null one of twinA does
    // not erase it. No "left" entry follows, as nothing was hovered.
    EXPECT_EQ(events, (std::vector<std::string>{"source cancelled too far", "item ended false"}));
    EXPECT_EQ(widget->parent(), source->view.lock().get());
}

TEST_F(DragNDropTest, MovingOffTheTargetEndsTheHoverAtTheNextTouch) {
    dragTo(245, 245);
    EXPECT_EQ(events.back(), "inner over");
    // (400, 400) overlaps nothing: the target stays until the next touch finds it apart.
    touch(TouchPhase::moved, 400, 400);
    EXPECT_EQ(targetName(), "inner");
    // Only one unit from the previous point, so it is the additional touch and not the distance
    // that ends the hover.
    touch(TouchPhase::moved, 400, 401);
    EXPECT_EQ(events.back(), "inner left");
    EXPECT_EQ(targetName(), "none");
}

TEST_F(DragNDropTest, TheItemDriftsTowardsTheRequestedOffsetAndScale) {
    manager().startDragging(source, item, false, Value{{"x", 10}, {"y", 0}, {"scale", 2}, {"rotation", 0}});
    // Read after startDragging, so that the checks measure the drift alone and not a position
    // change made by the start itself.
    const double x = widget->x;
    nextFrame();
    // Each frame covers 40 percent of the remaining way. Of the offset 10 that is 4 at first, then
    // 4 plus 0.4 * 6 = 6.4; the scale goes from 1 towards 2 and reaches 1.4 after one frame.
    EXPECT_NEAR(widget->x - x, 4, 1e-9);
    EXPECT_NEAR(widget->xScale, 1.4, 1e-9);
    nextFrame();
    EXPECT_NEAR(widget->x - x, 10 * (1 - 0.36), 1e-9);
    manager().cleanup();
    nextFrame();
    // Still 6.4 after another frame: cleanup() ends the drift where it is and does not jump to the
    // requested offset.
    EXPECT_NEAR(widget->x - x, 6.4, 1e-9);
}

TEST_F(DragNDropTest, RegistrationAndStartsAreRefusedWithTheirWarnings) {
    support::LogRecorder log;
    // A copy of a complete container, so the one callback cleared next is the only possible reason
    // for the refusal.
    auto incomplete = std::make_shared<DropContainer>(*side);
    incomplete->onDragOver = nullptr;
    EXPECT_FALSE(manager().registerDropContainer(incomplete));
    EXPECT_TRUE(log.has("Container does not implement onDragOver() Method. Not registering for drag and drop."));
    EXPECT_FALSE(manager().depthOf(incomplete));
    // Registering side a second time is no error and reports success.
    EXPECT_TRUE(manager().registerDropContainer(side));

    manager().startDragging(incomplete, item);
    EXPECT_TRUE(log.has("startDragging() called from non-registered container."));
    EXPECT_FALSE(manager().isDragNDropActive());
    auto typeless = std::make_shared<DragItem>(*item);
    typeless->getDragNDropType = nullptr;
    manager().startDragging(source, typeless);
    EXPECT_TRUE(log.has("startDragging() called with item that does not implement getDragNDropType()."));
    auto gone = std::make_shared<DragItem>(*item);
    // Clears only the copy's weak reference; the widget itself lives on and item can still be
    // dragged below.
    gone->widget.reset();
    manager().startDragging(source, gone);
    EXPECT_TRUE(log.has("Dragged item is no ui-widget. Only ui-widgets can be used as drag and drop item."));
    EXPECT_FALSE(manager().isDragNDropActive());

    manager().startDragging(source, item);
    // The second start is refused with a warning but leaves the first drag running.
    manager().startDragging(source, item);
    EXPECT_TRUE(log.has("startDragging() cannot be called while draggin is active."));
    EXPECT_TRUE(manager().isDragNDropActive());

    manager().cleanup();

    // A container registered twice is one entry: one removal takes it out.
    EXPECT_TRUE(manager().registerDropContainer(twinA));
    manager().unregisterDropContainer(twinA);
    dragTo(50, 300);
    // Had the repeated registration left a second entry, twinA would still win here over twinB.
    EXPECT_EQ(targetName(), "twinB");
    manager().cleanup();

    // A destroyed manager is built anew, without containers.
    manager().destroy();
    EXPECT_FALSE(manager().depthOf(side));
}

}  // namespace
}  // namespace pellux::common::dragndrop
