#include "pellux-ui-lib/widgets/listview.h"

#include <gtest/gtest.h>

#include <cmath>

#include "pellux-ui-lib/widgets/clipping_listview.h"
#include "platform/display/shapes.h"
#include "platform/display/stage.h"
#include "platform/input/input.h"
#include "platform/runtime/runtime.h"
#include "support/fixture.h"
#include "support/log_recorder.h"

namespace pellux::widgets {
namespace {

using platform::display::ObjectPtr;
using platform::display::TouchPhase;
using platform::runtime::Runtime;

void frames(int count) { Runtime::getInstance().advance(count * Runtime::frameMs); }

class ListViewTest : public support::GameTest {
protected:
    // `count` rows 100 high under a touch area covering the screen.
    listview::ListViewPtr list(int count, listview::Options options = {}) {
        auto& root = platform::display::Stage::getInstance().root();
        options.touchGrp = platform::display::newRect(&root, 0, 0, 320, 480);
        auto view = listview::CreateListView();
        view->init(std::move(options));
        root.insert(view->getGrp());
        for (int i = 0; i < count; ++i) view->push_back(platform::display::newRect(nullptr, 0, 0, 300, 100));
        return view;
    }
    static void drag(std::initializer_list<double> steps) {
        auto& input = platform::input::Input::getInstance();
        double y = 240;
        input.touch(1, TouchPhase::began, 160, y);
        input.touch(1, TouchPhase::moved, 160, y);
        for (const double step : steps) input.touch(1, TouchPhase::moved, 160, y += step);
        input.touch(1, TouchPhase::ended, 160, y);
    }
};

TEST_F(ListViewTest, TheListFollowsAFifthBeyondItsEndsAndSpringsBack) {
    struct Case {
        int rows;
        double step;  // one drag step away from the nearer end
        double lowerBorder;
    };
    for (const Case c : {Case{3, 50, 0}, Case{3, -50, 0}, Case{10, 50, -520}}) {
        SCOPED_TRACE(testing::Message() << c.rows << " rows, step " << c.step);
        const auto view = list(c.rows);
        EXPECT_DOUBLE_EQ(view->lowerBorder, c.lowerBorder);
        drag({c.step});
        EXPECT_NEAR(view->position(), c.step - c.step / 1.25, 1e-9);
        frames(150);
        EXPECT_NEAR(view->position(), 0, 1e-3);
        view->exit();
    }
}

TEST_F(ListViewTest, AReleasedListGlidesAndHardBordersHoldIt) {
    const auto gliding = list(10);
    drag({-20, -20});
    EXPECT_DOUBLE_EQ(gliding->position(), -40);
    frames(1);
    EXPECT_NEAR(gliding->position(), -60, 1e-9);
    frames(1);
    EXPECT_NEAR(gliding->position(), -78, 1e-9) << "the movement falls by 0.9 a frame";
    gliding->exit();

    const auto hard = list(10, {.hardBorder = true});
    drag({30, 30});
    EXPECT_DOUBLE_EQ(hard->position(), 0);
    EXPECT_DOUBLE_EQ(hard->lastVel, 0) << "nothing left to coast with";
    hard->moveTo(40);
    EXPECT_DOUBLE_EQ(hard->position(), 40) << "moveTo has no upper limit";
    frames(1);
    EXPECT_DOUBLE_EQ(hard->position(), 0);
    hard->moveTo(-9000);
    EXPECT_DOUBLE_EQ(hard->position(), -520);
    hard->exit();
    const auto keeps = listview::CreateListView();
    keeps->init();
    EXPECT_TRUE(keeps->hardBorder == false);
    keeps->init({.hardBorder = true});
    keeps->init();
    EXPECT_TRUE(keeps->hardBorder) << "an earlier value stays";
}

TEST_F(ListViewTest, EntriesStackInOrderAtBothEnds) {
    support::LogRecorder log;
    const auto view = list(2);
    EXPECT_DOUBLE_EQ(*view->getElemPosition(1), 50);
    EXPECT_DOUBLE_EQ(*view->getElemPosition(2), 150);
    const auto front = view->push_front(nullptr, {.height = 40});
    EXPECT_EQ(front->id, 1);
    EXPECT_DOUBLE_EQ(*view->getElemPosition(1), 20);
    EXPECT_DOUBLE_EQ(*view->getElemPosition(3), 190);
    EXPECT_DOUBLE_EQ(view->totalSize, 240);
    const auto topLeft = view->push_back(nullptr, {.height = 300, .forceReferencePoint = true});
    EXPECT_EQ(topLeft->id, 4);
    EXPECT_DOUBLE_EQ(topLeft->y, 240);
    EXPECT_DOUBLE_EQ(view->lowerBorder, -60);
    EXPECT_FALSE(view->getElemPosition(5));
    for (int i = 0; i < 5; ++i) view->remove_back();
    EXPECT_EQ(view->numElems, 0);
    EXPECT_DOUBLE_EQ(view->totalSize, 0);
    EXPECT_TRUE(log.has("listview: remove_back on an empty list"));
}

TEST_F(ListViewTest, MovesToAnEntryWithinTheLimits) {
    const auto view = list(10);
    view->moveToElem(3);
    frames(15);
    EXPECT_GT(view->position(), -250);
    EXPECT_LT(view->position(), 0);
    frames(20);
    EXPECT_NEAR(view->position(), -250, 1e-9);
    view->jumpToElem(10, 30);
    EXPECT_DOUBLE_EQ(view->position(), -520) << "never below the lower limit";
    view->moveToElem(11);
    frames(30);
    EXPECT_DOUBLE_EQ(view->position(), -520) << "an entry that does not exist moves nothing";
}

TEST_F(ListViewTest, TheScrollBarShowsWhileTheListMoves) {
    support::LogRecorder log;
    const auto view = list(10, {.scrollbar = listview::Scrollbar{.displayObject = platform::display::newRect(
                                                                     nullptr, 0, 0, 6, 40),
                                                                 .xOffset = 300,
                                                                 .minY = 10,
                                                                 .maxY = 470}});
    bool ended = false;
    view->setDragEndedCallback([&] { ended = true; });
    EXPECT_TRUE(log.has("set drag ended"));
    const auto bar = view->scrollbar;
    EXPECT_DOUBLE_EQ(bar->alpha, 0);
    drag({-30, -30});
    EXPECT_TRUE(ended);
    frames(1);
    EXPECT_DOUBLE_EQ(bar->alpha, 1);
    frames(120);
    EXPECT_DOUBLE_EQ(bar->alpha, 0) << "faded once the list rests";
    view->jumpToElem(10);
    frames(1);
    EXPECT_NEAR(bar->y, 470 - 40, 1e-3) << "at the end of its track";

    const auto shortList = list(2, {.scrollbar = listview::Scrollbar{.img = "bar.png"}});
    frames(1);
    EXPECT_FALSE(shortList->scrollbar->isVisible);
}

// Rows 100 high; each widget carries the id of the entry it shows.
class RowAdapter : public listview2::Adapter {
public:
    int updates = 0;
    Value getElementId(const Value& element) override { return element["id"]; }
    std::string getElementType(const Value&) override { return "row"; }
    ObjectPtr createWidget(const Value&, const std::string&) override {
        return platform::display::newRect(nullptr, 0, 0, 300, 100);
    }
    void updateWidget(const ObjectPtr& widget, const Value& element, const std::string&, bool) override {
        widget->tags["id"] = element["id"].get<double>();
        ++updates;
    }
    double getSize(const ObjectPtr& widget) override { return widget->height(); }
};

class ClippingListViewTest : public support::GameTest {
protected:
    void SetUp() override {
        support::GameTest::SetUp();
        view = clipping_listview::create({.listOptions = {.noTouch = true}, .adapter = adapter});
    }
    static std::vector<Value> entries(int first, int last) {
        std::vector<Value> model;
        for (int id = first; id <= last; ++id) model.push_back({{"id", id}});
        return model;
    }
    std::vector<double> shownIds() const {
        std::vector<double> ids;
        for (const auto& group : view->list->getElements()) ids.push_back(std::get<double>(group->widget->tags.at("id")));
        return ids;
    }
    // Puts the top of the view at `depth` below the list's start and lets one frame pass.
    void scrollTo(double depth) {
        view->list->setPosition(-depth);
        frames(1);
    }
    std::shared_ptr<RowAdapter> adapter = std::make_shared<RowAdapter>();
    clipping_listview::ClippingListViewPtr view;
};

TEST_F(ClippingListViewTest, TheWindowMovesByThreeWhileEntriesRemain) {
    view->update(entries(1, 40));
    frames(20);
    EXPECT_EQ(shownIds().front(), 1);
    EXPECT_EQ(shownIds().size(), 16u);
    // The top reaches the tenth row (40 into it): the window moves on by three.
    scrollTo(940);
    EXPECT_EQ(view->windowStart(), 4);
    EXPECT_EQ(view->currentTop(), 6);
    EXPECT_DOUBLE_EQ(view->list->position(), -560);
    EXPECT_EQ(shownIds().front(), 4);
    for (int move = 0; move < 10; ++move) scrollTo(940);
    EXPECT_EQ(view->windowStart(), 25) << "forward only while entries remain after the window";
    EXPECT_EQ(shownIds().front(), 25);
    EXPECT_EQ(shownIds().back(), 40);

    scrollTo(150);
    EXPECT_EQ(view->windowStart(), 22);
    EXPECT_EQ(view->currentTop(), 6);
    EXPECT_DOUBLE_EQ(view->list->position(), -550);
    for (int move = 0; move < 10; ++move) scrollTo(150);
    EXPECT_EQ(view->windowStart(), 1) << "back only while the window does not start at 1";
}

TEST_F(ClippingListViewTest, AnEntryAddedInFrontKeepsTheViewOnTheSameEntries) {
    view->update(entries(1, 40));
    frames(20);
    scrollTo(940);
    const auto before = shownIds();
    const int updates = adapter->updates;
    view->update(entries(1, 40));
    EXPECT_EQ(adapter->updates, updates) << "an unchanged model leaves the inner list alone";

    view->update(entries(0, 40));
    EXPECT_EQ(view->windowStart(), 5);
    EXPECT_EQ(view->currentTop(), 7);
    EXPECT_EQ(shownIds(), before);

    // At the top of the model a new entry slides in from above in 250 ms.
    view->reset();
    view->update(entries(1, 40));
    frames(20);
    view->update(entries(0, 40));
    EXPECT_DOUBLE_EQ(view->list->position(), -100);
    EXPECT_EQ(view->windowStart(), 1);
    frames(16);
    EXPECT_NEAR(view->list->position(), 0, 1e-9);
    EXPECT_EQ(shownIds().front(), 0);
}

TEST_F(ClippingListViewTest, AWindowStartingAtTwoMovesBackByOne) {
    view->update(entries(1, 40));
    frames(20);
    scrollTo(150);  // row 2 at the top
    view->update(entries(0, 40));
    ASSERT_EQ(view->windowStart(), 2);
    scrollTo(50);
    EXPECT_EQ(view->windowStart(), 1);
    EXPECT_EQ(view->currentTop(), 1);
    EXPECT_DOUBLE_EQ(view->list->position(), -50);
    EXPECT_EQ(shownIds().front(), 0);
}

}  // namespace
}  // namespace pellux::widgets
