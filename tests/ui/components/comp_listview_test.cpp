/*
 * Checks the scrolling list: where rows are placed, how far it may move, and how it drags, coasts
 * and springs back. The fixture puts a list in a 300 by 200 view and feeds it touches and single
 * frames, so each position can be worked out by hand. The position is 0 at the top and falls as
 * the content moves up, down to the lower bound, which is the view height minus the total row
 * height, or 0 for a short list. Touches set the position and the velocity, and frames then apply
 * velocity, spring, culling and scrollbar. The last test checks the list box that wraps such a
 * list.
 */
#include "ui/components/comp_listview.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "pellux-ui-lib/renderer/rectrenderer.h"
#include "pellux-ui-lib/widgets/ui.h"
#include "platform/display/shapes.h"
#include "platform/display/stage.h"
#include "platform/input/input.h"
#include "platform/runtime/runtime.h"
#include "support/fixture.h"
#include "ui/components/comp_list.h"
#include "ui/layouts/layouts.h"

namespace ui::components {
namespace {

using platform::display::TouchPhase;
using platform::runtime::Runtime;

// Time is advanced in whole frames, since velocity and spring change once per frame.
constexpr double frameMs = Runtime::frameMs;

// A container of 300 x 200 at the screen centre (its band: y 120 to 360 on the screen), the
// content group placed at the container's top (y 140), rows of 50 and a touch group over the
// whole screen whose callback counts the touches.
class ListViewTest : public support::GameTest {
protected:
    void SetUp() override {
        support::GameTest::SetUp();
        platform::display::Stage::resetForTests();
        ui::layouts::loadLayouts();
        container = pellux::widgets::Ui::createContainer(options(300, 200));
        list = CompListView::create(container);
        ASSERT_TRUE(list);
        touchGrp = platform::display::newRect(&platform::display::Stage::getInstance().root(), 0, 0, 320, 480);
        // Invisible, yet still hit by touches because of the flag on the next line.
        touchGrp->isVisible = false;
        touchGrp->isHitTestable = true;
        holder = platform::display::Group::create();
        holder->x = 160;
        // The view is 200 high around the screen centre at 240, so its top lies at 240 - 100 =
        // 140.
        holder->y = 140;
    }

    static std::shared_ptr<pellux::widgets::WidgetOptions> options(double width, double height) {
        auto o = std::make_shared<pellux::widgets::WidgetOptions>();
        o->data = {{"layout", {{"x", 0}, {"y", 0}, {"width", width}, {"height", height}, {"alignment", "center"}}},
                   {"color", {{"r", 90}, {"g", 90}, {"b", 200}, {"a", 255}}}};
        o->renderer = &pellux::renderer::rectrenderer;
        return o;
    }

    // Sets the touch group and its callback over whatever the caller passed, then hangs the
    // content group into the holder. Without the holder the rows would not lie at the screen
    // heights that the culling test counts on.
    void init(CompListView::Options o = {}) {
        o.touchGrp = touchGrp;
        o.touchGrpCallback = [this](const platform::display::TouchEvent&) {
            ++callbacks;
            return false;
        };
        list->init(o);
        holder->insert(list->getGrp());
    }

    // Adds rows of height 50. They are placed by their centre, or by their top left corner if
    // topLeft is set.
    void fill(int rows, bool topLeft = false) {
        for (int i = 0; i < rows; ++i) {
            const auto row = pellux::widgets::Ui::createContainer(options(280, 50));
            row->x = row->y = 0;  // centred on its element group
            list->addItem(row, {.forceReferencePoint = topLeft});
        }
    }

    // One finger, with the same id and the same x throughout, so a test varies just the height.
    static void touch(TouchPhase phase, double y) { platform::input::Input::getInstance().touch(1, phase, 160, y); }
    static void frames(int n) { Runtime::getInstance().advance(n * frameMs); }

    pellux::widgets::WidgetPtr container;
    std::shared_ptr<CompListView> list;
    platform::display::ObjectPtr touchGrp;
    platform::display::GroupPtr holder;
    int callbacks = 0;
};

TEST_F(ListViewTest, RowsArePlacedByCentreOrTopLeftAndJumpsAreRaisedToTheLowerBound) {
    init();
    fill(6);
    EXPECT_DOUBLE_EQ(list->totalSize(), 300);
    // 200 for the view minus 6 * 50 for the rows.
    EXPECT_DOUBLE_EQ(list->lowerBound(), -100);
    const auto& elems = list->getElems();
    EXPECT_DOUBLE_EQ(elems[0]->group->y, 25);
    EXPECT_DOUBLE_EQ(elems[5]->group->y, 275);
    // Ids start at 1, unlike the index into the elements.
    EXPECT_EQ(elems[5]->id, 6);
    // An item without a widget takes its size from the height option: the total becomes 330 and
    // the bound 200 - 330 = -130.
    const auto placeholder = list->addItem(nullptr, {.forceReferencePoint = true, .height = 30});
    EXPECT_DOUBLE_EQ(placeholder->group->y, 300) << "top-left: the total size so far";
    EXPECT_DOUBLE_EQ(list->lowerBound(), -130);
    // Without an argument the last item goes, here the placeholder.
    list->remove();
    EXPECT_DOUBLE_EQ(list->lowerBound(), -100);

    struct Jump {
        int index;
        double offset;
        double expected;
    };
    // A jump brings the row's reference point to the top, plus the offset. Row 2 has its centre at
    // 75, so offset 100 gives -75 + 100 = 25, with no upper limit. Row 4 would give -175 and is
    // raised to -100. Indices 7 and 0 match no row and leave the position at 25.
    for (const Jump& jump : {Jump{1, 0, -25}, Jump{4, 0, -100}, Jump{2, 100, 25}, Jump{7, 0, 25}, Jump{0, 0, 25},
                             Jump{3, -10, -100}}) {
        list->jumpToElem(jump.index, jump.offset);
        EXPECT_DOUBLE_EQ(list->position(), jump.expected) << jump.index << " " << jump.offset;
    }
    list->moveDown();
    EXPECT_DOUBLE_EQ(list->position(), -100);
    list->moveToElem(2, 0, 200);  // a linear tween to -75
    Runtime::getInstance().advance(100);
    // Halfway in time is halfway from -100 to -75; the tolerance allows for time passing in
    // frames.
    EXPECT_NEAR(list->position(), -87.5, 2);
    Runtime::getInstance().advance(150);
    EXPECT_NEAR(list->position(), -75, 0.5);

    list->init({.stayAtPosition = false});
    holder->insert(list->getGrp());
    fill(2, true);
    EXPECT_DOUBLE_EQ(list->getElems()[1]->group->y, 50);
    // 200 - 2 * 50 would be +100; the bound stops at 0.
    EXPECT_DOUBLE_EQ(list->lowerBound(), 0) << "shorter than the view";
}

// Finger steps and frames → positions.
TEST_F(ListViewTest, PastAnEndTheListFollowsAFifthAndSpringsBackAfterCoasting) {
    init();
    fill(6);
    touch(TouchPhase::began, 300);
    touch(TouchPhase::moved, 300);  // the first move starts the drag
    EXPECT_DOUBLE_EQ(list->position(), 0);
    touch(TouchPhase::moved, 350);
    // Past the top, 50 of finger travel moves the list by a fifth.
    EXPECT_DOUBLE_EQ(list->position(), 10);
    touch(TouchPhase::moved, 300);  // back towards the content: the full way
    // 10 - 50, undamped.
    EXPECT_DOUBLE_EQ(list->position(), -40);
    frames(3);
    EXPECT_DOUBLE_EQ(list->position(), -40) << "no coasting while dragged";
    EXPECT_NEAR(list->velocity(), -50 * 0.9 * 0.9 * 0.9, 1e-9) << "the velocity decays also while dragged";
    touch(TouchPhase::ended, 300);
    frames(1);
    // The velocity left after three frames, 50 * 0.729 = 36.45, is applied in full in the first
    // free frame.
    EXPECT_NEAR(list->position(), -40 - 36.45, 1e-9);
    frames(600);
    // The remaining speed would carry the list far past -100, so resting there shows that the
    // spring brought it back.
    EXPECT_NEAR(list->position(), -100, 0.01);
    EXPECT_EQ(callbacks, 5) << "every touch reaches the touch group's callback";
}

TEST_F(ListViewTest, AShortListSpringsBackToZeroFromEitherSideAndMoveToHasNoUpperLimit) {
    init({.speedFactor = 1});
    fill(2);
    EXPECT_DOUBLE_EQ(list->lowerBound(), 0);
    touch(TouchPhase::began, 300);
    touch(TouchPhase::moved, 300);
    touch(TouchPhase::moved, 250);
    // Both ends of a short list are at 0, so a pull upwards is damped as well: -50 / 5.
    EXPECT_DOUBLE_EQ(list->position(), -10);
    touch(TouchPhase::ended, 250);
    frames(600);
    EXPECT_NEAR(list->position(), 0, 0.01);

    list->moveTo(40);
    EXPECT_DOUBLE_EQ(list->position(), 40);
    frames(1);
    // moveTo leaves no velocity behind, so the frame's change is the spring alone: 40 / 5 = 8.
    EXPECT_NEAR(list->position(), 40 + 0 - 8, 1e-6);  // a fifth of the excess per frame
}

TEST_F(ListViewTest, ALockedListIgnoresTouchesAndStandsStillButDecaysAndCulls) {
    init();
    fill(12);
    touch(TouchPhase::began, 300);
    touch(TouchPhase::moved, 300);
    touch(TouchPhase::moved, 280);
    list->lock();
    const double at = list->position();
    touch(TouchPhase::moved, 200);
    touch(TouchPhase::ended, 200);
    // The last two touches came after the lock: the list ignores them, but the callback still
    // hears them.
    EXPECT_EQ(callbacks, 5);
    frames(2);
    EXPECT_DOUBLE_EQ(list->position(), at);
    EXPECT_NEAR(list->velocity(), -20 * 0.81, 1e-9);
    // Culling: rows lie at 140 + position + 25 + 50 k; the band reaches from 120 to 360.
    std::vector<bool> shown;
    for (const auto& element : list->getElems()) shown.push_back(element->group->isVisible);
    // At -20: row 5 (k 4) centres at 345 and reaches to 370; row 6 at 395 starts at 370.
    std::vector<bool> expected(12, false);
    std::fill_n(expected.begin(), 5, true);
    EXPECT_EQ(shown, expected);
    // The lock stops touches and coasting, not moveTo. Row 6 now starts at 385 - 25 = 360, exactly
    // the band's end, which still counts as outside; one unit further up it shows.
    list->moveTo(-30);  // row 6 centres at 385: it only touches the band
    frames(1);
    EXPECT_FALSE(list->getElems()[5]->group->isVisible);
    list->moveTo(-31);
    frames(1);
    EXPECT_TRUE(list->getElems()[5]->group->isVisible);
}

TEST_F(ListViewTest, InitAgainRemovesTheRowsAndMayKeepThePosition) {
    init();
    fill(6);
    // Holding the widget keeps it alive, so its removal can be checked after the list has dropped
    // it.
    const auto first = list->getElems()[0]->widget;
    list->moveTo(-60);
    list->init({.stayAtPosition = true});
    EXPECT_DOUBLE_EQ(list->position(), -60);
    EXPECT_TRUE(list->getElems().empty());
    EXPECT_TRUE(first->_quorvel_object_removed());
    list->init({});
    EXPECT_DOUBLE_EQ(list->position(), 0);
}

TEST_F(ListViewTest, TheScrollbarShowsWhileTheListMovesAndFadesOutIn500MsAtRest) {
    auto bar = platform::display::newRect(nullptr, 0, 0, 6, 40);
    init({.scrollbar = {{"xOffset", 150}, {"minY", 0}, {"maxY", 200}}, .scrollbarObject = bar});
    fill(6);
    EXPECT_DOUBLE_EQ(bar->alpha, 0);
    touch(TouchPhase::began, 300);
    touch(TouchPhase::moved, 300);
    touch(TouchPhase::moved, 250);  // -50: the bar runs 160 over 100
    frames(1);
    EXPECT_DOUBLE_EQ(bar->alpha, 1);
    // The bar is 40 high on a track of 200, which leaves 160 to travel. At -50 of -100 it stands
    // halfway, at 80.
    EXPECT_DOUBLE_EQ(bar->y, 80);
    touch(TouchPhase::ended, 250);
    frames(50);  // the velocity fell below 0.5 after 44 frames: the fade began
    EXPECT_GT(bar->alpha, 0);
    Runtime::getInstance().advance(500);
    EXPECT_DOUBLE_EQ(bar->alpha, 0);
}

TEST_F(ListViewTest, ARemovedContentGroupStopsTheListAndItsTouches) {
    init();
    fill(6);
    list->moveTo(-20);
    // Takes the content group off the display along with its holder, without telling the list.
    holder->removeSelf();
    touch(TouchPhase::began, 300);
    touch(TouchPhase::moved, 300);
    touch(TouchPhase::moved, 200);
    frames(5);
    EXPECT_DOUBLE_EQ(list->position(), -20);
    // The touch group itself is still on the stage, so a count of 0 shows that the list has let go
    // of it.
    EXPECT_EQ(callbacks, 0);
    list->exit();  // a second tear-down does nothing
}

TEST_F(ListViewTest, TheListBoxRefillsItsFrameAndEndsWithIt) {
    const auto box = CompList::create({.layout = {{"x", 0}, {"y", 0}, {"width", 300}, {"height", 200},
                                                  {"alignment", "center"}},
                                       .slicedLayout = {{"x", 0}, {"y", 0}, {"width", 300}, {"height", 200},
                                                        {"alignment", "center"}}});
    ASSERT_TRUE(box);
    // Makes a new row on each call, because filling the box again removes the old rows.
    const auto row = [] { return pellux::widgets::Ui::createContainer(options(280, 50)); };
    box->initList({row(), row()});
    const auto old = box->entries[0];
    box->initList({row(), row(), row()});
    EXPECT_TRUE(old->_quorvel_object_removed());
    EXPECT_EQ(box->entries.size(), 3u);
    EXPECT_EQ(box->getList()->parent(), box->getViewObject().get());
    box->setAlpha(0.5);
    EXPECT_DOUBLE_EQ(box->getList()->alpha, 0.5);
    box->getViewObject()->removeSelf();
    // Removing the box's view is enough to end the inner list; no separate exit is called.
    EXPECT_FALSE(box->list);
}

}  // namespace
}  // namespace ui::components
