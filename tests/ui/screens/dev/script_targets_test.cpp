#include "ui/screens/dev/script_targets.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/hudmanager.h"
#include "platform/display/shapes.h"
#include "platform/display/stage.h"
#include "platform/input/input.h"
#include "platform/input/script.h"
#include "platform/log.h"
#include "platform/runtime/runtime.h"
#include "support/fixture.h"
#include "support/log_recorder.h"
#include "ui/common/nav_controllerv3.h"
#include "ui/common/screenboard.h"
#include "ui/common/screenregistry.h"
#include "ui/layouts/layouts.h"
#include "ui/screens/dev/tap_screen.h"

namespace ui::screens::dev {
namespace {

using platform::display::TouchPhase;
using platform::input::InputScript;
using platform::runtime::Runtime;

constexpr double frameMs = Runtime::frameMs;

struct Touch {
    TouchPhase phase;
    double x;
    double y;
    double atMs;
};

// The tap screen shown through the board, the targets installed as start-up installs them, and
// every touch the input layer sees recorded with the script time it came at.
class ScriptTargetsTest : public support::GameTest {
protected:
    void SetUp() override {
        support::GameTest::SetUp();
        touches.clear();
        log.emplace();  // the reset took the log sink away
        platform::display::Stage::resetForTests();
        ui::layouts::loadLayouts();
        game::HudManager::getInstance();  // puts the board's layer on the stage
        common::ScreenRegistry::getInstance().add(TapScreen::path, [](const Value&, const common::ScreenCallbacks&) {
            return TapScreen::create();
        });
        installScriptTargets();
        common::NavControllerV3::getInstance().pushScreen(TapScreen::path);
        Runtime::getInstance().advance(2 * common::ScreenBoard::fadeMs + 20);
        screen = std::dynamic_pointer_cast<TapScreen>(common::NavControllerV3::getInstance().getCurrentBaseScreenInstance());
        ASSERT_TRUE(screen);
        platform::input::Input::getInstance().addTouchObserver([this](const platform::display::TouchEvent& event) {
            touches.push_back({event.phase, event.x, event.y, clockMs});
        });
    }

    // Plays the script frame by frame from 0 to `untilMs`; `during` runs before each frame.
    InputScript play(const std::string& text, double untilMs, const std::function<void(double)>& during = {},
                     double frameLengthMs = frameMs) {
        InputScript script = InputScript::parse(text, "steps.jsonl");
        for (clockMs = 0; clockMs <= untilMs; clockMs += frameLengthMs) {
            if (during) during(clockMs);
            script.feedDue(clockMs);
            Runtime::getInstance().advance(frameLengthMs);
        }
        return script;
    }

    // The centre of the object's content box.
    static platform::display::Point centreOf(const platform::display::DisplayObject& object) {
        const auto box = object.contentBounds();
        return {(box.xMin + box.xMax) / 2, (box.yMin + box.yMax) / 2};
    }

    std::shared_ptr<TapScreen> screen;
    std::vector<Touch> touches;
    double clockMs = 0;
    std::optional<support::LogRecorder> log;
};

// Taps and drags by widget id: found, missing and hidden widgets. A step whose widget is not
// there logs its line and stops the script, so the coordinate tap after it never comes.
TEST_F(ScriptTargetsTest, WidgetStepsTouchTheCentresOfVisibleWidgetsAndStopTheScriptOtherwise) {
    using Change = std::function<void(TapScreen&)>;
    const Change asBuilt = [](TapScreen&) {};
    const Change hidden = [](TapScreen& tap) { tap.button()->isVisible = false; };
    const Change transparentView = [](TapScreen& tap) { tap.getView()->alpha = 0; };
    const Change offScreen = [](TapScreen& tap) { tap.button()->x += 400; };
    // A layer over the whole screen above the button, drawn at the given opacity.
    const auto layer = [](float opacity) {
        return [opacity](TapScreen&) {
            const auto rect = platform::display::newRect(platform::display::Stage::getInstance().rootPtr().get(), -200,
                                                         -200, 720, 880);
            rect->setFillColor(0, 0, 0, opacity);
            rect->isHitTestable = true;
        };
    };
    struct Case {
        const char* name;
        std::string line;
        Change change;
        int taps;
        std::optional<std::string> error;  // none: the script runs to its end
    };
    const std::string tapButton = R"({"t": 20, "kind": "tap", "widget": "tap_button"})";
    const std::string missing = R"(no widget "tap_button" is visible)";
    const std::vector<Case> cases = {
        {"a tap on the button", tapButton, asBuilt, 2, std::nullopt},
        {"a tap on a missing widget", R"({"t": 20, "kind": "tap", "widget": "no_such_widget"})", asBuilt, 0,
         R"(steps.jsonl line 1: tap on "no_such_widget": no widget "no_such_widget" is visible (on top: )" +
             std::string(TapScreen::path) + "); the script stops"},
        {"a tap on the hidden button", tapButton, hidden, 0, R"(steps.jsonl line 1: tap on "tap_button": )" + missing},
        {"a tap on the button of a transparent screen", tapButton, transparentView, 0, missing},
        {"a tap on the button moved off the screen", tapButton, offScreen, 0, missing},
        {"a tap on the button under a popup's veil", tapButton, layer(0.7f), 0, missing},
        {"a tap on the button under a transparent catcher", tapButton, layer(0), 2, std::nullopt},
        {"a drag onto a missing widget", R"({"t": 20, "kind": "drag", "widget": "tap_button", "to": "gone"})", asBuilt,
         0, R"(steps.jsonl line 1: drag from "tap_button" to "gone": no widget "gone" is visible)"},
        {"a drag from the hidden button", R"({"t": 20, "kind": "drag", "widget": "tap_button", "to": "tap_title"})",
         hidden, 0, R"(drag from "tap_button" to "tap_title": )" + missing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        c.change(*screen);
        const InputScript script = play(c.line + "\n" + R"({"t": 200, "kind": "touch", "x": 160, "y": 240})", 400);
        EXPECT_EQ(screen->taps(), c.taps);
        EXPECT_EQ(script.failed(), c.error.has_value());
        EXPECT_TRUE(script.finished());
        if (c.error) {
            EXPECT_TRUE(log->has(*c.error)) << log->take();
            EXPECT_TRUE(touches.empty());
        }
    }
}

TEST_F(ScriptTargetsTest, AWidgetTapLandsOnTheWidgetsCentre) {
    const auto centre = centreOf(*screen->button());
    play(R"({"t": 20, "kind": "tap", "widget": "tap_button"})", 100);
    ASSERT_EQ(touches.size(), 2u);
    EXPECT_EQ(touches[0].phase, TouchPhase::began);
    EXPECT_EQ(touches[1].phase, TouchPhase::ended);
    EXPECT_DOUBLE_EQ(touches[0].x, centre.x);
    EXPECT_DOUBLE_EQ(touches[0].y, centre.y);
    EXPECT_DOUBLE_EQ(centre.x, 160);
    EXPECT_DOUBLE_EQ(centre.y, 240);
    EXPECT_EQ(screen->taps(), 1);
}

// A drag goes down on the first widget, moves about once a frame for its "ms" and ends on the
// second widget's centre.
TEST_F(ScriptTargetsTest, AWidgetDragMovesInStepsFromOneCentreToTheOther) {
    const auto from = centreOf(*screen->button());
    const auto to = centreOf(*screen->title());
    const InputScript script =
        play(R"({"t": 100, "kind": "drag", "widget": "tap_button", "to": "tap_title", "ms": 400})", 700);
    EXPECT_FALSE(script.failed());
    ASSERT_GE(touches.size(), 3u);
    const Touch& began = touches.front();
    const Touch& ended = touches.back();
    EXPECT_EQ(began.phase, TouchPhase::began);
    EXPECT_DOUBLE_EQ(began.x, from.x);
    EXPECT_DOUBLE_EQ(began.y, from.y);
    EXPECT_EQ(ended.phase, TouchPhase::ended);
    EXPECT_DOUBLE_EQ(ended.x, to.x);
    EXPECT_DOUBLE_EQ(ended.y, to.y);
    EXPECT_NEAR(began.atMs, 100, frameMs);
    // One touch event a frame: the end follows the last move, a frame or two after 500.
    EXPECT_NEAR(ended.atMs, 500, 3 * frameMs);
    const std::size_t moves = touches.size() - 2;
    EXPECT_EQ(moves, static_cast<std::size_t>(std::ceil(400 / frameMs)));
    for (std::size_t i = 1; i + 1 < touches.size(); ++i) {
        EXPECT_EQ(touches[i].phase, TouchPhase::moved);
        EXPECT_LT(touches[i].y, touches[i - 1].y) << i;  // upwards, never back
        EXPECT_GE(touches[i].atMs, touches[i - 1].atMs) << i;
    }
    EXPECT_EQ(screen->taps(), 0);  // a drag is no tap
}

// Waits: one that holds at once, one that holds once the button shows and shifts the steps after
// it, and two that time out (a widget that never shows, a screen that never opens).
TEST_F(ScriptTargetsTest, AWaitHoldsTheScriptUntilItsScreenOrWidgetShowsAndLaterStepsCountFromThen) {
    struct Case {
        const char* name;
        std::string wait;
        std::optional<double> showButtonAtMs;  // the button is hidden until then
        std::optional<double> tapAtMs;         // when the tap 100 ms after the wait comes; none: never
        std::optional<std::string> error;
    };
    const std::string screenPath = TapScreen::path;
    const std::vector<Case> cases = {
        {"the current screen", R"({"kind": "waitFor", "screen": ")" + screenPath + R"("})", 0, 100, std::nullopt},
        {"a widget already shown", R"({"t": 50, "kind": "waitFor", "widget": "tap_button"})", 0, 150, std::nullopt},
        {"a widget shown later", R"({"kind": "waitFor", "widget": "tap_button"})", 600, 700, std::nullopt},
        {"a widget that never shows", R"({"kind": "waitFor", "widget": "tap_button", "timeout": 500})", std::nullopt,
         std::nullopt, R"(steps.jsonl line 2: waitFor widget "tap_button": not visible after 500 ms (on top: )" + screenPath +
             "); the script stops"},
        {"a screen that never opens", R"({"kind": "waitFor", "screen": "ui.screens.dev.toolkit_screen"})", std::nullopt,
         std::nullopt, R"(steps.jsonl line 2: waitFor screen "ui.screens.dev.toolkit_screen": not current after 10000 ms)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        screen->button()->isVisible = false;
        const InputScript script =
            play("# waits, then taps 100 ms after it held\n" + c.wait + "\n" +
                     R"({"t": 100, "kind": "tap", "widget": "tap_button"})",
                 11000, [&](double nowMs) {
                     if (c.showButtonAtMs && nowMs >= *c.showButtonAtMs) screen->button()->isVisible = true;
                 });
        EXPECT_EQ(script.failed(), c.error.has_value());
        if (c.tapAtMs) {
            ASSERT_EQ(touches.size(), 2u);
            EXPECT_NEAR(touches[0].atMs, *c.tapAtMs, frameMs + 0.001);
            EXPECT_GE(touches[0].atMs, *c.tapAtMs);
            EXPECT_EQ(screen->taps(), 1);
        } else {
            EXPECT_TRUE(touches.empty());
        }
        if (c.error) {
            EXPECT_TRUE(log->has(*c.error)) << log->take();
        }
    }
}

// A read logs the texts its widget shows and lets the script go on; a read of a widget that is not
// visible stops the script like a tap would. A quit step asks the runtime to end the run.
TEST_F(ScriptTargetsTest, AReadLogsWhatItsWidgetShowsAndAQuitEndsTheRun) {
    struct Case {
        const char* name;
        std::string line;
        bool hideTitle;
        std::string logged;
        bool failed;
        bool quit;
    };
    const std::vector<Case> cases = {
        {"the title read", R"({"kind": "read", "widget": "tap_title"})", false,
         R"(steps.jsonl line 1: "tap_title" shows "Tap test")", false, false},
        {"the hidden title read", R"({"kind": "read", "widget": "tap_title"})", true,
         R"(steps.jsonl line 1: read of "tap_title": no widget "tap_title" is visible)", true, false},
        {"a read without a widget", R"({"kind": "read"})", false,
         R"(steps.jsonl line 1: a read step's "widget" names a widget id; the line is skipped)", false, false},
        {"a quit", R"({"t": 100, "kind": "quit"})", false, "", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        screen->title()->isVisible = !c.hideTitle;
        const InputScript script = play(c.line + "\n" + R"({"t": 200, "kind": "tap", "widget": "tap_button"})", 400);
        EXPECT_EQ(script.failed(), c.failed);
        EXPECT_EQ(screen->taps(), c.failed ? 0 : 1) << "the steps after it run unless it failed";
        EXPECT_EQ(Runtime::getInstance().quitRequested(), c.quit);
        if (!c.logged.empty()) {
            EXPECT_TRUE(log->has(c.logged)) << log->take();
        }
    }
}

// A wait with "tapping" taps that widget every "every" ms while it waits and the widget is
// visible, and stops tapping once the wait holds.
TEST_F(ScriptTargetsTest, AWaitTapsItsTappingWidgetWhileItWaitsAndItIsVisible) {
    struct Case {
        const char* name;
        bool buttonShown;
        int taps;
    };
    for (const Case& c : {Case{"the button shown", true, 4}, Case{"the button hidden", false, 0}}) {
        SCOPED_TRACE(c.name);
        SetUp();
        screen->title()->isVisible = false;
        screen->button()->isVisible = c.buttonShown;
        const InputScript script =
            play(R"({"kind": "waitFor", "widget": "tap_title", "tapping": "tap_button", "every": 300})", 2000,
                 [&](double nowMs) { screen->title()->isVisible = nowMs >= 1000; });
        EXPECT_FALSE(script.failed());
        EXPECT_TRUE(script.finished());
        EXPECT_EQ(screen->taps(), c.taps);
    }
}

// A wait tapping a list of widgets taps the first one a tap would reach: the button while the
// title is hidden, the title once it shows (the button is tapped no more).
TEST_F(ScriptTargetsTest, AWaitTappingAListTapsTheFirstWidgetATapReaches) {
    screen->title()->isVisible = false;
    const InputScript script =
        play(R"({"kind": "waitFor", "log": "enough", "tapping": ["tap_title", "tap_button"], "every": 300})", 2000,
             [&](double nowMs) {
                 screen->title()->isVisible = nowMs >= 1000;
                 if (nowMs >= 1900) platform::log(platform::LogLevel::info, "enough");
             });
    EXPECT_FALSE(script.failed()) << log->take();
    EXPECT_TRUE(script.finished());
    EXPECT_EQ(screen->taps(), 4);
    for (const char* bad : {R"({"kind": "waitFor", "log": "x", "tapping": []})",
                            R"({"kind": "waitFor", "log": "x", "tapping": ["tap_title", ""]})",
                            R"({"kind": "waitFor", "log": "x", "tapping": 7})"}) {
        play(bad, 0);
        EXPECT_TRUE(log->has("a waitFor's \"tapping\" names a widget id or a list of them")) << bad;
    }
}

// A tapping wait holds once a tap would reach its widget, not while a layer still covers it, so
// the tap after it lands.
TEST_F(ScriptTargetsTest, ATappingWaitHoldsOnceItsWidgetIsNoLongerCovered) {
    auto cover = platform::display::newRect(platform::display::Stage::getInstance().rootPtr().get(), -200, -200, 720, 880);
    cover->setFillColor(0, 0, 0, 0.7f);
    cover->isHitTestable = true;
    const InputScript script =
        play(R"({"kind": "waitFor", "widget": "tap_button", "tapping": "tap_title", "every": 300})"
             "\n"
             R"({"t": 20, "kind": "tap", "widget": "tap_button"})",
             2000, [&](double nowMs) {
                 if (nowMs >= 1000 && cover) {
                     cover->removeSelf();
                     cover.reset();
                 }
             });
    EXPECT_FALSE(script.failed()) << log->take();
    EXPECT_TRUE(script.finished());
    EXPECT_EQ(screen->taps(), 1);
}

// A wait with "swiping" swipes every "every" ms while its widget is not visible: down, five moves,
// a rest, up; the wait is checked again once the finger lifted and holds only once the widget is
// visible and still. A widget seen moving gets no further swipe (it could be carried past). A
// "swiping" that is not four numbers skips its line.
TEST_F(ScriptTargetsTest, AWaitSwipesUntilItsWidgetShowsStillAndABadSwipeSkipsTheLine) {
    struct Case {
        const char* name;
        double movesUntilMs;  // the title shows from 1000 ms and moves every frame until then
        double heldByMs;
    };
    for (const Case& c : {Case{"the widget still once shown", 0, 1150}, Case{"the widget moving until 2000", 2000, 2150}}) {
        SCOPED_TRACE(c.name);
        SetUp();
        screen->title()->isVisible = false;
        const InputScript script = play(R"({"kind": "waitFor", "widget": "tap_title", "swiping": [240, 330, 140, 330]})"
                                        "\n"
                                        R"({"kind": "tap", "widget": "tap_button"})",
                                        4000, [&](double nowMs) {
                                            screen->title()->isVisible = nowMs >= 1000;
                                            if (nowMs < c.movesUntilMs) screen->title()->x += 1;
                                        });
        EXPECT_TRUE(script.finished());
        EXPECT_FALSE(script.failed());
        ASSERT_EQ(touches.size(), 2 * 7 + 2) << "swipes at 0 and 800 ms, then the tap after the wait";
        for (std::size_t first = 0; first < 14; first += 7) {
            EXPECT_EQ(touches[first].phase, TouchPhase::began);
            EXPECT_DOUBLE_EQ(touches[first].x, 240);
            EXPECT_NEAR(touches[first].atMs, 800.0 * (first / 7), 2 * frameMs);
            EXPECT_EQ(touches[first + 6].phase, TouchPhase::ended);
            EXPECT_DOUBLE_EQ(touches[first + 6].x, 140);
            EXPECT_GE(touches[first + 6].atMs - touches[first + 5].atMs, InputScript::swipeRestMs - frameMs);
        }
        EXPECT_GE(touches[14].atMs, c.movesUntilMs);
        EXPECT_LE(touches[14].atMs, c.heldByMs);
        EXPECT_EQ(screen->taps(), 1);
    }

    // On a slow machine (frames of 150 ms) each move comes a frame after the last, and the rest
    // before the finger lifts stays as long as written.
    SetUp();
    screen->title()->isVisible = false;
    play(R"({"kind": "waitFor", "widget": "tap_title", "swiping": [240, 330, 140, 330], "timeout": 1500})", 1200, {}, 150);
    ASSERT_GE(touches.size(), 7u);
    for (std::size_t i = 1; i < 6; ++i) EXPECT_DOUBLE_EQ(touches[i].atMs - touches[i - 1].atMs, 150) << i;
    EXPECT_EQ(touches[6].phase, TouchPhase::ended);
    EXPECT_GE(touches[6].atMs - touches[5].atMs, InputScript::swipeRestMs);

    for (const char* bad : {R"([240, 330, 140])", R"("left")", R"([240, 330, 140, 330], "tapping": "tap_button")"}) {
        SCOPED_TRACE(bad);
        SetUp();
        const InputScript skipped =
            InputScript::parse(std::string(R"({"kind": "waitFor", "widget": "tap_title", "swiping": )") + bad + "}", "steps.jsonl");
        EXPECT_TRUE(skipped.steps().empty());
        EXPECT_TRUE(log->has("a waitFor's \"swiping\" is four numbers")) << log->take();
    }
}

}  // namespace
}  // namespace ui::screens::dev
