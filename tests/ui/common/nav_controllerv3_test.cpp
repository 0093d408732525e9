/*
 * Drives the navigation controller and the screen board through pushes, pops, resets and overlay
 * queueing, then compares the history, the live screens, the queue and the fade state. Controller
 * and board are shared instances, so the table tests reset the process state before a case and
 * register the recording screens again. Most checks wait in settle() until a transition is over;
 * those about the fade step the clock themselves. The screens' common journal shows the order in
 * which the board creates, enters, exits and refreshes them.
 */
#include "ui/common/nav_controllerv3.h"

#include <gtest/gtest.h>

#include <functional>

#include "game/hudmanager.h"
#include "game/lifecyclemanager.h"
#include "game/tutorial/tutorialmanagerv3.h"
#include "navtest_screens.h"
#include "platform/display/shapes.h"
#include "platform/display/stage.h"
#include "platform/input/input.h"
#include "platform/runtime/runtime.h"
#include "support/fixture.h"
#include "ui/common/overlayhelper.h"

namespace {

using platform::runtime::Runtime;
using ui::common::NavControllerV3;
using ui::common::ScreenBoard;

class NavControllerTest : public support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        navtest::registerTestScreens();
        // Called so that the instance exists before a test pushes a screen; the result is not
        // needed.
        game::HudManager::getInstance();
    }
    NavControllerV3& nav() { return NavControllerV3::getInstance(); }
    // A screen change fades to black and back, one fadeMs each way. The extra 20 ms leaves room
    // for tweens, which end on a frame and not exactly on their time.
    static void settle() { Runtime::getInstance().advance(2 * ScreenBoard::fadeMs + 20); }
    // Oldest entry first: pushing A and then B gives {"A", "B"}.
    std::vector<std::string> historyNames() {
        std::vector<std::string> names;
        for (const auto& entry : nav().history()) names.push_back(entry.name);
        return names;
    }
    // The base screen comes first, then the overlays in the board's order. A base screen must be
    // up, because its name is read as a string.
    std::vector<std::string> liveNames() {
        const Value names = ScreenBoard::getInstance().getCurrentScreenNames();
        std::vector<std::string> live{names["base"].get<std::string>()};
        for (const auto& overlay : names["overlays"]) live.push_back(overlay.get<std::string>());
        return live;
    }
};

// One row: the pushes run first, with a full transition after each, then the operation. The
// history and the shown screen are separate expectations because they can differ: popping C over a
// lone not stackable B leaves {"B"} in the history while C stays on show.
struct HistoryCase {
    const char* what;
    std::vector<std::pair<std::string, Value>> pushes;
    std::function<void(NavControllerV3&)> operation;
    std::vector<std::string> history;
    std::string shown;
    Value shownParams;
};

TEST_F(NavControllerTest, HistoryOperations) {
    // The recording screen looks only for the presence of this key. When the screen is shown again
    // by a pop, it then gets {"restored", name} as its params.
    const Value restore = {{"restore", true}};
    const Value notStackable = {{"notStackableScreen", true}};
    // The params tell how a screen came up. One pushed without params shows an empty object, while
    // one reached by going back without restore params shows null, hence Value::object() against
    // Value(). Pushing the top again drops the new params, so {"other", 1} must not appear.
    // Pushing a lower screen moves its entry up instead of doubling it: A, B, C becomes B, C, A.
    const HistoryCase cases[] = {
        {"push the top again", {{"A", {}}, {"B", {}}}, [](auto& n) { n.pushScreen("B", {{"other", 1}}); },
         {"A", "B"}, "B", Value::object()},
        {"push a lower screen", {{"A", {}}, {"B", {}}, {"C", restore}}, [](auto& n) { n.pushScreen("A"); },
         {"B", "C", "A"}, "A", Value::object()},
        {"pop comes back with restore params", {{"A", {}}, {"B", restore}, {"C", {}}},
         [](auto& n) { n.popScreen(); n.popScreen(); }, {"A"}, "A", Value()},
        {"pop shows the restore params", {{"A", restore}, {"B", {}}}, [](auto& n) { n.popScreen(); },
         {"A"}, "A", {{"restored", "A"}}},
        {"pop skips the not stackable", {{"A", {}}, {"B", notStackable}, {"C", {}}}, [](auto& n) { n.popScreen(); },
         {"A"}, "A", Value()},
        {"pop over only not stackable asks to leave", {{"B", notStackable}, {"C", {}}},
         [](auto& n) { n.popScreen(); }, {"B"}, "C", Value::object()},
        {"pop on the last entry asks to leave", {{"A", {}}}, [](auto& n) { n.popScreen(); }, {"A"}, "A",
         Value::object()},
        {"popToScreen the top", {{"A", {}}, {"B", {}}}, [](auto& n) { n.popToScreen("B"); }, {"A", "B"}, "B",
         Value::object()},
        {"popToScreen down over a not stackable", {{"A", {}}, {"B", notStackable}, {"C", {}}},
         [](auto& n) { n.popToScreen("B"); }, {"A", "B"}, "B", Value()},
        {"popToScreen unknown asks to leave", {{"A", {}}, {"B", {}}}, [](auto& n) { n.popToScreen("D"); },
         {"A", "B"}, "B", Value::object()},
        {"unknown module changes nothing", {{"A", {}}}, [](auto& n) { n.pushScreen("ui.screens.none"); }, {"A"},
         "A", Value::object()},
        {"resetWithoutActiveScreen re-creates the top", {{"A", {}}, {"B", {{"x", 1}}}},
         [](auto& n) { n.resetWithoutActiveScreen(); }, {"B"}, "B", {{"x", 1}}},
    };
    for (const HistoryCase& c : cases) {
        // Without the reset a row would start with the history of the row before. Registering
        // afterwards also empties the journal.
        support::resetProcessState();
        navtest::registerTestScreens();
        for (const auto& [name, params] : c.pushes) {
            nav().pushScreen(name, params);
            // Lets the transition finish, so that the next push does not land in the middle of a
            // fade.
            settle();
        }
        c.operation(nav());
        settle();
        EXPECT_EQ(historyNames(), c.history) << c.what;
        EXPECT_EQ(nav().getCurrentScreenName(), c.shown) << c.what;
        EXPECT_EQ(ScreenBoard::getInstance().getTopScreenParams(), c.shownParams) << c.what;
    }
}

// Back needs a stackable entry somewhere below the top, or an overlay. With A, B, C the not
// stackable B is passed over and A counts; with B, C nothing is left to return to. An overlay on
// that same history makes back possible again, at once and without a settle().
TEST_F(NavControllerTest, BackIsPossibleOverStackableEntriesOrAnOverlay) {
    nav().pushScreen("A");
    nav().pushScreen("B", {{"notStackableScreen", true}});
    nav().pushScreen("C");
    settle();
    EXPECT_TRUE(nav().isBackPossible());
    support::resetProcessState();
    navtest::registerTestScreens();
    nav().pushScreen("B", {{"notStackableScreen", true}});
    nav().pushScreen("C");
    settle();
    EXPECT_FALSE(nav().isBackPossible());
    nav().pushOverlay("O");
    EXPECT_TRUE(nav().isBackPossible());
}

// The live list starts with the base screen, and the queued list holds names only, in waiting
// order. An overlay that is on show is no longer in the queue.
struct QueueCase {
    const char* what;
    std::function<void(NavControllerV3&)> steps;
    std::vector<std::string> live;
    std::vector<std::string> queued;
};

TEST_F(NavControllerTest, OverlayQueue) {
    const Value replaceable = {{"replaceable", true}};
    const QueueCase cases[] = {
        {"blocked: queue only stores", [&](auto& n) { n.blockOverlays(); n.queueOverlay("O"); n.queueOverlay("P"); },
         {"A"}, {"O", "P"}},
        {"blocked: push shows at once", [&](auto& n) { n.blockOverlays(); n.pushOverlay("O"); }, {"A", "O"}, {}},
        {"a run of replaceables collapses to the newest",
         [&](auto& n) {
             // Blocking first makes all three wait, so the two O entries meet in the queue and
             // become one. Once allowed, O goes up and P waits behind it. The names cannot tell
             // which O was kept; the block after the loop checks that by its n.
             n.blockOverlays();
             n.queueOverlay("O", {{"replaceable", true}, {"n", 1}});
             n.queueOverlay("O", {{"replaceable", true}, {"n", 2}});
             n.queueOverlay("P");
             n.allowOverlays();
             Runtime::getInstance().advance(1);
         },
         {"A", "O"}, {"P"}},
        {"the next shows when the live one is popped",
         [&](auto& n) {
             // With nothing on show O goes up directly and P waits, so the pop must bring P up
             // without another call.
             n.queueOverlay("O");
             n.queueOverlay("P");
             n.popOverlay();
         },
         {"A", "P"}, {}},
        {"a replaceable live overlay is replaced at once",
         [&](auto& n) {
             // The second O takes the place of the first, so one O is live and not two. P does not
             // push it aside and has to wait.
             n.queueOverlay("O", replaceable);
             n.queueOverlay("O", replaceable);
             n.queueOverlay("P");
         },
         {"A", "O"}, {"P"}},
        {"reset keeps the queue",
         [&](auto& n) {
             // The reset clears the screens but not what is waiting: O must still be queued after
             // B is up, and must not be on the board.
             n.blockOverlays();
             n.queueOverlay("O");
             n.reset();
             n.pushScreen("B");
         },
         {"B"}, {"O"}},
        {"unknown overlays are not queued", [&](auto& n) { n.queueOverlay("ui.screens.none"); }, {"A"}, {}},
        {"an overlay that outlives a screen change shows again before the queued ones",
         [&](auto& n) {
             // O is live over A when B is pushed. Because it outlives the change it comes back
             // over B, ahead of P, although P was already waiting.
             n.queueOverlay("O", {{"outlives", true}});
             n.queueOverlay("P");
             n.pushScreen("B");
             settle();
             n.allowOverlays();  // as a base screen does when it enters
             Runtime::getInstance().advance(1);
         },
         {"B", "O"}, {"P"}},
        {"other overlays end with the screen they stood over",
         [&](auto& n) {
             // The same steps without the outlives flag: O goes away with A, and P gets the free
             // place over B.
             n.queueOverlay("O");
             n.queueOverlay("P");
             n.pushScreen("B");
             settle();
             n.allowOverlays();
             Runtime::getInstance().advance(1);
         },
         {"B", "P"}, {}},
        {"going back keeps it too",
         [&](auto& n) {
             // B has to be fully up before O is queued, so that O stands over B and popScreen() is
             // the change it must survive.
             n.pushScreen("B");
             settle();
             n.queueOverlay("O", {{"outlives", true}});
             n.popScreen();
             settle();
             n.allowOverlays();
             Runtime::getInstance().advance(1);
         },
         {"A", "O"}, {}},
    };
    for (const QueueCase& c : cases) {
        support::resetProcessState();
        navtest::registerTestScreens();
        // The rows count on A as the base screen, so their live lists begin with it unless the
        // steps change screens.
        nav().pushScreen("A");
        settle();
        c.steps(nav());
        settle();
        EXPECT_EQ(liveNames(), c.live) << c.what;
        std::vector<std::string> queued;
        for (const auto& [name, params] : nav().queuedOverlays()) queued.push_back(name);
        EXPECT_EQ(queued, c.queued) << c.what;
    }
    // The collapse kept the newest of the run.
    support::resetProcessState();
    navtest::registerTestScreens();
    // No base screen is pushed here, so the result is read from the top params; liveNames() would
    // find no base name.
    nav().blockOverlays();
    nav().queueOverlay("O", {{"replaceable", true}, {"n", 1}});
    nav().queueOverlay("O", {{"replaceable", true}, {"n", 2}});
    nav().allowOverlays();
    // One millisecond is enough for the released overlay to be on the board; no fade has to pass
    // first.
    Runtime::getInstance().advance(1);
    EXPECT_EQ(ScreenBoard::getInstance().getTopScreenParams()["n"], 2);
}

TEST_F(NavControllerTest, PoppingAnOverlayRefreshesTheScreenBelow) {
    nav().pushScreen("A");
    nav().pushOverlay("O");
    // Cleared after the setup, so the journal holds just the calls made by the pop. The exact
    // match also rules out a second enter on A, which was never exited.
    navtest::journal().clear();
    nav().popOverlay();
    EXPECT_EQ(navtest::journal(), (std::vector<std::string>{"O.exit", "A.refresh"}));
}

TEST_F(NavControllerTest, FadeThroughBlackSwallowsTouchesAndTheTutorialRunsAtEachChange) {
    int processed = 0;
    // Serves as a counter: the function adds one per evaluation and returns false, so processed
    // tells how often the tutorial's triggers were gone through.
    game::tutorial::TutorialManagerV3::getInstance().addTrigger(
        {"count", [&] { ++processed; return false; }, nullptr});
    auto& board = ScreenBoard::getInstance();
    nav().pushScreen("A");  // an empty board: at once, out of black
    EXPECT_EQ(nav().getCurrentScreenName(), "A");
    EXPECT_TRUE(board.getFadeRect()->isVisible);
    EXPECT_DOUBLE_EQ(board.getFadeRect()->alpha, 1);
    settle();
    EXPECT_FALSE(board.getFadeRect()->isVisible);
    EXPECT_FALSE(board.getBlockerRect()->isVisible);
    // Drops what pushing A caused, so the counts and the journal below belong to the change from A
    // to B.
    processed = 0;
    navtest::journal().clear();

    int touches = 0;
    // Hears touches that get past the board. While the blocker is up the count must stay at zero.
    platform::input::Input::getInstance().addTouchListener([&](const platform::display::TouchEvent&) {
        ++touches;
        return true;
    });
    nav().pushScreen("B");
    EXPECT_TRUE(board.getBlockerRect()->isVisible);
    // Half of a fade of about 300 ms: 150 / 300 gives the expected 0.5. The tolerance covers an
    // alpha that moves in frame steps. Another fadeMs would need another number here.
    Runtime::getInstance().advance(150);
    EXPECT_NEAR(board.getFadeRect()->alpha, 0.5, 0.06);
    platform::input::Input::getInstance().touch(1, platform::display::TouchPhase::began, 160, 240);
    EXPECT_EQ(touches, 0);
    // A stays the current screen while the picture darkens; the swap waits for full black.
    EXPECT_EQ(nav().getCurrentScreenName(), "A");
    // Tweens step once per frame: the fade ends on the first frame at or after its time.
    Runtime::getInstance().advance(ScreenBoard::fadeMs - 150 + Runtime::frameMs);
    // B is created only after A has exited, and not when pushScreen() is called.
    EXPECT_EQ(navtest::journal(), (std::vector<std::string>{"A.exit", "B.create", "B.enter"}));
    EXPECT_EQ(processed, 2);  // on the empty board and after B entered
    // The blocker covers both halves of the change, so the new screen takes no touches until it is
    // fully visible.
    EXPECT_TRUE(board.getBlockerRect()->isVisible);
    Runtime::getInstance().advance(ScreenBoard::fadeMs);
    EXPECT_FALSE(board.getBlockerRect()->isVisible);
    EXPECT_FALSE(board.getFadeRect()->isVisible);
}

TEST_F(NavControllerTest, AnOverlayTakesNoTouchMeantForTheScreenBelow) {
    using platform::display::TouchPhase;
    nav().pushScreen("A");
    settle();
    std::vector<std::string> heard;
    // Lays a listening rectangle over the whole 320 x 480 area of a screen and returns it, so the
    // caller can give it the focus.
    const auto recordOn = [&heard](const platform::display::GroupPtr& screen, const std::string& name) {
        auto area = platform::display::newRect(screen.get(), 0, 0, 320, 480);
        // The name is captured by copy because the listener runs after recordOn has returned, when
        // the argument string is gone.
        area->addTouchListener([&heard, name](const platform::display::TouchEvent& e) {
            heard.push_back(name + ":" + platform::display::touchPhaseName(e.phase));
            return true;
        });
        return area;
    };
    const auto below = recordOn(nav().getCurrentBaseScreenInstance(), "A");
    auto& input = platform::input::Input::getInstance();
    input.touch(1, TouchPhase::began, 160, 240);
    // The focus ties touch 1 to A's area. Bringing up O must break that tie, which A hears as
    // cancelled.
    platform::display::Stage::getInstance().setFocus(below, 1);  // as a pressed button holds it
    nav().pushOverlay("O");  // a quick second tap on A brings it up
    const auto over = recordOn(nav().getCurrentScreen()->instance, "O");
    // The finger that went down on A lifts after O is up. Neither screen may hear this end: A has
    // lost the touch and O never saw it begin.
    input.touch(1, TouchPhase::ended, 160, 240);
    Runtime::getInstance().advance(200);
    // This tap comes 200 ms after the overlay and is still swallowed; the one at 400 ms gets
    // through. That is why O's began and ended stand only once in the expected list.
    input.touch(1, TouchPhase::began, 160, 240);
    input.touch(1, TouchPhase::ended, 160, 240);
    Runtime::getInstance().advance(200);
    input.touch(1, TouchPhase::began, 160, 240);
    input.touch(1, TouchPhase::ended, 160, 240);
    EXPECT_EQ(heard, (std::vector<std::string>{"A:began", "A:cancelled", "O:began", "O:ended"}));
}

TEST_F(NavControllerTest, StageLayersStandInTheirOrder) {
    auto& hud = game::HudManager::getInstance();
    hud.resetHud();
    const auto& root = platform::display::Stage::getInstance().root().children();
    // Children run from back to front. The assert stops the test on another size, because the
    // indexes below would reach past the end.
    ASSERT_EQ(root.size(), 5u);
    EXPECT_EQ(root[0], ScreenBoard::getInstance().getBlockerRect());
    EXPECT_EQ(root[1], ScreenBoard::getInstance().getStage());
    EXPECT_EQ(root[2], hud.getTutorialGroup());
    EXPECT_EQ(root[3], hud.getFXGroup());
    EXPECT_EQ(root[4], hud.getTopGroup());
    // The bars stay above an overlay's blocker after the next fade.
    nav().pushScreen("A");
    nav().pushOverlay("O");
    // Pushed without settling, so the change starts with O still up. O does not outlive it and
    // must be missing from the four children.
    nav().pushScreen("B");
    settle();
    const auto& stage = ScreenBoard::getInstance().getStage()->children();
    ASSERT_EQ(stage.size(), 4u);  // fade rectangle at the back, the screen, then the two bars
    EXPECT_EQ(stage[0], ScreenBoard::getInstance().getFadeRect());
    EXPECT_EQ(stage[1], nav().getCurrentBaseScreenInstance());
    // The bars are recognised only by not being screens, so a leftover overlay in their place
    // would fail here.
    for (std::size_t i : {2u, 3u}) EXPECT_EQ(dynamic_cast<ui::common::screenhelper::Screen*>(stage[i].get()), nullptr);
}

TEST_F(NavControllerTest, OverlayHelperQueuesTheManagersOverlays) {
    // Recording screens take the two overlay paths, so the test needs neither the real overlays
    // nor their layouts.
    for (const char* path : {"ui.screens.overlays.levelup", "ui.screens.overlays.piecestolen"})
        ui::common::ScreenRegistry::getInstance().add(path, [](const Value& params, const ui::common::ScreenCallbacks&) {
            return std::make_shared<navtest::RecordingScreen>("overlay", params);
        });
    nav().pushScreen("A");
    // Blocked, so both overlays stay in the queue, where their params can be read.
    nav().blockOverlays();
    ui::common::overlayhelper::pushLevelupOverlay();
    ui::common::overlayhelper::pushPieceStolenOverlay("stolen", 7);
    ASSERT_EQ(nav().queuedOverlays().size(), 2u);
    // Being replaceable, several level-ups waiting in a row collapse to the newest. The stolen
    // piece overlay carries no such flag, so one message does not swallow another.
    EXPECT_EQ(nav().queuedOverlays()[0].second, Value({{"replaceable", true}}));
    EXPECT_EQ(nav().queuedOverlays()[1].second,
              Value({{"txt", "stolen"}, {"layout", "default.center"}, {"card_template_id", 7}}));
}

}  // namespace
