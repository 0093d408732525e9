/*
 * Feeds made-up touches and keys into the Input singleton and checks who receives them, in what
 * order, and when a touch counts as a tap. Display objects sit under the stage root, and their
 * listeners append short strings that the tests compare with an expected list. The later tests
 * drive the same layer through InputScript: parse turns JSON lines into steps and logs the bad
 * ones, then repeated feedDue calls with a rising time in milliseconds play what has come due.
 * Time is passed in or advanced by hand, so the tests need no real waiting.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL_keycode.h>

#include <string>
#include <vector>

#include "platform/display/shapes.h"
#include "platform/display/stage.h"
#include "platform/input/input.h"
#include "platform/input/script.h"
#include "platform/runtime/runtime.h"
#include "platform/log.h"
#include "support/fixture.h"

namespace {

using namespace platform;
using display::TouchEvent;
using display::TouchPhase;
using input::Input;

class InputTest : public support::GameTest {
protected:
    display::Group& stage() { return display::Stage::getInstance().root(); }
    // Records every touch the object gets as "name:phase" and answers `take`.
    void record(const display::ObjectPtr& object, const std::string& name, bool take) {
        object->addTouchListener([this, name, take](const TouchEvent& e) {
            log.push_back(name + ":" + display::touchPhaseName(e.phase));
            return take;
        });
    }
    // Inside the fixture this name hides platform::log, so a test that wants the function has to
    // qualify it.
    std::vector<std::string> log;
};

TEST_F(InputTest, TouchGoesTopMostFirstUntilAnObjectTakesIt) {
    // Objects added later lie on top, so the touch visits them in the reverse of this order. The
    // top one answers false and passes it on; middle answers true, which ends the search before
    // below hears of it.
    auto below = display::newRect(&stage(), 0, 0, 100, 100);
    auto middle = display::newRect(&stage(), 0, 0, 100, 100);
    auto above = display::newRect(&stage(), 0, 0, 100, 100);
    record(below, "below", true);
    record(middle, "middle", true);
    record(above, "above", false);
    Input::getInstance().touch(1, TouchPhase::began, 50, 50);
    EXPECT_EQ(log, (std::vector<std::string>{"above:began", "middle:began"}));
}

TEST_F(InputTest, FocusSendsTheTouchToItsHolderWhereverItMoves) {
    auto button = display::newRect(&stage(), 0, 0, 50, 50);
    auto other = display::newRect(&stage(), 100, 100, 50, 50);
    record(other, "other", true);
    button->addTouchListener([&](const TouchEvent& e) {
        log.push_back(std::string("button:") + display::touchPhaseName(e.phase));
        EXPECT_EQ(e.target, button);
        // Focus is held per touch id. While button has it, the move to (120, 120) still goes to
        // button, although that point lies in other, whose area starts at 100. Passing nullptr on
        // ended releases it, and the next began at the same point reaches other.
        if (e.phase == TouchPhase::began) display::Stage::getInstance().setFocus(e.target, e.id);
        if (e.phase == TouchPhase::ended) display::Stage::getInstance().setFocus(nullptr, e.id);
        return true;
    });
    auto& in = Input::getInstance();
    in.touch(1, TouchPhase::began, 10, 10);
    in.touch(1, TouchPhase::moved, 120, 120);
    in.touch(1, TouchPhase::ended, 120, 120);
    in.touch(1, TouchPhase::began, 120, 120);
    EXPECT_EQ(log, (std::vector<std::string>{"button:began", "button:moved", "button:ended", "other:began"}));
}

TEST_F(InputTest, EventsCarryTheStartOfTheTouch) {
    auto area = display::newRect(&stage(), 0, 0, 200, 200);
    TouchEvent last;
    area->addTouchListener([&](const TouchEvent& e) {
        last = e;
        return true;
    });
    Input::getInstance().touch(1, TouchPhase::began, 10, 20);
    Input::getInstance().touch(1, TouchPhase::moved, 30, 40);
    EXPECT_DOUBLE_EQ(last.xStart, 10);
    EXPECT_DOUBLE_EQ(last.yStart, 20);
    EXPECT_DOUBLE_EQ(last.x, 30);
}

TEST_F(InputTest, ShortTouchIsATapAndALongDragIsNot) {
    auto area = display::newRect(&stage(), 0, 0, 200, 200);
    int taps = 0;
    area->addTapListener([&](const display::TapEvent&) {
        ++taps;
        return true;
    });
    auto& in = Input::getInstance();
    in.touch(1, TouchPhase::began, 50, 50);
    // Ends 5 across and 2 down from its start, which is still a tap. The second touch ends 100
    // across and is not one, even without a moved event in between, so the distance is judged at
    // the end too. The cancelled touch stays in place and still gives no tap.
    in.touch(1, TouchPhase::ended, 55, 52);
    EXPECT_EQ(taps, 1);
    in.touch(1, TouchPhase::began, 50, 50);
    in.touch(1, TouchPhase::ended, 150, 50);
    EXPECT_EQ(taps, 1);
    in.touch(1, TouchPhase::began, 50, 50);
    in.touch(1, TouchPhase::cancelled, 50, 50);
    EXPECT_EQ(taps, 1);
}

TEST_F(InputTest, AHoldCancelsTheTouchesUnderWayAndDropsThoseOfItsFirstMoments) {
    auto below = display::newRect(&stage(), 0, 0, 200, 200);
    record(below, "below", true);
    std::vector<std::string> taps;
    below->addTapListener([&](const display::TapEvent&) {
        taps.push_back("below");
        return true;
    });
    auto& in = Input::getInstance();
    auto& clock = runtime::Runtime::getInstance();
    in.setMultitouch(true);
    in.touch(1, TouchPhase::began, 50, 50);
    in.touch(2, TouchPhase::began, 60, 60);
    // What they pressed holds them, as a button does.
    display::Stage::getInstance().setFocus(below, 1);
    display::Stage::getInstance().setFocus(below, 2);
    // From here touches 1 and 2 are over: below gets one cancelled for each, and their later moved
    // and ended events leave no entry in log, even though below was given their focus.
    in.holdTouches();  // something modal appears
    auto popup = display::newRect(&stage(), 0, 0, 200, 200);
    record(popup, "popup", true);
    popup->addTapListener([&](const display::TapEvent&) {
        taps.push_back("popup");
        return true;
    });
    in.touch(1, TouchPhase::ended, 50, 50);  // began before it showed: cancelled below, no tap
    in.touch(2, TouchPhase::moved, 70, 70);
    in.touch(2, TouchPhase::ended, 70, 70);
    // Stops one millisecond short of the hold, so touch 3 is dropped. Its fate is fixed when it
    // begins: the next advance completes the hold, yet its ended event still goes nowhere. Touch 4
    // begins at exactly appearingHoldMs and is accepted, so that moment no longer belongs to the
    // hold.
    clock.advance(Input::appearingHoldMs - 1);
    in.touch(3, TouchPhase::began, 50, 50);  // within the first moments: nowhere, to its end
    clock.advance(1);
    in.touch(3, TouchPhase::ended, 50, 50);
    in.touch(4, TouchPhase::began, 50, 50);  // after them: the popup's
    in.touch(4, TouchPhase::ended, 50, 50);
    EXPECT_EQ(log, (std::vector<std::string>{"below:began", "below:began", "below:cancelled", "below:cancelled",
                                             "popup:began", "popup:ended"}));
    EXPECT_EQ(taps, (std::vector<std::string>{"popup"}));
}

TEST_F(InputTest, SecondFingerCountsOnlyWithMultitouch) {
    auto area = display::newRect(&stage(), 0, 0, 200, 200);
    std::vector<int> ids;
    area->addTouchListener([&](const TouchEvent& e) {
        ids.push_back(e.id);
        return true;
    });
    auto& in = Input::getInstance();
    in.touch(1, TouchPhase::began, 10, 10);
    // Touch 1 is still down, so touch 2 is a second finger and neither its began nor its ended is
    // delivered. Once multitouch is on, touch 3 gets through although touch 1 has still not ended.
    in.touch(2, TouchPhase::began, 20, 20);
    in.touch(2, TouchPhase::ended, 20, 20);
    EXPECT_EQ(ids, (std::vector<int>{1}));
    in.setMultitouch(true);
    in.touch(3, TouchPhase::began, 20, 20);
    EXPECT_EQ(ids, (std::vector<int>{1, 3}));
}

TEST_F(InputTest, UntakenTouchReachesTheGlobalListeners) {
    int global = 0;
    // Global listeners come last: area takes both events at (10, 10), so only the began at (300,
    // 300), outside its 50 by 50, is counted here.
    Input::getInstance().addTouchListener([&](const TouchEvent&) {
        ++global;
        return true;
    });
    auto area = display::newRect(&stage(), 0, 0, 50, 50);
    record(area, "area", true);
    Input::getInstance().touch(1, TouchPhase::began, 10, 10);
    Input::getInstance().touch(1, TouchPhase::ended, 10, 10);
    Input::getInstance().touch(1, TouchPhase::began, 300, 300);
    EXPECT_EQ(global, 1);
}

TEST_F(InputTest, KeyListenerCanConsumeTheKey) {
    std::vector<std::string> seen;
    auto& in = Input::getInstance();
    // Key listeners run in the order they were added, and one that answers true stops the rest.
    // For "back" the second listener is not called and key returns true; for "e" both run and key
    // returns false.
    in.addKeyListener([&](const input::KeyEvent& e) {
        seen.push_back("first:" + e.keyName);
        return e.keyName == "back";
    });
    in.addKeyListener([&](const input::KeyEvent& e) {
        seen.push_back("second:" + e.keyName);
        return false;
    });
    EXPECT_TRUE(in.key({"up", "back"}));
    EXPECT_FALSE(in.key({"up", "e"}));
    EXPECT_EQ(seen, (std::vector<std::string>{"first:back", "first:e", "second:e"}));
}

TEST(KeyNames, EscapeAndBackspaceAreTheBackKey) {
    EXPECT_EQ(input::keyNameForSdlKey(SDLK_ESCAPE), "back");
    EXPECT_EQ(input::keyNameForSdlKey(SDLK_BACKSPACE), "back");
    EXPECT_EQ(input::keyNameForSdlKey(SDLK_e), "e");
    EXPECT_EQ(input::keyNameForSdlKey(SDLK_7), "7");
    EXPECT_EQ(input::keyNameForSdlKey(SDLK_F5), "");
}

// A script drives the same input layer as the window: a tap, a drag that is no tap, a key
// press; steps run in time order once their time has come, and bad lines are logged and skipped.
TEST_F(InputTest, AScriptFeedsTouchesDragsAndKeysWhenTheirTimeComes) {
    std::vector<std::string> errors;
    platform::setLogSink([&](platform::LogLevel, const std::string& text) { errors.push_back(text); });
    auto button = display::newRect(&stage(), 0, 0, 100, 100);
    record(button, "button", true);
    int taps = 0;
    button->addTapListener([&](const display::TapEvent&) { return ++taps > 0; });
    std::vector<std::string> keys;
    Input::getInstance().addKeyListener([&](const input::KeyEvent& key) {
        keys.push_back(key.phase + ":" + key.keyName);
        return true;
    });
    auto script = input::InputScript::parse(
        "{\"t\": 100, \"kind\": \"touch\", \"x\": 50, \"y\": 50}\n"
        "\n"
        "# the drag\n"
        "{\"t\": 300, \"kind\": \"drag\", \"x\": 90, \"y\": 50}\n"
        "{\"t\": 200, \"kind\": \"touch\", \"phase\": \"began\", \"x\": 10, \"y\": 50}\n"
        "{\"t\": 400, \"kind\": \"touch\", \"phase\": \"ended\", \"x\": 90, \"y\": 50}\n"
        "{\"t\": 500, \"kind\": \"key\", \"key\": \"back\"}\n"
        "{\"t\": 500, \"kind\": \"touch\", \"x\": \"left\", \"y\": 1}\n"
        "{\"t\": -1, \"kind\": \"key\", \"key\": \"a\"}\n"
        "{\"t\": 500, \"kind\": \"key\", \"phase\": \"pressed\", \"key\": \"a\"}\n"
        "[1, 2]\n"
        "{\"t\": 500, \"kind\": \"touch\"",
        "taps.jsonl");
    EXPECT_EQ(script.steps().size(), 5u);
    ASSERT_EQ(errors.size(), 5u);
    EXPECT_NE(errors[0].find("taps.jsonl line 8: a touch step needs numbers \"x\" and \"y\""), std::string::npos)
        << errors[0];
    EXPECT_NE(errors[4].find("line 12: no JSON"), std::string::npos) << errors[4];

    script.feedDue(99);
    EXPECT_TRUE(log.empty());
    // The touch at 100 has no phase, so it is a whole tap: began and ended are both sent within
    // this single feed.
    script.feedDue(150);
    EXPECT_EQ(log, (std::vector<std::string>{"button:began", "button:ended"}));
    EXPECT_EQ(taps, 1);
    // A finger gets one touch event a frame, so a late frame does not squeeze the drag into one.
    script.feedDue(1000);
    // At 1000 the began of 200, the drag of 300 and the ended of 400 are all due, but only the
    // began is sent. The other two need later feeds, which the loop below supplies.
    EXPECT_EQ(log, (std::vector<std::string>{"button:began", "button:ended", "button:began"}));
    for (double at = 1017; at < 1100; at += 17) script.feedDue(at);
    EXPECT_EQ(log, (std::vector<std::string>{"button:began", "button:ended", "button:began", "button:moved",
                                             "button:ended"}));
    EXPECT_EQ(taps, 1);  // the drag went too far to be a tap
    EXPECT_EQ(keys, (std::vector<std::string>{"down:back", "up:back"}));
    EXPECT_TRUE(script.finished());
}

// Steps name their finger by "id" (1 when absent), so a script can put two fingers down.
TEST_F(InputTest, ScriptStepsCarryTheirTouchIds) {
    std::vector<std::string> errors;
    platform::setLogSink([&](platform::LogLevel, const std::string& text) { errors.push_back(text); });
    // Finger 1 is put down and not lifted in this script, so without multitouch the touches of
    // fingers 2 and 3 would be dropped.
    Input::getInstance().setMultitouch(true);
    auto panel = display::newRect(&stage(), 0, 0, 200, 200);
    std::vector<std::string> touches;
    panel->addTouchListener([&](const display::TouchEvent& event) {
        touches.push_back(std::to_string(event.id) + ":" + display::touchPhaseName(event.phase));
        return true;
    });
    auto script = input::InputScript::parse(
        "{\"t\": 10, \"kind\": \"touch\", \"phase\": \"began\", \"x\": 50, \"y\": 50}\n"
        "{\"t\": 20, \"kind\": \"touch\", \"phase\": \"began\", \"id\": 2, \"x\": 150, \"y\": 50}\n"
        "{\"t\": 30, \"kind\": \"drag\", \"id\": 2, \"x\": 160, \"y\": 50}\n"
        "{\"t\": 40, \"kind\": \"touch\", \"phase\": \"ended\", \"id\": 2, \"x\": 160, \"y\": 50}\n"
        "{\"t\": 50, \"kind\": \"touch\", \"id\": 3, \"x\": 100, \"y\": 100}\n"
        "{\"t\": 60, \"kind\": \"drag\", \"id\": 1.5, \"x\": 1, \"y\": 1}\n"
        "{\"t\": 60, \"kind\": \"drag\", \"id\": \"two\", \"x\": 1, \"y\": 1}\n",
        "fingers.jsonl");
    EXPECT_EQ(script.steps().size(), 5u);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("fingers.jsonl line 6: a touch's \"id\" is a whole number"), std::string::npos) << errors[0];
    script.feedDue(100);  // each finger once in this frame
    // All five steps are due at 100, but finger 2 has used its turn with began, so its drag waits.
    // Finger 3's tap waits too although that finger is free: it does not overtake the steps before
    // it.
    EXPECT_EQ(touches, (std::vector<std::string>{"1:began", "2:began"}));
    for (double at = 117; at < 200; at += 17) script.feedDue(at);
    EXPECT_EQ(touches, (std::vector<std::string>{"1:began", "2:began", "2:moved", "2:ended", "3:began", "3:ended"}));
}

// The steps that name widgets and waits: bad lines are logged with their number and skipped,
// and steps between two waits play in time order while a wait stays after the steps before it.
TEST_F(InputTest, WidgetStepsAndWaitsAreReadWithTheirLinesAndKeepTheirPlaceAroundWaits) {
    std::vector<std::string> errors;
    platform::setLogSink([&](platform::LogLevel, const std::string& text) { errors.push_back(text); });
    auto script = input::InputScript::parse(
        "{\"t\": 300, \"kind\": \"tap\", \"widget\": \"b\"}\n"
        "{\"t\": 100, \"kind\": \"drag\", \"widget\": \"a\", \"to\": \"b\"}\n"
        "{\"t\": 50, \"kind\": \"waitFor\", \"screen\": \"ui.screens.deck.deck_screen\"}\n"
        "{\"t\": 20, \"kind\": \"key\", \"key\": \"back\"}\n"
        "{\"kind\": \"touch\", \"x\": 1, \"y\": 2}\n"
        "{\"kind\": \"waitFor\", \"widget\": \"deck_slot1\", \"timeout\": 2500}\n"
        "{\"kind\": \"tap\"}\n"
        "{\"kind\": \"drag\", \"widget\": \"a\"}\n"
        "{\"kind\": \"drag\", \"widget\": \"a\", \"to\": \"b\", \"ms\": -5}\n"
        "{\"kind\": \"waitFor\", \"screen\": \"a\", \"widget\": \"b\"}\n"
        "{\"kind\": \"waitFor\", \"widget\": \"b\", \"timeout\": 0}\n"
        "{\"kind\": \"waitFor\"}\n",
        "widgets.jsonl");
    using Kind = input::ScriptStep::Kind;
    const auto& steps = script.steps();
    ASSERT_EQ(steps.size(), 6u);
    const std::vector<std::pair<Kind, std::size_t>> order = {{Kind::widgetDrag, 2}, {Kind::widgetTap, 1},
                                                             {Kind::waitForScreen, 3}, {Kind::tap, 5},
                                                             {Kind::keyPress, 4}, {Kind::waitForWidget, 6}};
    for (std::size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(steps[i].kind, order[i].first) << i;
        EXPECT_EQ(steps[i].line, order[i].second) << i;
    }
    EXPECT_EQ(steps[0].durationMs, input::InputScript::defaultDragMs);
    EXPECT_EQ(steps[2].timeoutMs, input::InputScript::defaultTimeoutMs);
    EXPECT_EQ(steps[5].timeoutMs, 2500);
    EXPECT_EQ(steps[5].target, "deck_slot1");
    ASSERT_EQ(errors.size(), 6u);
    EXPECT_NE(errors[0].find("widgets.jsonl line 7: a tap step's \"widget\" names a widget id"), std::string::npos)
        << errors[0];
    EXPECT_NE(errors[1].find("line 8: a drag from a widget needs \"to\""), std::string::npos) << errors[1];
    EXPECT_NE(errors[2].find("line 9: a drag's \"ms\""), std::string::npos) << errors[2];
    for (std::size_t i : {3, 5}) EXPECT_NE(errors[i].find("names either a \"screen\" path or a \"widget\" id"), std::string::npos) << errors[i];
    EXPECT_NE(errors[4].find("line 11: a waitFor's \"timeout\""), std::string::npos) << errors[4];

    // Without installed targets nothing is visible: the first step fails and the script stops.
    script.feedDue(1000);
    // A failed script counts as finished too, so code that loops until finished must also ask
    // failed to tell the outcomes apart.
    EXPECT_TRUE(script.failed());
    EXPECT_TRUE(script.finished());
    EXPECT_NE(errors.back().find("widgets.jsonl line 2: drag from \"a\" to \"b\": no widget \"a\" is visible"),
              std::string::npos)
        << errors.back();
}

// A log wait counts the lines logged since the script was read, so a line that came before its
// wait began lets it hold at once; one that never comes ends the script after the timeout.
TEST_F(InputTest, ALogWaitHoldsOnceItsLineWasLogged) {
    std::vector<std::string> lines;
    platform::setLogSink([&](platform::LogLevel, const std::string& text) { lines.push_back(text); });
    std::vector<std::string> keys;
    Input::getInstance().addKeyListener([&](const input::KeyEvent& key) {
        keys.push_back(key.phase + ":" + key.keyName);
        return true;
    });
    auto script = input::InputScript::parse(
        "{\"kind\": \"waitFor\", \"log\": \"list at rest\", \"timeout\": 1000}\n"
        "{\"t\": 100, \"kind\": \"key\", \"key\": \"back\"}\n"
        "{\"kind\": \"waitFor\", \"log\": \"came early\"}\n"
        "{\"kind\": \"key\", \"key\": \"a\"}\n"
        "{\"kind\": \"waitFor\", \"log\": \"never\", \"timeout\": 500}\n"
        "{\"kind\": \"waitFor\", \"log\": \"\"}\n",
        "log.jsonl");
    ASSERT_EQ(script.steps().size(), 5u);
    EXPECT_EQ(script.steps()[0].kind, input::ScriptStep::Kind::waitForLog);
    EXPECT_NE(lines.back().find("line 6: a waitFor step names either"), std::string::npos) << lines.back();

    // Logged after parse but before the wait for "came early" begins, and matched as part of a
    // longer line.
    platform::log(platform::LogLevel::info, "the second line came early");
    script.feedDue(0);
    script.feedDue(300);
    EXPECT_TRUE(keys.empty());
    platform::writeLine(platform::LogLevel::info, "dragdrop screen: column list at rest at 3 within 0 10");
    // The awaited line has come by now, so the first wait holds at this feed and the times after
    // it count from here: the key with t 100 is due at 400 + 100 = 500. At 499 nothing has been
    // sent.
    script.feedDue(400);
    script.feedDue(499);
    EXPECT_TRUE(keys.empty());
    // One feed plays a whole chain: back is due, the wait for "came early" holds at once, and the
    // key after it has no t and follows immediately. The last wait then starts at 500, so its 500
    // ms are not yet over at 999 but are at 1000.
    script.feedDue(500);
    EXPECT_EQ(keys, (std::vector<std::string>{"down:back", "up:back", "down:a", "up:a"}));
    script.feedDue(999);
    EXPECT_FALSE(script.failed());
    script.feedDue(1000);
    EXPECT_TRUE(script.failed());
    EXPECT_NE(lines.back().find("log.jsonl line 5: waitFor log \"never\": not logged after 500 ms"), std::string::npos)
        << lines.back();
}

// An endless file (/dev/zero) is read no further than the largest script taken, and refused.
TEST_F(InputTest, AnEndlessScriptIsRefused) {
    std::vector<std::string> errors;
    platform::setLogSink([&](platform::LogLevel, const std::string& text) { errors.push_back(text); });
    // Reading /dev/zero never reaches an end, so the limit has to apply while reading; a loop that
    // read to the end of the file would not return.
    EXPECT_FALSE(input::InputScript::load("/dev/zero"));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("/dev/zero is larger than 16 MB"), std::string::npos) << errors[0];
}

TEST_F(InputTest, AMissingScriptIsLoggedAndPlaysNothing) {
    std::vector<std::string> errors;
    platform::setLogSink([&](platform::LogLevel, const std::string& text) { errors.push_back(text); });
    // A file that cannot be read gives no script at all, unlike a bad line in a readable one,
    // which is skipped while the rest still plays.
    EXPECT_FALSE(input::InputScript::load("/nonexistent/taps.jsonl"));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("/nonexistent/taps.jsonl cannot be read"), std::string::npos);
}

}  // namespace
