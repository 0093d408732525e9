/*
 * Plays drags against the controller and compares, entry by entry, what the containers and cards
 * were told. The fixture's builders make boxes and cards whose callbacks append to one shared log,
 * so a test reads both the calls and their order from a single vector, which it clears between
 * steps. A drag needs its steps in order: enter the controller, register the containers, start
 * from a registered one, send one move that fixes the finger offset, then more moves and a
 * release. Some tests call the touch handler directly; the last one sends touches through the
 * input layer and steps the frames.
 */
#include "ui/common/dragndrop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "navtest_screens.h"
#include "game/gameevents.h"
#include "game/hudmanager.h"
#include "pellux-ui-lib/renderer/rectrenderer.h"
#include "pellux-ui-lib/widgets/ui.h"
#include "platform/display/shapes.h"
#include "platform/display/stage.h"
#include "platform/input/input.h"
#include "platform/runtime/runtime.h"
#include "qvlib/logging/debuglogger.h"
#include "support/fixture.h"
#include "support/log_recorder.h"
#include "ui/common/nav_controllerv3.h"
#include "ui/common/screenboard.h"
#include "ui/layouts/layouts.h"

namespace ui::common {
namespace {

using platform::display::Group;
using platform::display::GroupPtr;
using platform::display::Stage;
using platform::display::TouchEvent;
using platform::display::TouchPhase;
using platform::runtime::Runtime;
using Log = std::vector<std::string>;

// Top-left corner and full size, unlike ContentQuad, which takes a centre and half sizes: box
// {100, 0, 100, 100} becomes quad {150, 50, 50, 50}.
struct Box {
    double x, y, width, height;
};

// The callbacks capture the fixture to reach `log`, and the vectors at the end own the views,
// records and widgets, which the drag structures refer to weakly. Tests index those vectors by
// creation order, so adding a container or card early in a test shifts the numbers.
class DragNDropTest : public support::GameTest {
protected:
    void SetUp() override {
        support::GameTest::SetUp();
        // The reset comes before anything is built, because container() hangs its groups on the
        // stage root.
        Stage::resetForTests();
        ui::layouts::loadLayouts();
        qvlib::logging::DebugLogger::getInstance().setDebugBuild(true);
        dnd = DragNDrop::getInstance("ui.screens.test");
        // A null controller ends SetUp here, before enter() would be called through it.
        ASSERT_TRUE(dnd);
        dnd->enter();
    }

    // A container drawn as a box (top-left x, y) inside `parent`, logging what it hears.
    DropContainerPtr container(const std::string& name, Box box, Group* parent = nullptr, bool accepts = true,
                               Value reason = Value()) {
        const auto view = Group::create(parent ? parent : &Stage::getInstance().root());
        platform::display::newRect(view.get(), box.x, box.y, box.width, box.height);
        auto record = std::make_shared<DropContainer>();
        record->view = view;
        record->eventid = name;
        // The quad is measured again at each call rather than stored, so it follows the view if
        // that moves. The captured pointer also keeps the group alive as long as the record.
        record->getContentQuad = [view] {
            const auto bounds = view->contentBounds();
            return ContentQuad{(bounds.xMin + bounds.xMax) / 2, (bounds.yMin + bounds.yMax) / 2, bounds.width() / 2,
                               bounds.height() / 2};
        };
        record->onDragOver = [this, name](const DragOver& over) {
            log.push_back("over " + name + (over.over ? " in" : " out"));
        };
        record->acceptsDropable = [accepts, reason](const DragItemPtr&, const DropContainer&) {
            return Acceptance{accepts, reason};
        };
        // Takes the card over by moving it into this container's view, which is why tests can
        // check the widget's parent after a drop. The item must hold a live widget, as those from
        // card() do; the cast result is used unchecked.
        record->onDropedItem = [this, name, view](const DragItemPtr& item) -> DragItemPtr {
            log.push_back("drop " + name);
            std::dynamic_pointer_cast<pellux::widgets::Widget>(item->view.lock())->changeParent(view);
            return nullptr;
        };
        // dump() writes JSON, so a string reason keeps its quotes: the reason too low is logged as
        // cancelled S "too low". A null reason adds nothing, not even the space.
        record->dragCancelled = [this, name](const DragItemPtr&, const Value& why) {
            log.push_back("cancelled " + name + (why.is_null() ? "" : std::string(" ").append(why.dump())));
        };
        record->dragSucceeded = [this, name](const DragItemPtr&, const DragItemPtr&) {
            log.push_back("succeeded " + name);
        };
        views.push_back(view);
        records.push_back(record);  // the controller holds containers weakly
        dnd->registerDropContainer(record);
        return record;
    }

    // A 40 x 40 card widget centred on (x, y) in the source's view.
    DragItemPtr card(const DropContainerPtr& source, double x, double y) {
        auto options = std::make_shared<pellux::widgets::WidgetOptions>();
        options->data = {{"layout", {{"x", 0}, {"y", 0}, {"width", 40}, {"height", 40}, {"alignment", "center"}}},
                         {"color", {{"r", 200}, {"g", 0}, {"b", 0}, {"a", 255}}}};
        options->parent = source->view;
        options->renderer = &pellux::renderer::rectrenderer;
        const auto widget = pellux::widgets::Ui::createContainer(options);
        // Turns the content point into the source view's coordinates, so a test can use the same
        // numbers for placing the card and for touching it.
        const auto local = source->view.lock()->contentToLocal({x, y});
        widget->x = local.x;
        widget->y = local.y;
        auto item = std::make_shared<DragItem>();
        item->view = widget;
        item->eventid = "card";
        item->getDragNDropType = [] { return std::string("card"); };
        item->objectDragged = [this](bool dropped) { log.push_back(dropped ? "dragged true" : "dragged false"); };
        item->dragEnded = [this](bool dropped) { log.push_back(dropped ? "ended true" : "ended false"); };
        // The item's view is locked before use elsewhere, so it does not own the widget; this
        // vector does.
        widgets.push_back(widget);
        return item;
    }

    // A touch of the drag layer at a content point.
    bool touch(TouchPhase phase, double x, double y) {
        TouchEvent event;
        event.phase = phase;
        event.x = x;
        event.y = y;
        return dnd->touchHandler(event);
    }

    // Picks the item up at its place and moves the finger by (dx, dy).
    void dragBy(const DropContainerPtr& source, const DragItemPtr& item, double x, double y, double dx, double dy,
                bool allowSelf = false) {
        // With (x, y) at the card's own centre the offset is zero, so the card's centre ends
        // exactly at (x + dx, y + dy): a card at (50, 50) moved by (100, 0) stands at (150, 50)
        // and covers 130 to 170 in x.
        dnd->startDragging(source, item, allowSelf, {});
        touch(TouchPhase::moved, x, y);  // the first move takes the offset
        touch(TouchPhase::moved, x + dx, y + dy);
    }

    DragNDropPtr dnd;
    Log log;
    std::vector<GroupPtr> views;
    std::vector<DropContainerPtr> records;
    std::vector<pellux::widgets::WidgetPtr> widgets;
};

TEST(DragNDropOverlap, IsTheProductOfTheOverlapsOnBothAxesAndZeroWhenApartOrTouching) {
    // Arguments are centres and half sizes. The centres are 5 apart and the half sizes add up to
    // 20? On each axis 10 + 10 - 5 = 15 remain, giving 225.
    EXPECT_DOUBLE_EQ(overlapOf({0, 0, 10, 10}, {5, 5, 10, 10}), 15 * 15);
    EXPECT_DOUBLE_EQ(overlapOf({0, 0, 10, 10}, {0, 0, 10, 10}), 20 * 20);
    EXPECT_DOUBLE_EQ(overlapOf({0, 0, 10, 10}, {20, 0, 10, 10}), 0);  // edges touch
    EXPECT_DOUBLE_EQ(overlapOf({0, 0, 10, 10}, {21, 0, 10, 10}), 0);
    // The y axis gives 10 + 10 - 25 = -5 while x gives 20. Without clamping at zero the product
    // would be -100.
    EXPECT_DOUBLE_EQ(overlapOf({0, 0, 10, 10}, {0, -25, 10, 10}), 0);
}

// Each row: where the item goes (its centre), with the source at (0, 0, 100, 100); the
// candidates A (100..200), B (nested in A), C (a twin of A registered after it), a refusing R.
struct TargetCase {
    // Rows are filled by position, so the order of these fields matters. cancelReason is the
    // dumped form, quotes included.
    const char* what;
    double x, y;
    bool allowSelf;
    bool withB, withC, withRefusing;
    std::string expected;  // the hover target, "" for none
    std::string cancelReason;
};

TEST_F(DragNDropTest, TheTargetIsTheDeepestThenTheLargestOverlapThenTheFirstRegistered) {
    // The card spans 20 to each side of its centre. At x = 90 it covers 70 to 110, mostly the
    // source, yet A wins because the source is left out. At 80 it ends at 100 and merely touches
    // A, so an allowed source is the sole candidate. At 115 it shares 5 with S and 35 with A. At
    // 130 it overlaps A by 40 x 40 = 1600 and B by 20 x 40 = 800, but depth counts before area. A
    // and its twin C tie at 1600, so registration order decides.
    const TargetCase cases[] = {
        {"only A overlaps", 150, 50, false, false, false, false, "A", ""},
        {"the source is no candidate", 90, 50, false, false, false, false, "A", ""},
        {"the source may receive when allowed", 80, 50, true, false, false, false, "S", ""},
        {"larger overlap with A than with the source", 115, 50, true, false, false, false, "A", ""},
        {"nested B wins over a larger overlap with A", 130, 50, false, true, false, false, "B", ""},
        {"twins at equal overlap: the first registered", 150, 50, false, false, true, false, "A", ""},
        {"a refusal with a reason is kept", 50, 250, false, false, false, true, "", "\"too low\""},
        {"nothing overlaps", 50, 400, false, false, false, false, "", ""},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        log.clear();
        // Each row starts with a controller that knows no containers. The vectors must be emptied
        // with it, or views[1] below would still be A's view from the first row.
        DragNDrop::getInstance("ui.screens.test")->destroy();
        views.clear();
        records.clear();
        dnd = DragNDrop::getInstance("ui.screens.test");
        dnd->enter();
        const auto source = container("S", {0, 0, 100, 100});
        const auto a = container("A", {100, 0, 100, 100});
        // Being a child of A's group is what makes B deeper; its box alone would not.
        if (row.withB) container("B", {110, 0, 20, 100}, views[1].get());
        if (row.withC) container("C", {100, 0, 100, 100});
        if (row.withRefusing) container("R", {0, 200, 100, 100}, nullptr, false, "too low");
        const auto item = card(source, 50, 50);
        // Rows give the final centre, dragBy wants the distance from the start at (50, 50).
        dragBy(source, item, 50, 50, row.x - 50, row.y - 50, row.allowSelf);
        // A refusing container is not told about the hover either, so the log stays empty for it
        // just as it does over bare ground.
        if (row.expected.empty()) {
            EXPECT_EQ(log, Log{});
        } else {
            ASSERT_FALSE(log.empty());
            // Looks at the last entry alone, since with allowSelf the first move, still above the
            // source, may already have logged a hover.
            EXPECT_EQ(log.back(), "over " + row.expected + " in");
        }
        log.clear();
        touch(TouchPhase::ended, row.x, row.y);
        // A release without a target cancels on the source and carries along the reason of a
        // refusing container under the card; over bare ground there is none.
        if (row.expected.empty())
            EXPECT_EQ(log, (Log{"cancelled S" + (row.cancelReason.empty() ? "" : " " + row.cancelReason),
                                "dragged false", "ended false"}));
        else
            EXPECT_EQ(log.front(), "drop " + row.expected);
        EXPECT_FALSE(dnd->isDragNDropActive());
    }
}

TEST_F(DragNDropTest, AHoverLastsOverAGapAndEndsWhenTheItemLeavesTheTarget) {
    const auto source = container("S", {0, 0, 100, 100});
    container("A", {100, 0, 100, 100});
    container("B", {260, 0, 60, 100});
    const auto item = card(source, 50, 50);
    dragBy(source, item, 50, 50, 100, 0);  // over A
    EXPECT_EQ(log, (Log{"over A in"}));
    log.clear();
    // The target hears of the hover on every move, not just on entry, so onDragOver has to cope
    // with repeated calls.
    touch(TouchPhase::moved, 170, 50);  // the card (170 ± 20) still overlaps A
    EXPECT_EQ(log, (Log{"over A in"}));
    log.clear();
    // The card now covers 210 to 250, between A's end at 200 and B's start at 260.
    touch(TouchPhase::moved, 230, 50);  // over the gap: A is left by the next touch's check
    EXPECT_EQ(log, Log{});
    touch(TouchPhase::moved, 231, 50);
    EXPECT_EQ(log, (Log{"over A out"}));
    log.clear();
    // Covers 230 to 270, so 10 of it lie over B, which is enough to become the target.
    touch(TouchPhase::moved, 250, 50);  // now B
    EXPECT_EQ(log, (Log{"over B in"}));
    log.clear();
    // A cancelled touch never drops, even with a target under the card. The source and the item
    // are told first, the hovered container last.
    touch(TouchPhase::cancelled, 250, 50);
    EXPECT_EQ(log, (Log{"cancelled S", "dragged false", "ended false", "over B out"}));
    EXPECT_EQ(widgets[0]->parent(), views[0].get()) << "back in the source";
}

TEST_F(DragNDropTest, AnAllowedCheckerThatRefusesBothDragIdsTurnsTheReleaseIntoACancel) {
    std::vector<std::string> asked;
    // This checker refers to the local `asked`; the one set further down replaces it and captures
    // nothing.
    DragNDrop::setAllowedChecker([&](const std::string& id) {
        asked.push_back(id);
        return false;
    });
    const auto source = container("S", {0, 0, 100, 100});
    container("A", {100, 0, 100, 100});
    const auto item = card(source, 50, 50);
    dragBy(source, item, 50, 50, 100, 0);
    log.clear();
    touch(TouchPhase::ended, 150, 50);
    // The first id joins item type and target, the second source and target. The second is asked
    // after the first was refused.
    EXPECT_EQ(asked, (std::vector<std::string>{"drag_card_A", "drag_from_S_to_A"}));
    // Here the hover ends before the cancel, the reverse of the order after a cancelled touch.
    EXPECT_EQ(log, (Log{"over A out", "cancelled S", "dragged false", "ended false"}));

    // One accepted id is enough: drag_card_A is still refused, but the drop goes through.
    DragNDrop::setAllowedChecker([](const std::string& id) { return id == "drag_from_S_to_A"; });
    dragBy(source, card(source, 50, 50), 50, 50, 100, 0);
    log.clear();
    touch(TouchPhase::ended, 150, 50);
    EXPECT_EQ(log, (Log{"drop A", "succeeded S", "dragged true", "ended true", "over A out"}));
}

TEST_F(DragNDropTest, RefusalsAreWarnedAndASecondStartLeavesTheRunningDrag) {
    support::LogRecorder recorder;
    // Has every callback checked here except acceptsDropable, so the warning can come from that
    // one alone. As it stays unregistered, it also serves as the unknown source below.
    auto lacking = std::make_shared<DropContainer>();
    lacking->getContentQuad = [] { return ContentQuad{}; };
    lacking->onDragOver = [](const DragOver&) {};
    dnd->registerDropContainer(lacking);
    EXPECT_TRUE(recorder.has(
        "Container does not implement acceptsDropable() Method. Not registering for drag and drop."));

    const auto source = container("S", {0, 0, 100, 100});
    const auto item = card(source, 50, 50);
    dnd->startDragging(lacking, item, false, {});
    EXPECT_TRUE(recorder.has("startDragging() called from non-registered container. Please register first with "
                             "registerDropContainer()."));
    // A copy, so clearing its type getter leaves `item` usable for the valid start later on.
    auto untyped = std::make_shared<DragItem>(*item);
    untyped->getDragNDropType = nullptr;
    dnd->startDragging(source, untyped, false, {});
    EXPECT_TRUE(recorder.has("startDragging() called with item that does not implement getDragNDropType(). Please "
                             "implement method."));
    auto plain = std::make_shared<DragItem>(*item);
    // A display object in the source's view, but no widget, which isolates the last of the three
    // refusals.
    const auto rect = platform::display::newRect(views[0].get(), 0, 0, 10, 10);
    plain->view = rect;
    dnd->startDragging(source, plain, false, {});
    EXPECT_TRUE(recorder.has("Dragged item is no ui-widget. Only ui-widgets can be used as drag and drop item."));
    EXPECT_FALSE(dnd->isDragNDropActive());

    dnd->startDragging(source, item, false, {});
    ASSERT_TRUE(dnd->isDragNDropActive());
    const auto other = card(source, 20, 20);
    dnd->startDragging(source, other, false, {});
    EXPECT_TRUE(recorder.has("startDragging() cannot be called while draggin is active."));
    // The first card has moved to the drag layer and stays there, while the refused second one
    // never left its source.
    EXPECT_EQ(widgets[0]->parent(), dnd->getViewObject().get());
    EXPECT_EQ(widgets[1]->parent(), views[0].get());
    EXPECT_TRUE(touch(TouchPhase::moved, 50, 50));
}

TEST_F(DragNDropTest, ARemovedLayerForgetsItsControllerAndDestroyBuildsANewOne) {
    const auto source = container("S", {0, 0, 100, 100});
    // The fixture still holds the old controller, so the new one cannot reuse its address and the
    // comparison below means something.
    dnd->destroy();
    const auto fresh = DragNDrop::getInstance("ui.screens.test");
    EXPECT_NE(fresh, dnd);
    const auto item = card(source, 50, 50);
    support::LogRecorder recorder;
    fresh->startDragging(source, item, false, {});
    EXPECT_TRUE(recorder.has("non-registered container")) << "the new instance knows no container";

    // Taking the layer off the stage frees the key as destroy() does, without a call to the
    // controller itself.
    fresh->getViewObject()->removeSelf();
    EXPECT_NE(DragNDrop::getInstance("ui.screens.test"), fresh);
    EXPECT_FALSE(fresh->touchHandler({}));  // a touch of the removed layer does nothing
}

TEST_F(DragNDropTest, WithoutAKeyTheTopLiveScreenNamesTheController) {
    navtest::registerTestScreens();
    game::HudManager::getInstance();
    auto& nav = NavControllerV3::getInstance();
    nav.pushScreen("A");
    // Lets two fades and a little more pass, so that screen A is live when the key is looked up.
    Runtime::getInstance().advance(2 * ScreenBoard::fadeMs + 20);
    const auto base = DragNDrop::getInstance();
    EXPECT_EQ(base, DragNDrop::getInstance("A"));
    nav.pushOverlay("O");
    const auto overlay = DragNDrop::getInstance();
    // The overlay counts as the top screen at once; no time is advanced after pushing it.
    EXPECT_EQ(overlay->key(), "O");
    EXPECT_NE(overlay, base);
}

// From touches on the screen to the game bus: the card is picked up by a touch, lifted and
// eased each frame, hovers over the target and is dropped there.
TEST_F(DragNDropTest, AFullDragByTouchesEndsInTheTargetAndOnTheGameBus) {
    Log heard;
    game::GameEvents::getInstance().addListener(
        game::GameEvents::makeListener([&](const std::string& name) { heard.push_back(name); }));
    const auto source = container("S", {0, 0, 100, 100});
    const auto target = container("T", {200, 300, 100, 100});
    const auto item = card(source, 50, 50);
    // The lift moves the card up by 20, halves it and turns it by 10 degrees, approached step by
    // step per frame.
    const LiftTarget lift{0, -20, 0.5, 10};
    widgets[0]->addTouchListener([&](const TouchEvent& event) {
        if (event.phase != TouchPhase::began) return false;
        dnd->startDragging(source, item, false, lift);
        // Later touches with this id now go to the layer instead of the card. Without the focus
        // the moves below would not be sure to reach the drag.
        Stage::getInstance().setFocus(dnd->getViewObject(), event.id);
        return true;
    });
    auto& input = platform::input::Input::getInstance();
    auto& runtime = platform::runtime::Runtime::getInstance();
    input.touch(1, TouchPhase::began, 50, 50);
    ASSERT_TRUE(dnd->isDragNDropActive());
    EXPECT_TRUE(dnd->getViewObject()->isVisible);
    input.touch(1, TouchPhase::moved, 60, 60);  // the offset is taken: the card stays under the finger
    EXPECT_NEAR(widgets[0]->getContentQuad()["x"].get<double>(), 50, 1e-9);

    runtime.advance(platform::runtime::Runtime::frameMs);  // one frame of the lift
    // Each frame covers 0.4 of the remaining way for scale and height and 0.1 for rotation: 1 +
    // 0.4 * (0.5 - 1) = 0.8, 0.1 * 10 = 1 and 0.4 * -20 = -8. The next frame gives 0.8 + 0.4 *
    // (0.5 - 0.8) = 0.68.
    EXPECT_NEAR(widgets[0]->xScale, 0.8, 1e-9);
    EXPECT_NEAR(widgets[0]->rotation, 1, 1e-9);
    // The card is a child of the layer during the drag, so its resting height is converted to
    // layer coordinates before comparing.
    EXPECT_NEAR(widgets[0]->y - dnd->getViewObject()->contentToLocal({0, 50}).y, -8, 1e-9);
    runtime.advance(platform::runtime::Runtime::frameMs);
    EXPECT_NEAR(widgets[0]->xScale, 0.68, 1e-9);

    // The finger is 10 past the card's centre on both axes, so the card aims at (230, 330), less
    // the lift; that is inside T.
    input.touch(1, TouchPhase::moved, 240, 340);
    EXPECT_EQ(log, (Log{"over T in"}));
    log.clear();
    input.touch(1, TouchPhase::ended, 240, 340);
    EXPECT_EQ(log, (Log{"drop T", "succeeded S", "dragged true", "ended true", "over T out"}));
    // The event name ends in the item's drag type, not in its event id or the target's name.
    EXPECT_EQ(heard, (Log{"ui.drag_succeeded_card"}));
    EXPECT_EQ(widgets[0]->parent(), views[1].get());
    EXPECT_FALSE(dnd->getViewObject()->isVisible);
    EXPECT_EQ(Stage::getInstance().focus(1), nullptr) << "the hidden layer keeps no focus";
    const double x = widgets[0]->x;
    runtime.advance(100);  // the easing stopped with the drag
    EXPECT_DOUBLE_EQ(widgets[0]->x, x);
}

}  // namespace
}  // namespace ui::common
