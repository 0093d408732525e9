/*
 * Checks a vertical list that binds model elements to reusable groups, stacks them and scrolls
 * them by touch, glide and spring. updateModel() asks the adapter to create or update widgets and
 * derives the borders from their sizes, either at once or spread over resumes in the cooperative
 * mode. Position 0 is the start and lowerBorder, negative for content taller than the touch area,
 * is the end; frames bring a list lying outside that range back. The tests feed touch events
 * straight to the list's listener and use the recording adapter to see which groups were created,
 * rebound or exited.
 */
#include "pellux-ui-lib/widgets/listview2.h"

#include <gtest/gtest.h>

#include "platform/display/shapes.h"
#include "platform/display/stage.h"
#include "platform/runtime/runtime.h"
#include "support/fixture.h"

namespace pellux::widgets::listview2 {
namespace {

using platform::display::TouchPhase;

// Elements {id, type, size}; widgets are rectangles as tall as the size.
class RecordingAdapter : public Adapter {
public:
    // Records one updateWidget() call. The defaulted comparison lets a test check ids, flags and
    // order in one go.
    struct Update {
        Value id;
        bool rebound;
        bool operator==(const Update&) const = default;
    };
    int created = 0;
    std::vector<Update> updates;
    std::vector<ObjectPtr> exited;

    Value getElementId(const Value& element) override { return element["id"]; }
    std::string getElementType(const Value& element) override { return element.value("type", "row"); }
    ObjectPtr createWidget(const Value&, const std::string&) override {
        ++created;
        // The height of 10 is provisional. updateWidget() sets the element's real size, so a
        // layout that asked getSize() before the update would stack rows 10 px high.
        return platform::display::newRect(nullptr, 0, 0, 100, 10);
    }
    void updateWidget(const ObjectPtr& widget, const Value& element, const std::string&, bool rebound) override {
        widget->setSize(100, element.value("size", 100.0));
        updates.push_back({element["id"], rebound});
    }
    double getSize(const ObjectPtr& widget) override { return widget->height(); }
    void exitWidget(const ObjectPtr& widget, const ElementGroupPtr&) override { exited.push_back(widget); }
};

std::vector<Value> rows(std::initializer_list<const char*> ids, const char* type = "row", double size = 100) {
    std::vector<Value> model;
    for (const char* id : ids) model.push_back({{"id", id}, {"type", type}, {"size", size}});
    return model;
}

class ListView2Test : public support::GameTest {
protected:
    ListViewPtr makeList(Options options = {}) {
        // The touch area's height of 480 is the visible size in all the border calculations: ten
        // rows of 100 give 480 − 1000 = -520.
        options.touchGrp = touchArea =
            platform::display::newRect(&platform::display::Stage::getInstance().root(), 0, 0, 320, 480);
        auto list = ListView::create(nullptr, std::move(options));
        // The adapter has to be in place before updateModel(), which depends on it for ids, types
        // and widgets.
        list->setAdapter(adapter);
        return list;
    }
    static void frames(int count) { platform::runtime::Runtime::getInstance().advance(count * 1000.0 / 60); }
    // Calls the listener directly, so a touch reaches the list at once and needs no hit test.
    static void touch(const ListViewPtr& list, TouchPhase phase, double y) {
        platform::display::TouchEvent event;
        event.phase = phase;
        event.y = y;
        list->touchListener(event);
    }
    // A drag from y0 by each of `steps`, ended as `end`.
    static void drag(const ListViewPtr& list, double y0, std::initializer_list<double> steps,
                     TouchPhase end = TouchPhase::ended) {
        touch(list, TouchPhase::began, y0);
        touch(list, TouchPhase::moved, y0);
        double y = y0;
        for (const double step : steps) touch(list, TouchPhase::moved, y += step);
        touch(list, end, y);
    }
    std::shared_ptr<RecordingAdapter> adapter = std::make_shared<RecordingAdapter>();
    ObjectPtr touchArea;
};

TEST_F(ListView2Test, GroupsAreReusedByIdThenByTypeAndNeverDestroyed) {
    auto list = makeList();
    list->updateModel(rows({"a", "b"}));
    EXPECT_EQ(adapter->created, 2);
    const auto widgetA = list->getElement("a");

    struct Step {
        const char* name;
        std::vector<Value> model;
        int created;
        std::vector<RecordingAdapter::Update> updates;
    };
    // The steps build on each other, since each one starts with the groups the former ones left
    // behind. The flag is true when a group gets a new id, also for a group just created, and
    // false when the id finds its own group again, even if the type has changed.
    const Step steps[] = {
        {"same ids", rows({"a", "b"}), 0, {{"a", false}, {"b", false}}},
        {"new ids of a known type take idle groups", rows({"c", "d"}), 0, {{"c", true}, {"d", true}}},
        {"a new type creates", rows({"e"}, "banner"), 1, {{"e", true}}},
        {"a changed type keeps the group", rows({"c"}, "banner"), 0, {{"c", false}}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        adapter->created = 0;
        adapter->updates.clear();
        list->updateModel(step.model);
        EXPECT_EQ(adapter->created, step.created);
        EXPECT_EQ(adapter->updates, step.updates);
    }
    // Groups of a and b are idle when c and d arrive. c takes the last one, b's, and d gets a's.
    EXPECT_EQ(list->getElement("d"), widgetA) << "d took a's group (last idle id first)";
    EXPECT_FALSE(list->getElement("a"));
    EXPECT_TRUE(list->getElement("e")) << "a hidden group stays known under its id";
    // Two groups of type row and one for the banner; the later steps hid and reused them without
    // adding or removing any.
    EXPECT_EQ(list->actionGrp->numChildren(), 3u);

    bool done = false;
    list->updateModel({}, [&] { done = true; });
    EXPECT_TRUE(done);
    EXPECT_EQ(list->lowerBorder, 0);
    for (const auto& child : list->actionGrp->children()) EXPECT_FALSE(child->isVisible);

    list->updateModel(rows({"c", "e"}));
    const auto actionGrp = list->actionGrp;
    list->exit();
    // The model holds c and e at this point, while d's group is hidden, so two widgets are handed
    // to exitWidget().
    EXPECT_EQ(adapter->exited.size(), 2u) << "only the shown elements are exited";
    EXPECT_TRUE(actionGrp->_quorvel_object_removed());
}

// The cooperative build creates one group per 5 ms resume; reused groups do not pause it, a move
// waits for its end and a new model abandons it.
TEST_F(ListView2Test, TheCooperativeBuildCreatesOneGroupAResume) {
    // Resets the global switch whenever the test leaves this scope, so that the tests after it
    // build their lists in one go again.
    struct Cooperative {
        Cooperative() { USE_MULTI_THREADING = true; }
        ~Cooperative() { USE_MULTI_THREADING = false; }
    } cooperative;
    auto list = makeList();
    auto& runtime = platform::runtime::Runtime::getInstance();
    bool done = false;
    // Rows of 300 make the content 900 px high and the end -420. With the usual 100 the three rows
    // would fit the 480 px area and the move to -50 would lie outside the range.
    list->updateModel(rows({"a", "b", "c"}, "row", 300), [&] { done = true; });
    EXPECT_EQ(adapter->created, 1) << "updateModel returns after the first creation";
    EXPECT_EQ(list->getElements().size(), 1u);
    list->moveTo(-50);
    EXPECT_EQ(list->position(), 0) << "a move waits for the build";
    runtime.advance(ListView::cooperativeResumeMs);
    EXPECT_EQ(adapter->created, 2);
    runtime.advance(2 * ListView::cooperativeResumeMs);
    EXPECT_EQ(adapter->created, 3);
    EXPECT_TRUE(done);
    EXPECT_EQ(list->position(), -50);

    // Known ids do not pause: the new id "d" is the build's only pause.
    adapter->created = 0;
    done = false;
    list->updateModel(rows({"a", "b", "d", "c"}), [&] { done = true; });
    EXPECT_EQ(list->getElements().size(), 3u);
    // c comes after d in the model and is not shown yet, but its group counts as taken because its
    // id is still wanted. d therefore gets a new group.
    EXPECT_EQ(adapter->created, 1);
    // A new model abandons the build under way, whose callback never comes.
    bool second = false;
    list->updateModel(rows({"a"}), [&] { second = true; });
    // 100 ms is enough for twenty resumes, so an abandoned build that was still running would have
    // finished and set done.
    runtime.advance(100);
    EXPECT_FALSE(done);
    EXPECT_TRUE(second);
    EXPECT_EQ(list->getElements().size(), 1u);
    list->exit();
}

TEST_F(ListView2Test, ElementsStackWithMarginsAndPadding) {
    Options options;
    options.marginTop = 10;
    options.padding = 4;
    options.marginBottom = 20;
    options.spawnTime = 100;
    auto list = makeList(options);
    list->updateModel(rows({"a", "b", "c", "d", "e"}));
    // Each row takes its 100 px plus 4 px of padding, so the total is 10 + 5·104 = 530. The bottom
    // margin of 20 enters the border and not totalSize.
    EXPECT_DOUBLE_EQ(list->totalSize, 530);
    EXPECT_DOUBLE_EQ(list->lowerBorder, 480 - 550);
    // Positions are row centres with half of the padding above: 10 + 2 + 50 = 62, and the next row
    // follows 104 px later at 166.
    EXPECT_DOUBLE_EQ(list->getElements()[0]->y, 62);
    EXPECT_DOUBLE_EQ(list->getElements()[1]->y, 166);
    EXPECT_DOUBLE_EQ(list->getElements()[0]->alpha, 0);
    // Seven frames last about 117 ms, just beyond the spawn time of 100 ms.
    frames(7);
    EXPECT_DOUBLE_EQ(list->getElements()[0]->alpha, 1) << "faded in over the spawn time";
}

// One drag and what follows it: afterDrag and lastVel are checked before the finger lifts,
// afterFrames once the given number of frames has passed after the release.
struct PhysicsCase {
    const char* name;
    bool hardBorder;
    std::vector<double> steps;
    TouchPhase end;
    double afterDrag, lastVel;
    int frames;
    double afterFrames;
};

TEST_F(ListView2Test, DragsGlideAndSpringBack) {
    // Ten rows of 100 on a 480 surface: bounds 0 and -520.
    const PhysicsCase cases[] = {
        {"a drag moves with the finger", false, {-30, -50}, TouchPhase::ended, -80, -50, 0, -80},
        {"a release glides, slowing by 0.9 per frame", false, {-50}, TouchPhase::ended, -50, -50, 2, -50 - 50 - 45},
        {"beyond the start a fifth of the finger", false, {50}, TouchPhase::ended, 10, 50, 0, 10},
        {"a held end springs back a fifth per frame", false, {50, 0}, TouchPhase::ended, 10, 0, 2, 6.4},
        {"a cancel ends the drag too", false, {50, 0}, TouchPhase::cancelled, 10, 0, 1, 8},
        {"a hard border stops there without a glide", true, {50}, TouchPhase::ended, 0, 0, 3, 0},
        {"a hard border at the end also holds the glide", true, {-400, -400}, TouchPhase::ended, -480, -400, 3, -520},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Options options;
        options.hardBorder = c.hardBorder;
        auto list = makeList(options);
        list->updateModel(rows({"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}));
        EXPECT_DOUBLE_EQ(list->lowerBorder, -520);
        // The touches are written out instead of using drag(), because position and lastVel have
        // to be read while the finger is still down.
        touch(list, TouchPhase::began, 300);
        touch(list, TouchPhase::moved, 300);
        double y = 300;
        for (const double step : c.steps) touch(list, TouchPhase::moved, y += step);
        EXPECT_DOUBLE_EQ(list->position(), c.afterDrag);
        EXPECT_DOUBLE_EQ(list->lastVel, c.lastVel);
        touch(list, c.end, y);
        EXPECT_FALSE(list->isDragged);
        frames(c.frames);
        EXPECT_NEAR(list->position(), c.afterFrames, 1e-9);
        list->exit();
    }
}

TEST_F(ListView2Test, MovesAndTransitionsRespectTheBuildAndTheTouch) {
    auto list = makeList();
    list->updateModel(rows({"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}));
    list->moveTo(-9999);
    // A move towards the end is limited to lowerBorder.
    EXPECT_DOUBLE_EQ(list->position(), -520);
    list->moveTo(40);
    EXPECT_DOUBLE_EQ(list->position(), 40) << "no limit towards the start";
    frames(1);
    // The overshoot springs back by a fifth without any touch before it: 40 · 0.8 = 32.
    EXPECT_DOUBLE_EQ(list->position(), 32);

    list->startTransition(100, 200);
    frames(12);
    // 200 lies beyond the start, yet no spring pulls it back here. The following touch end
    // releases the list, and one frame later it is at 200 · 0.8 = 160.
    EXPECT_DOUBLE_EQ(list->position(), 200) << "the tween's end stays until a touch ends";
    touch(list, TouchPhase::began, 0);
    touch(list, TouchPhase::ended, 0);
    frames(1);
    EXPECT_DOUBLE_EQ(list->position(), 160);

    list->lock();
    frames(3);
    // Still outside the range, but a locked list is not moved by its spring either.
    EXPECT_DOUBLE_EQ(list->position(), 160);
}

TEST_F(ListView2Test, TheScrollbarFollowsAndFadesWhenTheListRests) {
    Options options;
    options.scrollbarObject = platform::display::newRect(nullptr, 0, 0, 4, 40);
    options.scrollbar = {{"xOffset", 310}, {"minY", 20}, {"maxY", 460}};
    auto list = makeList(options);
    list->updateModel(rows({"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}));
    const auto bar = list->scrollbar;
    EXPECT_EQ(bar->parent(), list->scrollbarGroup.get());
    // The scrollbar's group hangs on the stage root and not under the list, so exit() has to
    // remove it separately; the last check is about that.
    EXPECT_EQ(list->scrollbarGroup->parent(), &platform::display::Stage::getInstance().root());
    list->setPosition(-260);
    drag(list, 300, {-10, -10});
    frames(1);
    EXPECT_TRUE(bar->isVisible);
    EXPECT_DOUBLE_EQ(bar->alpha, 1);
    // The drag leaves -260 − 20 = -280 and one glide frame adds -10, which gives -290. The bar can
    // travel 460 − 20 − 40 = 400 px, its own height taken off, so it stands at 20 + 400·290/520 ≈
    // 243.1.
    EXPECT_NEAR(bar->y, 20 + 400.0 * 290 / 520, 1e-9);
    // 10·0.9^k first drops below 0.5 at k = 29, so about 30 of these frames belong to the glide
    // and the rest are left for the fade.
    frames(70);
    EXPECT_DOUBLE_EQ(bar->alpha, 0) << "faded out once the glide slowed below 0.5";
    const auto group = list->scrollbarGroup;
    list->exit();
    EXPECT_TRUE(group->_quorvel_object_removed());
}

}  // namespace
}  // namespace pellux::widgets::listview2
