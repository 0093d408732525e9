/*
 * Checks a horizontally paged view: which page a release settles on, how the borders damp the
 * finger, and who receives the touches. Page ids count from 1, while the wayPoints and elems
 * vectors count from 0, and a page is shown by moving the group to its negative offset. Touches
 * take effect at once, but the slide to the chosen page needs frames, so the tests read the page
 * id directly after a drag and the position only after advancing the runtime. Views listening on
 * the same screen would all hear a drag, so a test exits one before it drags the next.
 */
#include "pellux-ui-lib/widgets/horiview.h"

#include <gtest/gtest.h>

#include "platform/display/shapes.h"
#include "platform/display/stage.h"
#include "platform/input/input.h"
#include "platform/runtime/runtime.h"
#include "support/audio.h"
#include "support/fixture.h"
#include "support/log_recorder.h"

namespace pellux::widgets {
namespace {

using platform::display::Stage;
using platform::display::TouchPhase;
using platform::runtime::Runtime;

// Three pages of the screen's width, page 1 at x 0, each with an element scaled by distance.
class HoriViewTest : public support::GameTest {
protected:
    // Builds the view in the order the tests rely on: init with the touch group, way points at 0,
    // -320 and -640, then the content of 3·320 = 960 px together with the page elements. Passing
    // false leaves the touch group null.
    HoriViewPtr pagedView(bool withTouchGroup = true) {
        auto& root = Stage::getInstance().root();
        const auto touchGrp = withTouchGroup ? platform::display::newRect(&root, 0, 0, 320, 480) : nullptr;
        auto view = CreateHoriView();
        view->init({.swipeSound = "swipe"}, touchGrp);
        root.insert(view->getGrp());
        auto content = platform::display::Group::create();
        std::vector<platform::display::ObjectPtr> pageElems;
        for (int page = 0; page < 3; ++page) {
            // An inset of 60 centres the 200 px element in its 320 px page: 60 + 200 + 60.
            pageElems.push_back(platform::display::newRect(content.get(), page * 320.0 + 60, 140, 200, 200));
            view->addWayPoint(-320.0 * page);
        }
        view->addGrp(content, 960, 0, 0, pageElems);
        view->addDragCallback([this] { ++drags; });
        view->addDragEndedCallback([this] { ++dragEnds; });
        return view;
    }
    static void frames(int count) { Runtime::getInstance().advance(count * Runtime::frameMs); }
    // A finger at the screen's centre moved by each step; `hold` frames pass before it lifts.
    static void drag(const std::vector<double>& steps, int hold = 0) {
        auto& input = platform::input::Input::getInstance();
        double x = 160;
        input.touch(1, TouchPhase::began, x, 240);
        // A move without distance comes before the steps. A touch without any move is not counted
        // as a drag, as a later test shows.
        input.touch(1, TouchPhase::moved, x, 240);
        for (const double step : steps) input.touch(1, TouchPhase::moved, x += step, 240);
        // Time passing here while the finger rests makes the last step too old to count as a
        // flick, so the nearest page decides.
        frames(hold);
        input.touch(1, TouchPhase::ended, x, 240);
    }
    int drags = 0;
    int dragEnds = 0;
};

TEST_F(HoriViewTest, AReleasePicksTheNearestPageOrAfterAFlickTheNeighbour) {
    struct Case {
        const char* what;
        int startPage;
        std::vector<double> steps;
        int hold;
        int page;
        bool sound;
    };
    // Resting pages lie 320 px apart, so the middle is at 160: a held drag of 200 px changes the
    // page and one of 100 px does not. A flick turns one page however short it is, but a last step
    // of 0.5 px is too slow for one. The sound follows every flick, even at the first or last page
    // where the page stays the same.
    const std::vector<Case> cases = {
        {"a short flick to the left", 1, {-20, -10}, 0, 2, true},
        {"a drag past the middle, held still", 1, {-100, -100}, 30, 2, true},
        {"a short drag, held still", 1, {-50, -50}, 30, 1, false},
        {"a slow last movement", 2, {40, 0.5}, 0, 2, false},
        {"a flick to the right", 2, {10, 10}, 0, 1, true},
        {"a flick before the first page", 1, {10, 10}, 0, 1, true},
        {"a flick past the last page", 3, {-10, -10}, 0, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The effects played are compared as a whole list, so each case starts the engine again
        // and must not see the swipe of the case before.
        support::startAudioEngine({{"swipe", {{"type", "normal"}, {"file", "swipe.mp3"}}}});
        const auto view = pagedView();
        view->goToWayPoint(c.startPage);
        drag(c.steps, c.hold);
        EXPECT_EQ(view->getActualWayPointId(), c.page);
        EXPECT_EQ(support::playedEffects(), c.sound ? std::vector<std::string>{"swipe"} : std::vector<std::string>{});
        // One drag callback is expected for the whole drag, not one for each step.
        EXPECT_EQ(drags, 1);
        EXPECT_EQ(dragEnds, 1);
        // Lets the slide finish; until then x lies between two pages and the element scales are
        // those of the way there.
        frames(90);
        EXPECT_NEAR(view->getGrp()->x, view->wayPoints[c.page - 1], 1e-3);
        // The current page's element stands at full size, the others shrink with distance.
        EXPECT_NEAR(view->elems[c.page - 1]->xScale, 1, 1e-3);
        for (int other = 1; other <= 3; ++other) {
            if (other == c.page) continue;
            EXPECT_LE(view->elems[other - 1]->yScale, 0.01 + 1e-9);
        }
        // Ends this view's listening before the next pass creates another view on the same screen.
        view->exit();
        drags = dragEnds = 0;
    }
}

TEST_F(HoriViewTest, BeyondItsBordersTheContentFollowsTheFingerDamped) {
    const auto view = pagedView();
    // The border is the screen width minus the content width, 320 − 960 = -640, which is also the
    // last page's way point.
    EXPECT_DOUBLE_EQ(view->rightBorder, -640);
    auto& input = platform::input::Input::getInstance();
    input.touch(1, TouchPhase::began, 160, 240);
    input.touch(1, TouchPhase::moved, 160, 240);
    input.touch(1, TouchPhase::moved, 201, 240);
    // Page 1 rests at the left border 0, so the whole 41 px lies beyond it. Of these 41 / 1.025 =
    // 40 px are taken back and the content moves by 1 px.
    EXPECT_NEAR(view->getGrp()->x, 41 - 41 / 1.025, 1e-9);
    input.touch(1, TouchPhase::moved, 200.5, 240);
    // The step back of 0.5 px is damped in the same way, by 0.5 / 1.025 ≈ 0.488, so x goes from 1
    // to about 0.988.
    EXPECT_NEAR(view->getGrp()->x, 1 - 0.5 + 0.5 / 1.025, 1e-9) << "also on the way back";

    struct Width {
        double width, rightMargin, rightBorder;
    };
    // The expected borders are 320 − width + rightMargin: 5 for width 320 and -320 for width 640.
    // For a width of 200 the formula would give 120, but content narrower than the screen keeps
    // the border at 0.
    for (const Width w : {Width{320, 5, 5}, Width{200, 0, 0}, Width{640, 0, -320}}) {
        auto single = CreateHoriView();
        single->init({.noTouch = true});
        single->addGrp(nullptr, w.width, 10, w.rightMargin);
        EXPECT_DOUBLE_EQ(single->rightBorder, w.rightBorder) << w.width;
        EXPECT_DOUBLE_EQ(single->getGrp()->x, -10);
    }
}

TEST_F(HoriViewTest, ATouchThatNeverMovesEndsWithoutADrag) {
    const auto view = pagedView();
    view->goToWayPoint(2);
    auto& input = platform::input::Input::getInstance();
    input.touch(1, TouchPhase::began, 160, 240);
    input.touch(1, TouchPhase::ended, 160, 240);
    EXPECT_EQ(drags, 0);
    // The ended callback comes even when no drag callback came before it, so a listener cannot
    // count on the two being paired.
    EXPECT_EQ(dragEnds, 1);
    EXPECT_EQ(view->getActualWayPointId(), 2);
}

TEST_F(HoriViewTest, PagesThatDoNotExistKeepTheCurrentPage) {
    support::LogRecorder log;
    const auto view = pagedView();
    view->goToWayPoint(2);
    view->goToWayPoint(4);
    // Both neighbours of the valid range 1 to 3 are tried. goToWayPoint() ignores them, whereas
    // slideToWaypoint() below moves to the nearest valid page.
    view->goToWayPoint(0);
    EXPECT_EQ(view->getActualWayPointId(), 2);
    EXPECT_DOUBLE_EQ(view->getGrp()->x, -320);
    EXPECT_TRUE(log.has("horiview: there is no page 4 of 3"));
    view->slideToWaypoint(9);
    EXPECT_EQ(view->getActualWayPointId(), 3) << "a slide is limited to the last page";
    frames(90);
    EXPECT_NEAR(view->getGrp()->x, -640, 1e-3);

    // Without this the first view would hear the following drag as well.
    view->exit();
    const auto empty = CreateHoriView();
    empty->init();
    drag({-40, -40});
    EXPECT_EQ(empty->getActualWayPointId(), 1);
    EXPECT_TRUE(log.has("horiview: no pages to settle on; the view stays on page 1"));
}

TEST_F(HoriViewTest, WithoutATouchGroupTheViewHearsTheWholeScreen) {
    const auto view = pagedView(false);
    drag({-20, -10});
    EXPECT_EQ(view->getActualWayPointId(), 2);
    // Lets the slide to page 2 come to rest before the view is locked.
    frames(60);
    view->lock();
    drag({-20, -10});
    EXPECT_EQ(view->getActualWayPointId(), 2);
    view->unlock();
    bool enabled = false;
    // The checker is asked again when touches arrive: changing the captured variable later is
    // enough to turn the view on, with no second call of the setter.
    view->setEnabledChecker([&] { return enabled; });
    drag({-20, -10});
    EXPECT_EQ(view->getActualWayPointId(), 2);
    frames(60);
    enabled = true;
    drag({-20, -10});
    EXPECT_EQ(view->getActualWayPointId(), 3);
    view->exit();
    drag({20, 10});
    EXPECT_EQ(view->getActualWayPointId(), 3) << "an exited view hears nothing";
}

}  // namespace
}  // namespace pellux::widgets
